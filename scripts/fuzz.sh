#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) in build/fuzz and runs each
# one for the given number of seconds (20 by default), starting from the starter
# corpus in fuzz/corpus. New inputs go to build/fuzz/work, never into the
# repository; a finding is written to build/fuzz/findings and fails the run.
#   scripts/fuzz.sh [seconds] [target...]      e.g. scripts/fuzz.sh 20 numbers
#   KOV_FUZZ_RUNS=1000000 scripts/fuzz.sh 0     a fixed number of executions per target
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift $(( $# > 0 ? 1 : 0 ))
targets=("$@")
((${#targets[@]})) || targets=(mass_file layer_file numbers report_template collected_round_trip test_file)

cmake -S fuzz -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz -j"$(nproc)" >/dev/null

export QT_QPA_PLATFORM=offscreen
# Qt keeps one-time allocations (locale data, fonts) until exit. A smaller
# quarantine of freed memory keeps the page faults, and so the runs, fast.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:quarantine_size_mb=16}
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build/fuzz/findings
limits=(-timeout=25 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix=build/fuzz/findings/)
if [ -n "${KOV_FUZZ_RUNS:-}" ]; then limits+=(-runs="$KOV_FUZZ_RUNS"); fi
if [ "$seconds" != 0 ]; then limits+=(-max_total_time="$seconds"); fi

for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/work/$t"
  echo "== fuzz_$t"
  log="build/fuzz/fuzz_$t.log"
  if ! "build/fuzz/fuzz_$t" "${limits[@]}" "build/fuzz/work/$t" "fuzz/corpus/$t" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz_$t: finding in build/fuzz/findings (log $log)"
    exit 1
  fi
  grep -E "^(Done|stat::number_of_executed_units)" "$log"
done
