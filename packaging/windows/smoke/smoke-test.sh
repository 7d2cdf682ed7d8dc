#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows package's smoke test under Wine, run by scripts/windows-package.sh.
#
#   smoke-test.sh --msi FILE --identity FILE --close-window FILE [--work DIR] [--source CHECKOUT]
#                 [--step-base N]
#
# --identity names the identity.sh that CMake configured for the package's build (the
# package's version, the programs' window captions); the layout.sh beside it holds the places
# of the windows' controls. --close-window names the helper close-window.exe of that build.
#
# In a fresh Wine prefix on a virtual X display: installs the package silently; puts the
# simulated transceiver on COM5 and a port that never takes a byte on COM1 (probed first),
# both pseudo-terminals registered the Wine way; runs each program's self-test; starts each
# program and checks from outside that its window appears, that the transceiver is found
# through the registry's port list and gets the hello byte and the link-up command byte for
# byte, soon, whatever COM1 does; clicks Start in the test window and checks that the poll
# goes out and that the telemetry shows in the bars of a screenshot; in the setup window sends,
# forgets the throttle in Sent to Throttles and saves a setup file; has pacemon draw a
# recording as pictures; uninstalls and checks that the programs are gone.
set -euo pipefail

msi=""
identity=""
close_window=""
work=""
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
step_no=0
while [ $# -gt 0 ]; do
  case "$1" in
    --msi) msi=$(realpath "$2"); shift 2 ;;
    --identity) identity=$(realpath "$2"); shift 2 ;;
    --close-window) close_window=$(realpath "$2"); shift 2 ;;
    --work) work=$2; shift 2 ;;
    --source) source_dir=$(cd "$2" && pwd); shift 2 ;;
    --step-base) step_no=$2; shift 2 ;;
    *) echo "smoke-test: unknown option $1" >&2; exit 2 ;;
  esac
done
[ -n "$msi" ] && [ -f "$msi" ] || { echo "smoke-test: give --msi FILE" >&2; exit 2; }
[ -n "$identity" ] && [ -f "$identity" ] || { echo "smoke-test: give --identity FILE" >&2; exit 2; }
[ -n "$close_window" ] && [ -f "$close_window" ] || { echo "smoke-test: give --close-window FILE" >&2; exit 2; }
[ -n "$work" ] || work="$(dirname "$msi")/smoke"
mkdir -p "$work"
work=$(cd "$work" && pwd)
logs="$work/logs"
here="$source_dir/packaging/windows/smoke"

# The telemetry the simulated transceiver sends: bar positions out of 255.
throttle=204
brake=51
# The test window's layout, in its client area, from the window's own table (layout.sh).
layout="$(dirname "$identity")/layout.sh"
[ -f "$layout" ] || { echo "smoke-test: no $layout beside the identity" >&2; exit 2; }
# shellcheck source=/dev/null
. "$layout"
mon_client_w=${pacemon_ClientArea[0]}
mon_client_h=${pacemon_ClientArea[1]}
start_x=$((pacemon_Start[0] + pacemon_Start[2] / 2))   # the middle of Start
start_y=$((pacemon_Start[1] + pacemon_Start[3] / 2))
throttle_bar=("${pacemon_Throttle[@]}")                # x y w h
brake_bar=("${pacemon_Brake[@]}")

# shellcheck source=/dev/null
. "$identity"
setup_caption=$pacecfg_caption
test_caption=$pacemon_caption
install_dir_win='C:\Program Files\Throttle Setup and Test'

export WINEPREFIX="$work/prefix"
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko prompts in a fresh prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="

# ---------------------------------------------------------------------------------------------
# Background processes started by the steps leave their ids in $work/state/*.bgpid.
cleanup() {
  local f p
  for f in "$work"/state/*.bgpid; do
    [ -f "$f" ] || continue
    p=$(cat "$f")
    kill "$p" 2>/dev/null || true
  done
  wineserver -k 2>/dev/null || true
}
background() {  # background NAME: records the id of the last background process
  echo $! > "$work/state/$1.bgpid"
}
trap cleanup EXIT

# shellcheck source=scripts/steps.sh
. "$source_dir/scripts/steps.sh"
step() {  # step NAME COMMAND...: runs in a subshell (state for later steps: put/get), output to a log
  local name=$1; shift
  local log
  log="$logs/$(printf '%02d' $((step_no + 1)))-$(echo "$name" | tr -c 'A-Za-z0-9\n' '-' | cut -c1-40).log"
  run_step smoke-test "smoke: $name" "$log" "$@"
  # A step may leave a line for the summary.
  [ -s "$work/note" ] && { sed 's/^/       /' "$work/note"; : > "$work/note"; }
  return 0
}
note() { echo "$*" >> "$work/note"; }
# Steps run in subshells: what they find for later steps goes to files in $work/state.
put() { echo "$2" > "$work/state/$1"; }
get() { cat "$work/state/$1"; }

# Waits until the command succeeds, at most SECONDS; polls every 0.1 s.
wait_for() {
  local limit=$1; shift
  local until=$((SECONDS + limit))
  while ! "$@"; do
    [ $SECONDS -ge $until ] && return 1
    sleep 0.1
  done
}

# ---------------------------------------------------------------------------------------------
prepare() {
  "$source_dir/scripts/need-packages.sh" wine wine64 xvfb xdotool imagemagick fonts-liberation2 \
    x11-utils g++ cmake ninja-build qt6-base-dev msitools
  rm -rf "$work/prefix" "$work/state" "$work/shots" "$work/bin" "$work/harness"
  mkdir -p "$work/state" "$work/shots" "$work/bin"
}

# The Linux side of the harness (CMakeLists.txt beside this script), built natively: the
# simulated transceiver and the stalled port, the modem shim, the native self-test report.
build_harness() {
  cmake -S "$here" -B "$work/harness" -G Ninja
  nice -n 19 cmake --build "$work/harness"
  cp "$work/harness/sim-port" "$work/harness/pty-modem-shim.so" "$work/harness/self-test" \
    "$close_window" "$work/bin/"
}

start_display() {
  local fd_file="$work/state/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd_file" >"$logs/xvfb.log" 2>&1 &
  background xvfb
  wait_for 20 test -s "$fd_file"
}

make_prefix() {
  wineboot -i
  wineserver -w
  # Wine links the user's Documents, Desktop ... to the Linux home folder: here they are
  # folders of the prefix, as on Windows, so that what the programs keep there stays in it.
  local link
  for link in "$WINEPREFIX"/drive_c/users/*/*; do
    [ -L "$link" ] || continue
    rm "$link"
    mkdir "$link"
  done
}

