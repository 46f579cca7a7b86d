#!/usr/bin/env bash
# Whole-process figures of `qwdatecalc-cli diff` (wall time and peak memory).
# Usage: bench/diff_whole_process.sh [BUILD_DIR]   (needs /usr/bin/time, Debian package "time")
set -euo pipefail
build=${1:-build}
cli="$build/src/cli/qwdatecalc-cli"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

measure() {  # label, then the command
    local label=$1
    shift
    /usr/bin/time -f "%e %M" -o "$out/time" "$@" >"$out/stdout"
    read -r wall rss <"$out/time"
    printf '%-44s wall %6.2f s   peak %6d KB   output %d bytes\n' "$label" "$wall" "$rss" \
        "$(stat -c %s "$out/stdout")"
}

measure "whole range --json (Bayern)" "$cli" --lang de diff 01.01.0100 31.12.9999 --state Bayern --json
measure "whole range --overview to a file (Bayern)" "$cli" --lang de diff 01.01.0100 31.12.9999 --state Bayern --overview

# One year is below the timer's resolution: average over many runs, next to the cost of
# starting the program at all (--version), since the machine's load moves both alike.
runs=200
mean_ms() {
    local start end
    start=$(date +%s%N)
    for _ in $(seq $runs); do "$@" >/dev/null; done
    end=$(date +%s%N)
    echo "scale=2; ($end - $start) / $runs / 1000000" | bc
}
printf '%-44s wall %6.2f ms (mean of %d runs)\n' "one year (Bayern)" \
    "$(mean_ms "$cli" --lang de diff 01.01.2024 31.12.2024 --state Bayern)" "$runs"
printf '%-44s wall %6.2f ms (mean of %d runs)\n' "baseline: --version" "$(mean_ms "$cli" --version)" "$runs"
printf 'load average: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
