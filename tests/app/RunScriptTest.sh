#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run.sh refuses a program name it does not know, with its usage line and status 2, before it
# installs or builds anything; a known name and plain options go on to the installer.
# Usage: RunScriptTest.sh SOURCE_DIR
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts"
cp "$1/run.sh" "$work/run.sh"
# Stands in for the installer: reaching it means that run.sh went on to install and build.
cat >"$work/scripts/install-deps.sh" <<STUB
#!/bin/sh
touch "$work/reached"
exit 1
STUB
chmod +x "$work/run.sh" "$work/scripts/install-deps.sh"

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

for name in pacmon pacecfgg PaceMon setup ./pacemon; do
  rm -f "$work/reached"
  errors=$("$work/run.sh" "$name" --demo 2>&1 >/dev/null)
  status=$?
  [ "$status" = 2 ] || fail "$name: exit status $status, 2 expected"
  grep -qF "unknown program '$name'" <<<"$errors" || fail "$name: the name is not reported: $errors"
  grep -qF 'usage: ./run.sh [pacecfg|pacemon] [OPTION...]' <<<"$errors" ||
    fail "$name: no usage line: $errors"
  [ ! -e "$work/reached" ] || fail "$name: went on to install and build"
done

for args in "" "--demo" "pacemon" "pacecfg --demo" "-- pacmon"; do
  rm -f "$work/reached"
  # shellcheck disable=SC2086 # the words are the arguments
  "$work/run.sh" $args >/dev/null 2>&1
  [ -e "$work/reached" ] || fail "'$args': refused before the installer"
done
exit "$failed"