start_devices() {
  "$work/bin/sim-port" "$work/state/sim-status" "$throttle" "$brake" >"$logs/sim-port.log" 2>&1 &
  background sim-port
  wait_for 10 grep -q '^stalled /dev/' "$work/state/sim-status"
  local transceiver stalled
  transceiver=$(sed -n 's/^transceiver //p' "$work/state/sim-status")
  stalled=$(sed -n 's/^stalled //p' "$work/state/sim-status")
  echo "transceiver on $transceiver, stalled port on $stalled"
  wine reg add 'HKLM\Software\Wine\Ports' /v COM5 /t REG_SZ /d "$transceiver" /f
  wine reg add 'HKLM\Software\Wine\Ports' /v COM1 /t REG_SZ /d "$stalled" /f
  # The port list is made when the Wine server starts.
  wineserver -k
  wineserver -w || true
  local list
  list=$(wine reg query 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' | tr -d '\r')
  echo "$list"
  echo "$list" | grep -q 'REG_SZ *COM1$' || { echo "COM1 is not in the registry's port list"; return 1; }
  echo "$list" | grep -q 'REG_SZ *COM5$' || { echo "COM5 is not in the registry's port list"; return 1; }
  note "registry port list: $(echo "$list" | sed -n 's/.*REG_SZ *//p' | tr '\n' ' ')"
}

# The installer carries the identity's version.
check_installer_version() {
  local msi_version
  msi_version=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductVersion\t//p')
  echo "installer version $msi_version, identity $pace_version"
  [ "$msi_version" = "$pace_version" ] ||
    { echo "the installer's version $msi_version is not the identity's $pace_version"; return 1; }
}

install_package() {
  check_installer_version || return 1
  wine msiexec /i "$(winepath -w "$msi")" /qn /l*v "$(winepath -w "$logs/msiexec-install.txt")"
  wineserver -w || true
  local dir
  dir=$(winepath -u "$install_dir_win")
  ls -la "$dir"
  test -f "$dir/pacecfg.exe" && test -f "$dir/pacemon.exe" && test -f "$dir/platforms/qwindows.dll" &&
    test -f "$dir/platforms/qoffscreen.dll"
  local links
  links=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Throttle *.lnk')
  echo "$links"
  echo "$links" | grep -q 'Throttle Setup.lnk$' && echo "$links" | grep -q 'Throttle Test.lnk$'
  put install_dir "$dir"
  note "installed in $install_dir_win, Start menu: $(echo "$links" | xargs -d '\n' -n1 basename | tr '\n' ' ')"
}

self_test() {  # self_test PROGRAM
  local program=$1 report_win='C:\self-test-'$1'.txt'
  local report
  report=$(winepath -u "$report_win")
  rm -f "$report"
  local rc=0
  wine "$install_dir_win\\$program.exe" --self-test "$report_win" || rc=$?
  cat "$report" | tr -d '\r' > "$work/state/self-test-$program.txt"
  cat "$work/state/self-test-$program.txt"
  "$work/bin/self-test" --self-test "$work/state/self-test-native.txt" "$program"
  [ "$rc" -eq 0 ] || { echo "$program --self-test exited with $rc"; return 1; }
  grep -q '^self-test passed$' "$work/state/self-test-$program.txt"
  diff -u "$work/state/self-test-native.txt" "$work/state/self-test-$program.txt"
  note "$program: $(grep 'x87 precision' "$work/state/self-test-$program.txt" | tr '\n' ';') same tables as on Linux"
}

# What a program prints for its command line reaches a file that it is sent to, and the console
# it was started from. A GUI program has no console of its own: it attaches to its parent's.
# The console is cmd's, on a pseudo-terminal (script), and `start /wait` starts the program as
# Windows starts a GUI program from a console, without standard handles; the redirected run
# starts it with handles to the files. Both must carry the same text: the terminal's, stripped
# of escape sequences and white space (the console draws spaces and line ends as it likes).
batch_file() {  # batch_file NAME COMMAND-LINE: C:\NAME.bat runs the line in the program folder
  printf '@echo off\r\ncd /d "%s"\r\n%s\r\nexit %%errorlevel%%\r\n' "$install_dir_win" "$2" \
    > "$WINEPREFIX/drive_c/$1.bat"
}
terminal_text() {  # terminal_text FILE
  sed 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\x1b[()][A-Za-z0-9]//g' "$1" | tr -d ' \t\r\n'
}
check_output() {  # check_output PROGRAM
  local program=$1 version_name="$1_window_version"
  local window_version=${!version_name} drive_c="$WINEPREFIX/drive_c"
  local cases=(  # exit code|arguments
    "0|--list-ports"
    "0|--version"
    "2|--no-such-option"
  )
  local entry expected_rc arguments rc out_text err_text file_text
  for entry in "${cases[@]}"; do
    expected_rc=${entry%%|*}
    arguments=${entry#*|}
    echo "== $program $arguments"
    rm -f "$drive_c/out.txt" "$drive_c/err.txt"
    batch_file redirected "$program.exe $arguments > C:\\out.txt 2> C:\\err.txt"
    rc=0
    timeout 60 wine cmd /c 'C:\redirected.bat' </dev/null || rc=$?
    [ "$rc" = "$expected_rc" ] || { echo "exit code $rc with a redirect, not $expected_rc"; return 1; }
    out_text=$(tr -d '\r' < "$drive_c/out.txt")
    err_text=$(tr -d '\r' < "$drive_c/err.txt")
    echo "in out.txt:"
    echo "$out_text"
    echo "in err.txt:"
    echo "$err_text"
    # Results to the standard output, errors to the standard error.
    if [ "$expected_rc" = 0 ]; then
      [ -n "$out_text" ] && [ -z "$err_text" ] || { echo "not all on the standard output"; return 1; }
      file_text=$out_text
    else
      [ -z "$out_text" ] && [ -n "$err_text" ] || { echo "not all on the standard error"; return 1; }
      file_text=$err_text
    fi
    case "$arguments" in
      --list-ports)
        echo "$file_text" | grep -q 'COM1' && echo "$file_text" | grep -q 'COM5' ||
          { echo "the list names not both COM1 and COM5"; return 1; } ;;
      --version)
        [ "$file_text" = "$program $pace_version (window $window_version)" ] ||
          { echo "not the identity's version: $program $pace_version (window $window_version)"; return 1; } ;;
      *)
        echo "$file_text" | grep -q -- "${arguments#--}" || { echo "the error names not the option"; return 1; } ;;
    esac
    batch_file console "start /wait $program.exe $arguments"
    rc=0
    timeout 60 script -qfec "wine cmd /c 'C:\\console.bat'" /dev/null </dev/null \
      > "$work/state/console.txt" || rc=$?
    echo "on the console (exit code $rc):"
    cat -v "$work/state/console.txt"
    echo
    [ "$rc" = "$expected_rc" ] || { echo "exit code $rc on the console, not $expected_rc"; return 1; }
    [[ "$(terminal_text "$work/state/console.txt")" == *"$(echo "$file_text" | tr -d ' \t\r\n')"* ]] ||
      { echo "the console did not show what the files got"; return 1; }
  done
  note "$program: --list-ports, --version ($pace_version, window $window_version) and an unknown option print the same to a file and to the console it was started from"
}

