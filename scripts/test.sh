#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# under AddressSanitizer + UndefinedBehaviorSanitizer, then in a plain build;
# last, a brief run of every fuzz target (20 s each; KOV_FUZZ_SECONDS=0 skips it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
# Qt keeps some one-time allocations until exit; leak reports would drown real faults.
export ASAN_OPTIONS=detect_leaks=0
jobs=$(nproc)

echo "== sanitizer build (ASan + UBSan)"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DKOV_SANITIZE=ON >/dev/null
cmake --build build/asan -j"$jobs"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j"$jobs"

echo "== plain build"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs"

if [ "${KOV_FUZZ_SECONDS:-20}" != 0 ]; then
  echo "== fuzz targets, ${KOV_FUZZ_SECONDS:-20} s each"
  scripts/fuzz.sh "${KOV_FUZZ_SECONDS:-20}"
fi
