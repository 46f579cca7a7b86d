#!/usr/bin/env bash
# Prints every ratio of the performance targets in one table (bench/ratios.py: interleaved
# rounds, medians), then the engine's own benchmarks one by one.
# Usage: bench/run_all.sh [BUILD_DIR] [ROUNDS]   (Release build; needs python3-numpy)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-5}
/usr/bin/python3 bench/ratios.py "$build" --rounds "$rounds"
status=$?
echo
for program in workday_count_bench difference_bench calendar_core_bench holidays_bench planner_bench; do
    "$build/bench/$program" --benchmark_min_time=0.1 2>/dev/null | grep -E '^BM_'
done
exit $status
