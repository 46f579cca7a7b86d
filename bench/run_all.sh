#!/usr/bin/env bash
# Runs the engine, whole-process and GUI benchmarks and prints one table of figures.
# Usage: bench/run_all.sh [BUILD_DIR]   (Release build; needs /usr/bin/time, bc, python3-numpy)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cli="$build/src/cli/qwdatecalc-cli"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

bench_json() {  # program, filter -> JSON file
    "$build/bench/$1" --benchmark_filter="$2" --benchmark_format=json --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only=true >"$tmp/$1.json" 2>/dev/null
    echo "$tmp/$1.json"
}

row() { printf '| %-58s | %-24s | %-22s |\n' "$1" "$2" "$3"; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), cores: $(nproc)"
echo
row "Measurement" "Figure" "Target"
row "----------------------------------------------------------" "------------------------" "----------------------"

# Engine: the four counters over the whole range with every row recorded.
j=$(bench_json holidays_bench 'BM_WholeRangeBayern/')
read -r ms mb < <(python3 -c "import json,sys; d=[b for b in json.load(open('$j'))['benchmarks'] if b['aggregate_name']=='median'][0]; print(round(d['cpu_time'],1), round(d['MB_used'],1))")
row "engine: 4 counters 0100-9999 Bayern, rows recorded" "${ms} ms CPU, ${mb} MB rows" "<= 200 ms, <= 64 MB"

j=$(bench_json difference_bench 'WholeRange|OneYear')
python3 - "$j" <<'PY' | while IFS='|' read -r a b c; do row "$a" "$b" "$c"; done
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b["aggregate_name"] != "median":
        continue
    name = b["run_name"].replace("BM_", "")
    print(f"engine: {name}|{b['cpu_time']:.2f} {b['time_unit']} CPU|-")
PY

# The working-day count against numpy's busday_count.
j=$(bench_json workday_count_bench 'WholeRange')
read -r ours count < <(python3 -c "import json; d=[b for b in json.load(open('$j'))['benchmarks'] if b['aggregate_name']=='median'][0]; print(d['cpu_time'], int(d['count']))")
peer=$(/usr/bin/python3 bench/numpy_workdays_peer.py)
read -r peer_count peer_s < <(echo "$peer" | python3 -c "import json,sys; d=json.load(sys.stdin); print(d['count'], d['seconds'])")
row "engine: working days 0100-9999 Bayern (count $count)" "$(printf '%.2f ms' "$ours")" "-"
row "peer: numpy busday_count, same range (count $peer_count)" "$(python3 -c "print(f'{$peer_s*1000:.3f} ms')")" "-"
row "ratio ours / numpy" "$(python3 -c "print(f'{$ours/($peer_s*1000):.0f}x')")" "-"

# Whole processes.
measure() {  # label, target, command...
    local label=$1 target=$2
    shift 2
    /usr/bin/time -f "%e %M" -o "$tmp/time" "$@" >"$tmp/stdout"
    read -r wall rss <"$tmp/time"
    row "$label" "$(printf '%.2f s, %d MB peak' "$wall" $((rss / 1024)))" "$target"
}
measure "cli: diff 0100-9999 --state Bayern --json" "<= 0.5 s, <= 128 MB" \
    "$cli" --lang de diff 01.01.0100 31.12.9999 --state Bayern --json
measure "cli: same with --overview to a file" "<= 3 s" \
    "$cli" --lang de diff 01.01.0100 31.12.9999 --state Bayern --overview
runs=200
start=$(date +%s%N)
for _ in $(seq $runs); do "$cli" --lang de diff 01.01.2024 31.12.2024 --state Bayern >/dev/null; done
end=$(date +%s%N)
row "cli: one-year diff (mean of $runs runs)" "$(echo "scale=2; ($end - $start) / $runs / 1000000" | bc) ms" "<= 5 ms"
start=$(date +%s%N)
for _ in $(seq $runs); do "$cli" --version >/dev/null; done
end=$(date +%s%N)
row "cli: --version alone (start-up cost)" "$(echo "scale=2; ($end - $start) / $runs / 1000000" | bc) ms" "-"

# GUI, offscreen.
if [ -x "$build/bench/gui_bench" ]; then
    QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/xdg" "$build/bench/gui_bench" | while IFS='|' read -r a b c; do
        row "$a" "$b" "$c"
    done
fi
echo
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
