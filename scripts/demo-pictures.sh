#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the pictures of docs/ from the programs themselves, started with --demo on a virtual
# X server (Xvfb): the setup window linked with the demo transceiver, and the test window
# showing the demo car, and a recording of the demo car drawn by --plot. Run it again after any
# change of the windows.
#   scripts/demo-pictures.sh [BUILD-DIR]     (default: build; the programs are built if needed)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
"$root/scripts/need-packages.sh" xvfb imagemagick xdotool fonts-liberation

if [ ! -x "$build/setup/pacecfg" ] || [ ! -x "$build/monitor/pacemon" ]; then
  [ -f "$build/CMakeCache.txt" ] || (cd "$root" && cmake --preset default >/dev/null)
  cmake --build "$build" -j2 --target pacecfg pacemon
fi

# The places of the test window's controls, from the window's own table (cmake/Layout.cmake).
# shellcheck source=/dev/null
. "$build/identity/layout.sh"
middle() {  # middle NAME: the x and y of the middle of the control NAME of the test window
  local -n place="pacemon_$1"
  echo "$((place[0] + place[2] / 2)) $((place[1] + place[3] / 2))"
}

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and prints its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb

# Starts a program with --demo and prints its window's id once the window is shown.
start() {  # start PROGRAM [OPTION...]
  local program=$1
  shift
  "$build/$program" --demo "$@" >"$work/$(basename "$program").log" 2>&1 &
  pids+=($!)
  xdotool search --sync --onlyvisible --pid "$!" | head -n1
}

# The setup window: linked with the demo port after a few probe ticks.
wid=$(start setup/pacecfg)
sleep 2
import -display "$DISPLAY" -window "$wid" "$root/docs/pacecfg.png"

# The test window: car 7 chosen, Start clicked, the demo car on the first straight.
wid=$(start monitor/pacemon --record "$work/demo.csv")
sleep 2
read -r x y < <(middle ID)
xdotool mousemove --window "$wid" "$x" "$y" click 1   # the ID box opens its list
sleep 0.5
xdotool key --window "$wid" Down Down Down Down Down Down Return
sleep 0.5
read -r x y < <(middle Start)
xdotool mousemove --window "$wid" "$x" "$y" click 1   # Start
sleep 3.6
import -display "$DISPLAY" -window "$wid" "$root/docs/pacemon.png"

# The same window records on for two and a half minutes (two silences of the demo car), then
# the recording is drawn.
sleep 146
kill "$(xdotool getwindowpid "$wid")"
"$build/monitor/pacemon" --plot "$work/demo.csv" --export "$root/docs/pacemon-plot.png"
echo "Made docs/pacecfg.png, docs/pacemon.png and docs/pacemon-plot.png."
