#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target ...]
# A crash leaves its input in fuzz/findings/<target>/; copy it to fuzz/regressions/<target>/
# so the regular test suite replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQW_FUZZ=ON \
    -DQW_BUILD_TESTS=OFF -DQW_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(cd fuzz && ls *_fuzz.cpp | sed 's/\.cpp$//')
fi
# The settings target saves a file per input; on a disk each save waits for fdatasync, in
# memory it does not.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
status=0
for t in "${targets[@]}"; do
    name=${t%_fuzz}
    corpus=build-fuzz/corpus/$name
    findings=fuzz/findings/$name
    # Seeds (fuzz/seeds/<name>: inputs with every option) and regressions are read, never
    # written; new inputs go to the corpus of the build tree.
    mkdir -p "$corpus" "$findings" fuzz/regressions/"$name" fuzz/seeds/"$name"
    echo "== $t for ${seconds}s"
    # Settings files and command lines of several kilobytes are fair game from the first input
    # (libFuzzer would otherwise grow the length limit slowly from a few bytes).
    if ! QT_QPA_PLATFORM=offscreen ./build-fuzz/fuzz/"$t" -max_total_time="$seconds" -max_len=16384 \
        -len_control=0 \
        -artifact_prefix="$findings/" -print_final_stats=1 \
        "$corpus" fuzz/regressions/"$name" fuzz/seeds/"$name" 2>&1 | grep -aE '^#[0-9]+[[:space:]]+DONE|^stat::|^==|ERROR' ; then
        status=1
    fi
done
exit $status
