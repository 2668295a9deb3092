#!/usr/bin/env bash
# Builds the screenshot tool and saves a picture of every screen, driven through
# a field test offscreen: scripts/screenshots.sh OUTPUT_DIR [WIDTHxHEIGHT ...]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/screenshots.sh OUTPUT_DIR [WIDTHxHEIGHT ...]}
shift
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target kov_screenshots -j"$(nproc)"
QT_QPA_PLATFORM=offscreen build/release/tools/kov_screenshots "$out" "$@"
