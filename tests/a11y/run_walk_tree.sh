#!/usr/bin/env bash
# Runs walk_tree.py against the desktop program on a private X display, with a private
# session bus (and so a private accessibility bus), a fresh settings folder and German
# date settings.
#
#   run_walk_tree.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "missing $tool: run scripts/bootstrap.sh" >&2
        exit 1
    }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || {
    echo "missing python3-pyatspi: run scripts/bootstrap.sh" >&2
    exit 1
}

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 display <"$work/display" || {
    echo "Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
}

mkdir -m 700 "$work/runtime" "$work/config" "$work/home"
# The language of the texts is German; only the date settings need to exist for Qt, which
# reads them from these variables (no system locale has to be installed).
env -u LC_ALL -u LANGUAGE -u LC_MESSAGES \
    DISPLAY=":$display" \
    LANG=de_DE.UTF-8 LC_TIME=de_DE.UTF-8 \
    HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    timeout 90 dbus-run-session -- /usr/bin/python3 "$here/walk_tree.py" "$program"
