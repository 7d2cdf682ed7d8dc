#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows stage of ./test.sh: builds the core and its tests with MinGW-w64 (the windows
# preset, linked statically) and runs them with CTest under Wine, in a fresh Wine prefix
# inside the build folder, without a display.
# Usage: scripts/windows-tests.sh [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
start=$SECONDS

cmake --preset windows >/dev/null
cmake --build --preset windows -j"$jobs"

# The 64-bit loader, as the toolchain file finds it. (Not `command -v ... | head -n 1`: under
# pipefail, head leaving early can end the first command by SIGPIPE, and the script with it.)
wine=
for candidate in /usr/lib/wine/wine64 wine64 wine; do
  wine=$(command -v "$candidate") && break
done
[ -n "$wine" ] || { echo "no Wine loader found" >&2; exit 1; }
export WINEPREFIX="$PWD/build-windows/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine names a Windows file on the Unix side in the locale's character set: under the C locale
# (a fresh machine, a CI runner) a file name beyond ASCII cannot be made. C.UTF-8 is always
# there.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

# A server left over from an interrupted run, and its prefix, go first.
if [ -d "$WINEPREFIX" ]; then
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
fi
mkdir -p "$WINEPREFIX"
# One Wine server for the whole run (without it every test process pays Wine's start-up),
# stopped at the end whatever happens. It keeps running in the background: its output goes
# nowhere, so that it holds no pipe of the caller open.
wineserver -p >/dev/null 2>&1 </dev/null || { echo "wineserver did not start" >&2; exit 1; }
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
"$wine" wineboot --init >/dev/null 2>&1 || { echo "wineboot could not make the Wine prefix" >&2; exit 1; }

ctest --preset windows -j"$jobs"
echo "== windows: $((SECONDS - start)) s"
