#!/usr/bin/env bash
# Makes the README's screenshots from the running program on a virtual X display:
# docs/screenshots/difference.png, holidays.png, calendar.png, deadline.png, planner.png, the
# three pictures of the own working week (difference-, calendar-workingweek.png, workingweek.png)
# and the tax-year window (taxyear.png).
# Usage: scripts/screenshots.sh [BUILD_DIR]   (needs xvfb-run from the Debian package xvfb)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots

command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: apt-get install xvfb xauth" >&2; exit 1; }
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target screenshots

# German date settings, or the program refuses to start; Qt reads them from the environment,
# so the locale need not be installed. The xcb platform: a real X server, not offscreen.
env -u QT_QPA_PLATFORM LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 LANGUAGE=de \
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    "$build/tools/screenshots" "$out"