status() { sed -n "s/^$1 //p" "$work/state/sim-status"; }
linkup_seen() { status linkup | grep -qx "$1"; }
# True when the bytes HEX stand, whole, among the bytes the transceiver received (a match that
# starts inside one byte, as 4e in a4e0, is none).
received_has() {  # received_has HEX
  local all pattern
  all=" $(status received | sed 's/../& /g')"
  pattern=" $(echo "$1" | sed 's/../& /g')"
  [[ "$all" == *"$pattern"* ]]
}

# Starts a program (with the arguments given) and waits for its window; leaves its pid,
# window id and the times.
start_program() {  # start_program PROGRAM CAPTION [ARGUMENT...]
  local program=$1 caption=$2
  put hellos_before "$(status hellos)"
  put stalled_probed_before "$(status stalled-probed)"
  wine "$install_dir_win\\$program.exe" "${@:3}" >"$logs/$program.out" 2>&1 &
  background "$program"
  echo $! > "$work/state/$program.pid"
  local t0
  t0=$(date +%s%N)
  local wid=""
  wait_for 60 sh -c "xdotool search --name '^$caption\$' > '$work/state/$program.wid' 2>/dev/null"
  wid=$(head -n1 "$work/state/$program.wid")
  local t1
  t1=$(date +%s%N)
  put "$program.shown_ns" "$t1"
  echo "window $wid \"$(xdotool getwindowname "$wid")\" after $(((t1 - t0) / 1000000)) ms"
  xwininfo -id "$wid" | tr -d '\r'
}

# The window has been painted: its picture has more than a handful of colours.
check_painted() {  # check_painted PROGRAM
  local wid
  wid=$(head -n1 "$work/state/$1.wid")
  local colours=0 shot_file="$work/shots/$1-window.png"
  local until=$((SECONDS + 10))
  while [ $SECONDS -lt $until ]; do
    shot "$wid" "$shot_file" && colours=$(convert "$shot_file" -format %k info:)
    [ "$colours" -gt 8 ] && break
    sleep 0.5
  done
  echo "$colours colours in $shot_file"
  [ "$colours" -gt 8 ] || { echo "the window was not painted"; return 1; }
  note "$1: window painted ($colours colours), shot in $shot_file"
}

# Checks the transceiver's bytes after a program's start: the hello byte, then the link-up
# command with the program's last byte, soon after the window appeared.
check_link() {  # check_link PROGRAM LAST-BYTE-HEX
  local program=$1 last=$2
  local expected="5a5300450050${last}"
  local before
  before=$(get hellos_before)
  wait_for 30 sh -c "[ \"\$(sed -n 's/^hellos //p' '$work/state/sim-status')\" -gt $before ]" ||
    { echo "the transceiver never got the hello byte"; cat "$work/state/sim-status"; return 1; }
  local t_hello
  t_hello=$(date +%s%N)
  wait_for 30 linkup_seen "$expected" ||
    { echo "no link-up command $expected"; cat "$work/state/sim-status"; return 1; }
  local t_link
  t_link=$(date +%s%N)
  local shown
  shown=$(get "$program.shown_ns")
  local to_hello=$(((t_hello - shown) / 1000000)) to_link=$(((t_link - shown) / 1000000))
  echo "hello byte on COM5 ${to_hello} ms, link-up ${to_link} ms after the window appeared"
  cat "$work/state/sim-status"
  # The received bytes: every hello is a lone 'N'; the link-up command exactly once per program.
  received_has 4e || { echo "no hello byte 4e among the received bytes"; return 1; }
  received_has "$expected" || { echo "link-up $expected not received as one piece"; return 1; }
  # COM1 never takes a byte and is probed first: it must not hold up the probe of COM5. The
  # timer starts before the window shows, and COM5 is the third port listed (COM1, COM2,
  # COM5: 200 ms each), so its hello comes a few hundred ms after the window appeared; a
  # probe that waited for COM1's write (1000 ms) would bring it later than this.
  [ "$to_hello" -le 1000 ] ||
    { echo "the hello byte reached COM5 only ${to_hello} ms after the window appeared: COM1 held up the probe"; return 1; }
  # COM1 was probed (its queues emptied after the open) and nothing handed to it got through.
  [ "$(status stalled-probed)" -gt "$(get stalled_probed_before)" ] ||
    { echo "COM1, the port that never takes a byte, was never probed"; return 1; }
  [ "$(status stalled-received)" = 0 ] ||
    { echo "$(status stalled-received) bytes got through COM1, which was to take none"; return 1; }
  note "$program: hello byte and link-up command $expected byte for byte; hello on COM5 ${to_hello} ms, link-up ${to_link} ms after the window appeared (COM1, which never takes a byte, probed first)"
}

# The client area's origin inside the program's X window: without a window manager Wine draws
# the frame itself (equal borders left, right and below, the caption above). CLIENT-W and
# CLIENT-H are the designed area's; it fills the bottom of the client area, below the menu bar,
# so its origin is found the same way whatever the menu bar's height.
client_origin() {  # client_origin WID CLIENT-W CLIENT-H -> "dx dy"
  local wid=$1 cw=$2 ch=$3 w h
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  w=$WIDTH; h=$HEIGHT
  local dx=$(((w - cw) / 2))
  local dy=$((h - ch - dx))
  echo "$dx $dy"
}

shot() {  # shot WID FILE
  import -display "$DISPLAY" -window "$1" "$2"
}

# How much of a vertical bar has changed between two screenshots: the fraction of its inner
# rows (in its middle column) whose colour differs.
bar_fill() {  # bar_fill BEFORE AFTER X Y W H DX DY
  local before=$1 after=$2 x=$3 y=$4 w=$5 h=$6 dx=$7 dy=$8
  local cx=$((dx + x + w / 2)) top=$((dy + y + 2)) rows=$((h - 4))
  local a b
  a=$(convert "$before" -crop "1x${rows}+${cx}+${top}" +repage -depth 8 txt:- | sed -n '2,$s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p')
  b=$(convert "$after" -crop "1x${rows}+${cx}+${top}" +repage -depth 8 txt:- | sed -n '2,$s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p')
  paste <(echo "$a") <(echo "$b") | awk -v rows="$rows" '$1 != $2 {n++} END {printf "%.3f\n", n / rows}'
}

