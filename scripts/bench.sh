#!/usr/bin/env bash
# Builds in release mode and runs every benchmark under bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKOV_BENCHMARKS=ON >/dev/null
cmake --build build/release -j"$(nproc)"
status=0
for b in build/release/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" || status=1
done
exit $status
