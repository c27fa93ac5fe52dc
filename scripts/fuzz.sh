#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each one.
#   scripts/fuzz.sh [seconds per target] [target ...]
# Default: 20 seconds for every target. For a long run: scripts/fuzz.sh 3600 project
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(font set sets color project view export picture gbmap workspace foreign)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGLYPHBENCH_FUZZ=ON -DGLYPHBENCH_GUI=OFF -DGLYPHBENCH_TESTS=OFF -DGLYPHBENCH_BENCH=OFF >/dev/null
cmake --build build-fuzz

for t in "${targets[@]}"; do
  work=$(mktemp -d)
  cp fuzz/corpus/"$t"/* "$work"/
  echo "== fuzz_$t for ${seconds}s"
  # A workspace holds a whole project (22 KB) before its maps.
  max_len=24000
  [ "$t" = workspace ] && max_len=40000
  build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
    "$work" 2>&1 | grep -E 'stat::number_of_executed_units|ERROR|invariant|SUMMARY' || true
  status=${PIPESTATUS[0]}
  rm -rf "$work"
  [ "$status" -eq 0 ] || { echo "fuzz_$t failed"; exit 1; }
done