check_telemetry() {
  local wid
  wid=$(head -n1 "$work/state/pacemon.wid")
  read -r dx dy < <(client_origin "$wid" "$mon_client_w" "$mon_client_h")
  echo "client area at +$dx+$dy in the window"
  shot "$wid" "$work/shots/pacemon-before-start.png"
  local polls_before
  polls_before=$(status poll | wc -l)
  xdotool mousemove --window "$wid" $((dx + start_x)) $((dy + start_y)) click 1
  wait_for 15 sh -c "[ \$(sed -n 's/^poll //p' '$work/state/sim-status' | wc -l) -gt $polls_before ]" ||
    { echo "no poll command after the click on Start"; cat "$work/state/sim-status"; return 1; }
  local poll
  poll=$(status poll | tail -n1)
  echo "poll: 43 $poll"
  wait_for 15 sh -c "[ \$(sed -n 's/^telemetry //p' '$work/state/sim-status') -ge 20 ]" ||
    { echo "the transceiver sent no telemetry"; return 1; }
  local t b want_t want_b shown=0
  want_t=$(awk -v v="$throttle" 'BEGIN {printf "%.3f", v / 255}')
  want_b=$(awk -v v="$brake" 'BEGIN {printf "%.3f", v / 255}')
  # Screenshots every half second, for at most 8 s, until the bars show what was sent.
  local until=$((SECONDS + 8))
  while [ $SECONDS -lt $until ]; do
    sleep 0.5
    shot "$wid" "$work/shots/pacemon-telemetry.png"
    t=$(bar_fill "$work/shots/pacemon-before-start.png" "$work/shots/pacemon-telemetry.png" "${throttle_bar[@]}" "$dx" "$dy")
    b=$(bar_fill "$work/shots/pacemon-before-start.png" "$work/shots/pacemon-telemetry.png" "${brake_bar[@]}" "$dx" "$dy")
    echo "$(date +%T.%N | cut -c1-12) telemetry frames $(status telemetry): Throttle bar filled $t (sent $throttle/255 = $want_t), Brake bar $b (sent $brake/255 = $want_b)"
    if awk -v t="$t" -v wt="$want_t" -v b="$b" -v wb="$want_b" \
         'BEGIN {d1 = t - wt; d2 = b - wb; if (d1 < 0) d1 = -d1; if (d2 < 0) d2 = -d2; exit !(d1 <= 0.05 && d2 <= 0.05)}'; then
      shown=1
      break
    fi
  done
  [ "$shown" = 1 ] || { echo "the bars do not show the telemetry"; return 1; }
  note "pacemon: poll 43 $poll after the click on Start; Throttle bar $t of its height (sent $want_t), Brake $b (sent $want_b)"
}

# pacemon --demo: Start, then the bars follow the demo car, and no serial port is written:
# the simulated transceiver on COM5 gets no hello byte.
check_demo() {
  local wid
  wid=$(head -n1 "$work/state/pacemon.wid")
  read -r dx dy < <(client_origin "$wid" "$mon_client_w" "$mon_client_h")
  sleep 2  # the search finds the demo port within a few probe ticks
  shot "$wid" "$work/shots/pacemon-demo-before-start.png"
  xdotool mousemove --window "$wid" $((dx + start_x)) $((dy + start_y)) click 1
  # Screenshots every half second for 8 s: the throttle bar shows several positions.
  local fills=() t i
  for i in $(seq 16); do
    sleep 0.5
    shot "$wid" "$work/shots/pacemon-demo.png"
    t=$(bar_fill "$work/shots/pacemon-demo-before-start.png" "$work/shots/pacemon-demo.png" "${throttle_bar[@]}" "$dx" "$dy")
    echo "$(date +%T.%N | cut -c1-12) Throttle bar filled $t"
    fills+=("$t")
  done
  local distinct
  distinct=$(printf '%s\n' "${fills[@]}" | grep -v '^0.000$' | sort -u | wc -l)
  [ "$distinct" -ge 3 ] || { echo "the throttle bar does not move: ${fills[*]}"; return 1; }
  [ "$(status hellos)" = "$(get hellos_before)" ] ||
    { echo "a serial port was probed in demo mode"; cat "$work/state/sim-status"; return 1; }
  note "pacemon --demo: the throttle bar took $distinct positions in 8 s after Start; COM5 got no byte"
}

stop_program() {  # stop_program PROGRAM CAPTION
  # WM_CLOSE to the program's window, as its close button sends.
  wine "$work/bin/close-window.exe" "$2"
  local pid
  pid=$(cat "$work/state/$1.pid")
  if ! wait_for 15 sh -c "! kill -0 $pid 2>/dev/null"; then
    kill "$pid" 2>/dev/null || true
    echo "$1 did not close when asked"
    return 1
  fi
  ! xdotool search --name "^$2\$" >/dev/null 2>&1 || { echo "the window is still there"; return 1; }
  note "$1: closed when asked"
}

# The end of the Windows session (wineboot --end-session sends the windows WM_QUERYENDSESSION
# and WM_ENDSESSION) ends pacemon as its close button does: the run kept (Keep Every Session,
# chosen before) gets its stop row and the trace its last line before the session ends.
check_end_of_session() {
  local drive_c="$WINEPREFIX/drive_c" wid pid rc kept sessions
  sessions=$(find "$drive_c/users" -path '*/Documents/Throttle sessions' -type d | head -n1)
  [ -n "$sessions" ] || { echo "no sessions folder"; return 1; }
  find "$sessions" -name 'session-*.csv' -delete
  rm -f "$drive_c/ended-trace.txt"
  wine "$install_dir_win\\pacemon.exe" --demo --trace 'C:\ended-trace.txt' \
    >"$logs/pacemon-ended.out" 2>&1 &
  pid=$!
  wait_for 60 sh -c "xdotool search --name '^$test_caption\$' > '$work/state/pacemon.wid' 2>/dev/null" ||
    { echo "no window"; return 1; }
  wid=$(head -n1 "$work/state/pacemon.wid")
  read -r dx dy < <(client_origin "$wid" "$mon_client_w" "$mon_client_h")
  wait_for 20 grep -q 'linked' "$drive_c/ended-trace.txt" || { echo "the demo never linked"; return 1; }
  xdotool mousemove --window "$wid" $((dx + start_x)) $((dy + start_y)) click 1
  wait_for 20 sh -c "find '$sessions' -name 'session-*.csv' -size +300c | grep -q ." ||
    { echo "no run kept after Start"; shot "$wid" "$work/shots/pacemon-ended.png"; return 1; }
  kept=$(find "$sessions" -name 'session-*.csv' | head -n1)
  wine wineboot --end-session
  rc=0
  timeout 30 tail --pid="$pid" -f /dev/null || { echo "pacemon did not end with the session"; kill "$pid"; return 1; }
  wait "$pid" || rc=$?
  echo "exit status $rc"; tr -d '\r' < "$kept" | tail -n2; tr -d '\r' < "$drive_c/ended-trace.txt" | tail -n2
  # Once its windows have answered WM_ENDSESSION, the system may end the process at any time
  # (Wine kills it): what must be written is written before then.
  tr -d '\r' < "$kept" | tail -n1 | grep -q ',stop$' || { echo "the kept run has no stop row"; return 1; }
  tr -d '\r' < "$drive_c/ended-trace.txt" | tail -n1 | grep -q 'closed$' ||
    { echo "the trace has not the port's closing as its last line"; return 1; }
  note "pacemon at the end of the session (wineboot --end-session): the run kept ends with its stop row, the trace with the port closed (exit status $rc)"
}

