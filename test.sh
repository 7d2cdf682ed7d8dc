#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test:
#   0. every C and C++ file formatted as .clang-format says (scripts/check-format.sh);
#   1. a short, fixed run of each libFuzzer target on its seed corpus (clang);
#   2. all tests built with AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. the normal build and all tests;
#   4. the Debian package, made by CPack from a release build and checked (scripts/check-package.sh);
#   5. the core and its tests built for Windows and run under Wine (scripts/windows-tests.sh).
# fuzz/README.md tells how to fuzz for long.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh test
jobs=$(nproc)

echo "== format: clang-format --dry-run --Werror on every C and C++ file"
scripts/check-format.sh

for preset in fuzz asan default; do
  echo "== $preset: configure, build, test"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  ctest --preset "$preset" -j"$jobs"
done

echo "== package: configure, build, make the Debian package, check it"
cmake --preset package >/dev/null
cmake --build --preset package -j"$jobs"
(cd build-package && cpack -G DEB)
scripts/check-package.sh build-package

echo "== windows: configure, build, test under Wine"
scripts/windows-tests.sh "$jobs"
