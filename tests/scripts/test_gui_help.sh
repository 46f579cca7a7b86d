#!/usr/bin/env bash
# qwdatecalc answers --help and --version on standard output without any display, as
# help2man and scripts on a server ask it, and a full standard output is an error.
set -euo pipefail
build=$1
program="$build/src/gui/qwdatecalc"
if [ ! -x "$program" ]; then
    echo "no GUI built, nothing to check"
    exit 0
fi
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }
for option in --help -h; do
    out=$(run "$option")
    grep -q '^Usage: qwdatecalc \[OPTION\]' <<<"$out" || { echo "$option: no usage line" >&2; exit 1; }
    grep -q -- '--version' <<<"$out" || { echo "$option: --version not listed" >&2; exit 1; }
done
for option in --version -v; do
    out=$(run "$option")
    [ "$out" = "QW Date Calculator 3.5.167" ] || { echo "$option printed: $out" >&2; exit 1; }
done
# The first information option wins, whatever stands around it.
[ "$(run -style fusion --version --help)" = "QW Date Calculator 3.5.167" ]
# Without a display and without those options the one-sentence refusal stays.
if err=$(run 2>&1); then
    echo "started without a display" >&2
    exit 1
fi
grep -q 'needs a graphical display' <<<"$err"
if [ -w /dev/full ]; then
    if run --help >/dev/full 2>/dev/null; then
        echo "--help into a full output reported success" >&2
        exit 1
    fi
fi
echo "gui help ok"