# A recording as pacemon --record writes it: Start, 6 s of frames (the throttle sweeping, the
# brake held for a second, the lane change pressed once, the battery falling), 2 s without
# frames with a "no signal" row, 4 s of frames, Stop.
write_recording() {  # write_recording FILE
  LC_ALL=C awk 'function row(t, rest) {
         printf "%.3f,2026-06-01T14:00:%06.3f+02:00,7,%s\r\n", t, 10 + t, rest
       }
       function frame(t) {
         row(t, sprintf("1234,%d,%d,%d,12,%.2f,", 127.5 + 127.5 * sin(t * 1.5),
                        (t >= 2 && t < 3) ? 200 : 0, (t >= 4 && t < 4.5) ? 1 : 0, 7.8 - t / 20))
       }
       BEGIN {
         printf "time_s,clock,car,pin,throttle,brake,lane_change,version,battery_v,event\r\n"
         row(0, ",,,,,,start")
         for (i = 1; i <= 150; i++) frame(i * 0.04)
         row(6.5, ",,,,,,no signal")
         for (i = 200; i <= 300; i++) frame(i * 0.04)
         row(12.04, ",,,,,,stop")
       }' > "$1"
}

# Runs pacemon.exe in the program folder with ARGUMENTS, from cmd with its output sent to files,
# as a script would run it; prints what it wrote and sets rc to its exit code.
run_pacemon() {  # run_pacemon ARGUMENT...
  local drive_c="$WINEPREFIX/drive_c"
  rm -f "$drive_c/out.txt" "$drive_c/err.txt"
  batch_file redirected "pacemon.exe $* > C:\\out.txt 2> C:\\err.txt"
  rc=0
  timeout 120 wine cmd /c 'C:\redirected.bat' </dev/null || rc=$?
  echo "pacemon.exe $*: exit code $rc"
  echo "in out.txt:"; tr -d '\r' < "$drive_c/out.txt"
  echo "in err.txt:"; tr -d '\r' < "$drive_c/err.txt"
}

# pacemon --plot FILE --export PICTURE draws the recording without a window and exits: a PNG of
# the full size, an SVG where the package carries Qt SVG (else refused), and a picture that
# cannot be written refused with exit code 2.
check_plot_export() {
  local drive_c="$WINEPREFIX/drive_c" dir
  dir=$(get install_dir)
  # The pictures' text is drawn with the fonts in the Windows fonts folder, as on Windows.
  cp /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$drive_c/windows/Fonts/"
  write_recording "$drive_c/session.csv"
  echo "recording: $(($(wc -l < "$drive_c/session.csv") - 1)) rows"
  rm -f "$drive_c/session.png" "$drive_c/session.svg"

  run_pacemon --plot 'C:\session.csv' --export 'C:\session.png'
  [ "$rc" = 0 ] || { echo "the PNG export exited with $rc"; return 1; }
  [ -f "$drive_c/session.png" ] || { echo "no C:\\session.png"; return 1; }
  cp "$drive_c/session.png" "$work/shots/plot-export.png"
  local format w h colours
  read -r format w h colours < <(identify -format '%m %w %h %k\n' "$drive_c/session.png")
  echo "C:\\session.png: $format ${w}x${h}, $colours colours"
  [ "$format" = PNG ] || { echo "not a PNG: $format"; return 1; }
  [ "$w" -ge 1200 ] && [ "$h" -ge 700 ] || { echo "${w}x${h} is smaller than 1200x700"; return 1; }
  [ "$colours" -gt 8 ] || { echo "the picture is blank"; return 1; }
  local png_note="PNG ${w}x${h} ($colours colours, in $work/shots/plot-export.png)"

  local svg_note
  run_pacemon --plot 'C:\session.csv' --export 'C:\session.svg'
  if [ -f "$dir/Qt6Svg.dll" ]; then
    [ "$rc" = 0 ] || { echo "the SVG export exited with $rc"; return 1; }
    cp "$drive_c/session.svg" "$work/shots/plot-export.svg"
    head -c 300 "$drive_c/session.svg"; echo
    # An SVG drawing whose view is the picture's size, that a reader can draw.
    grep -q '<svg' "$drive_c/session.svg" || { echo "not an SVG drawing"; return 1; }
    read -r w h < <(sed -n 's/.*viewBox="0 0 \([0-9]*\) \([0-9]*\)".*/\1 \2/p' "$drive_c/session.svg")
    echo "C:\\session.svg: view ${w}x${h}"
    [ "$w" -ge 1200 ] && [ "$h" -ge 700 ] || { echo "the view is smaller than 1200x700"; return 1; }
    identify "$drive_c/session.svg"
    svg_note="SVG, view ${w}x${h}"
  else
    # Without Qt SVG the program writes PNG only, and says so.
    [ "$rc" = 2 ] || { echo "without Qt6Svg.dll the SVG export exited with $rc, not 2"; return 1; }
    [ ! -e "$drive_c/session.svg" ] || { echo "a refused SVG export left C:\\session.svg"; return 1; }
    grep -q 'PNG pictures only' "$drive_c/err.txt" || { echo "the refusal gives no reason"; return 1; }
    svg_note="SVG refused (no Qt SVG in the package, exit code 2)"
  fi

  # A folder that is not there: the picture cannot be written.
  run_pacemon --plot 'C:\session.csv' --export 'C:\no-such-folder\session.png'
  [ "$rc" = 2 ] || { echo "an unwritable picture exited with $rc, not 2"; return 1; }
  grep -q 'cannot write the picture' "$drive_c/err.txt" || { echo "the refusal gives no reason"; return 1; }
  note "pacemon --plot --export: $png_note; $svg_note; an unwritable picture refused (exit code 2)"
}

