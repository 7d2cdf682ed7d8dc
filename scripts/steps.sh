# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Numbered steps with a log each, for scripts/windows-package.sh and the Windows smoke test
# (sourced by both). The caller keeps the count in step_no.
#   run_step WHO NAME LOG COMMAND...
# runs COMMAND in a subshell with errexit, its output in LOG, and prints "[n] NAME ... done"
# with the time it took. On failure it names the step, shows the end of LOG and exits 1.
run_step() {
  local who=$1 name=$2 log=$3; shift 3
  step_no=$((step_no + 1))
  local t0=$SECONDS rc=0
  printf '[%2d] %s ... ' "$step_no" "$name"
  mkdir -p "$(dirname "$log")"
  # A subshell outside any condition, so that errexit holds inside the step's functions.
  set +e
  ( set -e; "$@" ) >"$log" 2>&1
  rc=$?
  set -e
  if [ "$rc" -eq 0 ]; then
    printf 'done (%ds)\n' $((SECONDS - t0))
    return 0
  fi
  printf 'FAILED (exit %d after %ds)\n' "$rc" $((SECONDS - t0))
  echo "$who: step $step_no \"$name\" failed. Last lines of $log:" >&2
  tail -n 25 "$log" | sed 's/^/    /' >&2
  exit 1
}

# A step with nothing to do: counted and named, with the reason.
#   skip_step NAME REASON
skip_step() {
  step_no=$((step_no + 1))
  printf '[%2d] %s ... skipped (%s)\n' "$step_no" "$1" "$2"
}
