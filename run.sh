#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds if needed and starts pacecfg (or: ./run.sh pacemon); the
# options after it go to the program (./run.sh pacemon --demo).
set -euo pipefail
cd "$(dirname "$0")"

usage="usage: ./run.sh [pacecfg|pacemon] [OPTION...]"
program=pacecfg
case "${1:-}" in
  pacecfg|pacemon) program=$1; shift ;;
  ""|-*) ;;
  # Anything else names a program that is not here: refused before anything is built.
  *) printf "./run.sh: unknown program '%s'\n%s\n" "$1" "$usage" >&2; exit 2 ;;
esac
case "$program" in
  pacecfg) folder=setup ;;
  pacemon) folder=monitor ;;
esac

scripts/install-deps.sh run >&2
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DPACE_BUILD_TESTS=OFF >/dev/null
cmake --build build-run --target "$program" >&2
exec "build-run/$folder/$program" "$@"