# pacecfg: Send ID/PIN, the configure prompt answered, the frame on COM5; the send is kept in
# the record of sends in the Windows application data folder.
check_send_record() {
  local wid box received_before record
  wid=$(head -n1 "$work/state/pacecfg.wid")
  read -r dx dy < <(client_origin "$wid" "${pacecfg_ClientArea[0]}" "${pacecfg_ClientArea[1]}")
  received_before=$(status received | wc -c)
  xdotool mousemove --window "$wid" $((dx + pacecfg_SetId[0] + pacecfg_SetId[2] / 2)) \
    $((dy + pacecfg_SetId[1] + pacecfg_SetId[3] / 2)) click 1
  wait_for 15 sh -c "xdotool search --name '^Setup Throttle\$' > '$work/state/prompt.wid' 2>/dev/null" ||
    { echo "no configure prompt after the click on Send ID/PIN"; return 1; }
  box=$(head -n1 "$work/state/prompt.wid")
  shot "$box" "$work/shots/pacecfg-prompt.png"
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key Return
  wait_for 15 sh -c "! xdotool search --name '^Setup Throttle\$' >/dev/null 2>&1" ||
    { echo "the configure prompt did not close on Return"; return 1; }
  wait_for 15 sh -c "[ \$(sed -n 's/^received //p' '$work/state/sim-status' | wc -c) -gt $received_before ]" ||
    { echo "no frame on COM5 after the prompt"; cat "$work/state/sim-status"; return 1; }
  wait_for 15 sh -c "find '$WINEPREFIX/drive_c/users' -path '*AppData/Roaming/*' -name sends.jsonl | grep -q ." ||
    { echo "no record of sends in the application data folder"; find "$WINEPREFIX/drive_c/users" -name 'sends.jsonl'; return 1; }
  record=$(find "$WINEPREFIX/drive_c/users" -path '*AppData/Roaming/*' -name sends.jsonl | head -n1)
  echo "$record:"; cat "$record"
  grep -q '"carId"' "$record" || { echo "the record holds no send"; return 1; }
  note "pacecfg: Send ID/PIN after the prompt reached COM5 and is kept in ${record#"$WINEPREFIX/"}"
}

# Gives the keyboard to the setup window: a click on its label PIN. (Before its status line
# shows: the designed area is found from the bottom of the window.)
focus_setup_window() {
  local wid=$1
  read -r dx dy < <(client_origin "$wid" "${pacecfg_ClientArea[0]}" "${pacecfg_ClientArea[1]}")
  xdotool mousemove --window "$wid" $((dx + pacecfg_Label1[0] + 2)) $((dy + pacecfg_Label1[1] + 2)) click 1
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
}

# pacecfg: File > Save Setup As (Ctrl+S) writes what the window shows, as a setup file of the
# car sent to before, under the name the save dialog suggests, in the user's Documents where the
# dialog opens. (The dialog is Wine's own: a picture of it cannot be taken from outside.)
check_save_setup() {
  local wid saved
  wid=$(head -n1 "$work/state/pacecfg.wid")
  focus_setup_window "$wid"
  xdotool key ctrl+s
  wait_for 15 sh -c "xdotool search --name '^Save Setup As\$' > '$work/state/save.wid' 2>/dev/null" ||
    { echo "no Save Setup As dialog after Ctrl+S"; shot "$wid" "$work/shots/pacecfg-no-save.png"; return 1; }
  sleep 1
  xdotool windowfocus --sync "$(head -n1 "$work/state/save.wid")" 2>/dev/null || true
  xdotool key Return
  wait_for 15 sh -c "find '$WINEPREFIX/drive_c/users' -path '*/Documents/car *.pacesetup' -size +0 | grep -q ." ||
    { echo "no setup file in the user's Documents after the save:";
      find "$WINEPREFIX/drive_c" -name '*.pacesetup'; return 1; }
  saved=$(find "$WINEPREFIX/drive_c/users" -path '*/Documents/car *.pacesetup' | head -n1)
  cat "$saved"; echo
  grep -q '"carId"' "$saved" || { echo "the saved setup names no car"; return 1; }
  note "pacecfg: File > Save Setup As wrote ${saved#"$WINEPREFIX/"}, in the user's Documents"
}

# pacecfg: Throttle > Sent to Throttles (Alt+R, T), then Forget (Alt+F) and its question
# answered: the record of sends keeps nothing of the throttle sent to before.
check_forget() {
  local wid sent record question
  wid=$(head -n1 "$work/state/pacecfg.wid")
  record=$(find "$WINEPREFIX/drive_c/users" -path '*AppData/Roaming/*' -name sends.jsonl | head -n1)
  [ -n "$record" ] && grep -q '"carId"' "$record" || { echo "no send in the record to forget"; return 1; }
  focus_setup_window "$wid"
  xdotool key alt+r
  sleep 0.5
  xdotool key t
  wait_for 15 sh -c "xdotool search --name '^Sent to Throttles\$' > '$work/state/sent.wid' 2>/dev/null" ||
    { echo "no Sent to Throttles window after Alt+R, T"; shot "$wid" "$work/shots/pacecfg-no-sent.png"; return 1; }
  sent=$(head -n1 "$work/state/sent.wid")
  xdotool windowfocus --sync "$sent" 2>/dev/null || true
  sleep 0.5
  shot "$sent" "$work/shots/pacecfg-sent-to-throttles.png"
  xdotool key alt+f
  wait_for 15 sh -c "xdotool search --name '^Forget\$' > '$work/state/forget.wid' 2>/dev/null" ||
    { echo "no Forget question after Alt+F"; shot "$sent" "$work/shots/pacecfg-no-forget.png"; return 1; }
  question=$(head -n1 "$work/state/forget.wid")
  sleep 0.5
  shot "$question" "$work/shots/pacecfg-forget.png"
  xdotool windowfocus --sync "$question" 2>/dev/null || true
  xdotool key Return
  wait_for 15 sh -c "! grep -q '\"carId\"' '$record'" ||
    { echo "the record still holds the throttle after Forget:"; cat "$record"; return 1; }
  wine "$work/bin/close-window.exe" "Sent to Throttles" || true
  wait_for 15 sh -c "! xdotool search --name '^Sent to Throttles\$' >/dev/null 2>&1" ||
    { echo "Sent to Throttles did not close"; return 1; }
  note "pacecfg: Sent to Throttles > Forget took the throttle out of the record of sends"
}

# A setup file opened as a double-click opens it: through the file type the package registers,
# pacecfg starts with it in its Sent to Throttles window.
check_setup_file_opens() {
  local drive_c="$WINEPREFIX/drive_c"
  printf '{"format": "pace-throttle-setup", "version": 1, "carId": 3, "pin": 1234, "curves": []}\n' \
    > "$drive_c/team.pacesetup"
  wine start 'C:\team.pacesetup' >"$logs/start-setup-file.out" 2>&1 &
  background start-setup-file
  wait_for 60 sh -c "xdotool search --name '^Sent to Throttles\$' > '$work/state/sent.wid' 2>/dev/null" ||
    { echo "no Sent to Throttles window after opening C:\\team.pacesetup"; return 1; }
  wait_for 30 sh -c "xdotool search --name '^$setup_caption\$' > '$work/state/pacecfg.wid' 2>/dev/null" ||
    { echo "no setup window with the setup file"; return 1; }
  shot "$(head -n1 "$work/state/sent.wid")" "$work/shots/pacecfg-setup-file.png"
  wine "$work/bin/close-window.exe" "Sent to Throttles" || true
  wine "$work/bin/close-window.exe" "$setup_caption"
  wait_for 15 sh -c "! xdotool search --name '^$setup_caption\$' >/dev/null 2>&1" ||
    { echo "pacecfg did not close"; return 1; }
  note "a double-clicked setup file (wine start C:\\team.pacesetup) opened pacecfg with its Sent to Throttles window"
}

