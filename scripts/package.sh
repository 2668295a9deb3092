#!/usr/bin/env bash
# Installs what is missing, builds the program and makes its Debian package:
# scripts/package.sh [OUTPUT_DIR]   (default: build/package)
# Install it with: sudo apt install ./build/package/kovantel4-desktop_4.0_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/package}")
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target Kovantel4_Desktop kov_icons -j"$(nproc)"
mkdir -p "$out"
(cd build/release && cpack -G DEB -B "$out")
rm -rf "$out/_CPack_Packages"
ls "$out"/*.deb
