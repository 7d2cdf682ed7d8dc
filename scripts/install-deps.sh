#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the tests and the programs need, if any is missing.
# Usage: scripts/install-deps.sh [run|test]
set -euo pipefail

packages=(cmake ninja-build pkg-config g++ qt6-base-dev libxcb1-dev libfontconfig-dev libqt6opengl6-dev qt6-serialport-dev qt6-charts-dev qt6-svg-dev fonts-liberation)
# The catalogues of the programs' texts (lupdate, lrelease and their CMake functions), and Qt's
# own catalogues, which the programs load for the toolkit's texts.
packages+=(qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
if [ "${1:-test}" = test ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang clang-format libclang-rt-14-dev locales)
  # The Windows stage: the MinGW-w64 cross compiler, GoogleTest's sources to build it with,
  # and Wine to run the tests, without a display.
  packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64)
  # The visible screen of the frame benchmark: a virtual X server and a window manager.
  packages+=(xvfb openbox)
fi
# The manual pages and icons that the build makes; the tools that make and check the package.
packages+=(help2man librsvg2-bin)
if [ "${1:-test}" = test ]; then
  packages+=(dpkg-dev file desktop-file-utils appstream shared-mime-info)
fi

exec "$(dirname "$0")/need-packages.sh" "${packages[@]}"