# The menu bar answers the keyboard: Alt+H, A opens the About box (the program's name and
# version), which closes when asked.
check_menu_about() {  # check_menu_about PROGRAM
  local wid about area label
  wid=$(head -n1 "$work/state/$1.wid")
  # A click on a label of the window (Label1 in both) gives it the keyboard.
  area="$1_ClientArea[@]"; label="$1_Label1[@]"
  read -r cw ch < <(echo "${!area}")
  read -r lx ly _ _ < <(echo "${!label}")
  read -r dx dy < <(client_origin "$wid" "$cw" "$ch")
  xdotool mousemove --window "$wid" $((dx + lx + 2)) $((dy + ly + 2)) click 1
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key alt+h
  sleep 0.5
  xdotool key a
  wait_for 15 sh -c "xdotool search --name '^About\$' > '$work/state/about.wid' 2>/dev/null" ||
    { echo "no About box after Alt+H, A"; shot "$wid" "$work/shots/$1-no-about.png"; return 1; }
  about=$(head -n1 "$work/state/about.wid")
  shot "$about" "$work/shots/$1-about.png"
  wine "$work/bin/close-window.exe" About
  wait_for 15 sh -c "! xdotool search --name '^About\$' >/dev/null 2>&1" ||
    { echo "the About box did not close"; return 1; }
  note "$1: Help > About opened from the keyboard (Alt+H, A), shot in $work/shots/$1-about.png"
}

# File > Keep Every Session from the keyboard (Alt+F, K): the runs that follow are kept.
keep_sessions_from_menu() {
  local wid
  wid=$(head -n1 "$work/state/pacemon.wid")
  read -r dx dy < <(client_origin "$wid" "$mon_client_w" "$mon_client_h")
  xdotool mousemove --window "$wid" $((dx + pacemon_Label1[0] + 2)) $((dy + pacemon_Label1[1] + 2)) click 1
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key alt+f
  sleep 0.5
  shot "$wid" "$work/shots/pacemon-file-menu.png"
  xdotool key k
  sleep 0.5
  note "pacemon: File > Keep Every Session chosen from the keyboard (Alt+F, K; the menu in $work/shots/pacemon-file-menu.png)"
}

# The German translation of a text of the programs (an exact source text), from the catalogue
# the programs were built with; the text itself where the catalogue has none.
german() {  # german SOURCE
  local encoded
  encoded=$(printf '%s' "$1" | sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' \
    -e "s/'/\&apos;/g" -e 's/"/\&quot;/g')
  awk -v source="<source>$encoded</source>" '
    index($0, source) { found = 1; next }
    found && /<translation/ {
      if ($0 !~ /type="unfinished"/ && match($0, /<translation[^>]*>[^<]*<\/translation>/)) {
        text = substr($0, RSTART, RLENGTH); sub(/<translation[^>]*>/, "", text); sub(/<\/translation>/, "", text)
        gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&apos;/, "'"'"'", text)
        gsub(/&quot;/, "\"", text); gsub(/&amp;/, "\\&", text); print text; exit
      }
      found = 0
    }' "$source_dir/translations/pace_de.ts" | grep . || printf '%s\n' "$1"
}

# The letter after the "&" of a caption, in small letters: its key with Alt in a menu.
accelerator() { sed -n 's/^[^&]*&\([A-Za-z]\).*/\1/p' <<<"$1" | tr '[:upper:]' '[:lower:]'; }

# A program started under a German locale (Wine takes the user's language from LANG): its Help
# menu, found by its German key, opens the About box under its German caption; in pacecfg the
# configure prompt (by its German caption) differs from the English one shot before. Then the
# program closes.
check_german() {  # check_german PROGRAM CAPTION
  local program=$1 caption wid help about_caption key area label
  # The caption is the program's name; a catalogue that gives it another is followed.
  caption=$(german "$2")
  help=$(german "&Help"); about_caption=$(german "About")
  key=$(accelerator "$help")
  [ -n "$key" ] || { echo "the German Help menu \"$help\" has no letter key"; return 1; }
  LANG=de_DE.UTF-8 LC_ALL= LANGUAGE= start_program "$program" "$caption"
  wid=$(head -n1 "$work/state/$program.wid")
  [ -n "$wid" ] || { echo "no window \"$caption\" under LANG=de_DE.UTF-8"; return 1; }
  area="${program}_ClientArea[@]"; label="${program}_Label1[@]"
  read -r cw ch < <(echo "${!area}")
  read -r lx ly _ _ < <(echo "${!label}")
  read -r dx dy < <(client_origin "$wid" "$cw" "$ch")
  xdotool mousemove --window "$wid" $((dx + lx + 2)) $((dy + ly + 2)) click 1
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  # The menu opens on its German key; About is its last entry.
  xdotool key "alt+$key"
  sleep 0.5
  shot "$wid" "$work/shots/$program-de-help-menu.png"
  xdotool key Up Return
  # Found by the caption's letters up to ASCII: the window system may hold a letter beyond it
  # ("Ü") in another encoding than the one xdotool reads it in.
  local pattern
  pattern="^$(sed 's/[^ -~]\{1,\}/.{1,4}/g' <<<"$about_caption")\$"
  wait_for 15 sh -c "LC_ALL=C.UTF-8 xdotool search --name '$pattern' > '$work/state/about.wid' 2>/dev/null" ||
    { echo "no box \"$about_caption\" ($pattern) after Alt+$key (\"$help\"), Up, Return";
      shot "$wid" "$work/shots/$program-de-no-about.png"; return 1; }
  shot "$(head -n1 "$work/state/about.wid")" "$work/shots/$program-de-about.png"
  xdotool windowfocus --sync "$(head -n1 "$work/state/about.wid")" 2>/dev/null || true
  xdotool key Escape
  wait_for 15 sh -c "! LC_ALL=C.UTF-8 xdotool search --name '$pattern' >/dev/null 2>&1" ||
    { echo "the box \"$about_caption\" did not close on Escape"; return 1; }
  note "$program (LANG=de_DE.UTF-8): Help menu \"$help\" on Alt+$key, box \"$about_caption\" ($work/shots/$program-de-help-menu.png)"
  if [ "$program" = pacecfg ]; then
    local prompt_caption box differ
    prompt_caption=$(german "Setup Throttle")
    # Send ID/PIN, once the window has linked up with the transceiver.
    wait_for 30 sh -c "xdotool mousemove --window $wid $((dx + pacecfg_SetId[0] + pacecfg_SetId[2] / 2)) \
      $((dy + pacecfg_SetId[1] + pacecfg_SetId[3] / 2)) click 1; sleep 0.4;
      xdotool search --name '^$prompt_caption\$' > '$work/state/prompt.wid' 2>/dev/null" ||
      { echo "no configure prompt \"$prompt_caption\" after clicks on Send ID/PIN"; return 1; }
    box=$(head -n1 "$work/state/prompt.wid")
    shot "$box" "$work/shots/pacecfg-de-prompt.png"
    differ=$(compare -metric AE "$work/shots/pacecfg-prompt.png" "$work/shots/pacecfg-de-prompt.png" null: 2>&1 || true)
    echo "pixels differing from the English prompt: $differ"
    [ "$differ" != 0 ] || { echo "the German prompt looks as the English one"; return 1; }
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    wait_for 15 sh -c "! xdotool search --name '^$prompt_caption\$' >/dev/null 2>&1" ||
      { echo "the German prompt did not close on Return"; return 1; }
    note "pacecfg (LANG=de_DE.UTF-8): the configure prompt differs from the English one ($work/shots/pacecfg-de-prompt.png)"
  fi
  stop_program "$program" "$caption"
}

# The run from Start to Close was kept as a dated recording in the sessions folder in the user's
# documents; pacemon draws it as a picture.
check_kept_session() {
  local drive_c="$WINEPREFIX/drive_c" kept
  kept=$(find "$drive_c/users" -path '*/Documents/Throttle sessions/session-*.csv' | head -n1)
  [ -n "$kept" ] || { echo "no kept session in the user's documents"; find "$drive_c/users" -name '*.csv'; return 1; }
  echo "$kept: $(($(wc -l < "$kept") - 1)) rows"
  head -n3 "$kept"; tail -n1 "$kept"
  [ "$(wc -l < "$kept")" -ge 10 ] || { echo "the kept session holds too few rows"; return 1; }
  tail -n1 "$kept" | grep -q ',stop' || { echo "the kept session does not end with its stop row"; return 1; }
  cp "$kept" "$drive_c/kept.csv"
  run_pacemon --plot 'C:\kept.csv' --export 'C:\kept.png'
  [ "$rc" = 0 ] && [ -f "$drive_c/kept.png" ] || { echo "the kept session was not drawn"; return 1; }
  cp "$drive_c/kept.png" "$work/shots/kept-session.png"
  note "pacemon: the run was kept as ${kept#"$drive_c/"} ($(($(wc -l < "$kept") - 1)) rows, ending with its stop row) and drawn in $work/shots/kept-session.png"
}

uninstall_package() {
  check_installer_version || return 1
  wine msiexec /x "$(winepath -w "$msi")" /qn /l*v "$(winepath -w "$logs/msiexec-uninstall.txt")"
  wineserver -w || true
  local dir
  dir=$(get install_dir)
  if [ -e "$dir" ]; then echo "still there: $dir"; find "$dir"; return 1; fi
  if find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Throttle *.lnk' | grep -q .; then
    echo "Start-menu shortcuts left behind"; return 1
  fi
  note "uninstalled: program folder and Start-menu shortcuts gone"
}

# ---------------------------------------------------------------------------------------------
# Logs of an earlier run would mislead: each run starts with none.
rm -rf "$logs"
mkdir -p "$logs"
: > "$work/note"
step "Prepare (packages, a fresh folder)" prepare
step "Build the test harness (transceiver, stalled port, modem shim)" build_harness
step "Virtual display (Xvfb)" start_display
export DISPLAY=":$(cat "$work/state/display")"
echo "       display $DISPLAY"
# The shim is in every Wine process of the test.
export LD_PRELOAD="$work/bin/pty-modem-shim.so"
# The windows ask for MS Sans Serif, then Liberation Sans; this Wine has no MS Sans Serif, so
# the windows get Liberation Sans. Drawn by Qt under Wine, Liberation Sans 1.07
# (fonts-liberation) loses its capital I ("P N" for "PIN") while 2.x (fonts-liberation2) draws
# every letter: Wine, which finds fonts through fontconfig, is shown only the second.
cat > "$work/state/fonts.conf" <<'XML'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><glob>/usr/share/fonts/truetype/liberation/*</glob></rejectfont></selectfont>
</fontconfig>
XML
export FONTCONFIG_FILE="$work/state/fonts.conf"
step "Fresh Wine prefix" make_prefix
step "COM5: simulated transceiver, COM1: a port that never takes a byte" start_devices
step "Install the package silently" install_package
step "pacecfg --self-test" self_test pacecfg
step "pacemon --self-test" self_test pacemon
step "pacecfg's output reaches a file and the console" check_output pacecfg
step "pacemon's output reaches a file and the console" check_output pacemon
step "Start pacecfg: window \"$setup_caption\"" start_program pacecfg "$setup_caption"
step "pacecfg finds the transceiver through the registry's port list" check_link pacecfg 08
step "pacecfg's window is painted" check_painted pacecfg
step "pacecfg: Help > About from the keyboard" check_menu_about pacecfg
step "pacecfg: a send goes out after the prompt and is kept in the record of sends" check_send_record
step "pacecfg: Sent to Throttles > Forget takes the throttle out of the record" check_forget
step "pacecfg: File > Save Setup As writes a setup file" check_save_setup
step "Close pacecfg" stop_program pacecfg "$setup_caption"
step "A setup file opens pacecfg by its file type" check_setup_file_opens
step "Start pacemon: window \"$test_caption\"" start_program pacemon "$test_caption"
step "pacemon finds the transceiver through the registry's port list" check_link pacemon 0a
step "pacemon's window is painted" check_painted pacemon
step "pacemon: Help > About from the keyboard" check_menu_about pacemon
step "pacemon: File > Keep Every Session from the keyboard" keep_sessions_from_menu
step "pacemon: Start, poll, telemetry in the bars" check_telemetry
step "Close pacemon" stop_program pacemon "$test_caption"
step "pacemon: the run kept in the sessions folder, and drawn" check_kept_session
step "Start pacemon --demo" start_program pacemon "$test_caption" --demo
step "pacemon --demo: Start, the bars follow the demo car, no port written" check_demo
step "Close pacemon --demo" stop_program pacemon "$test_caption"
step "pacecfg in German (LANG=de_DE.UTF-8): a translated menu and the configure prompt" check_german pacecfg "$setup_caption"
step "pacemon in German (LANG=de_DE.UTF-8): a translated menu" check_german pacemon "$test_caption"
step "pacemon ends cleanly with the Windows session" check_end_of_session
step "pacemon --plot --export: pictures of a recording" check_plot_export
step "Uninstall" uninstall_package
echo "smoke test passed"
