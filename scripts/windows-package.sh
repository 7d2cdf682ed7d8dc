#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows package of pacecfg and pacemon on Debian 12 and proves it under Wine.
#
#   scripts/windows-package.sh [options]
#
#   --qt-modules DIR  folder with the Qt Serial Port and Qt Charts source tarballs and their
#                     SHA256SUMS (default: ../shared/third-party/qt-6.4.2 beside the checkout);
#                     Qt SVG's may lie there too, for when Debian's source cannot be fetched
#   --cache DIR       where Qt for MinGW-w64 is built once and kept
#                     (default: /var/cache/pace-windows; or $PACE_WINDOWS_CACHE)
#   --out DIR         where the programs are built and the installer is written
#                     (default: build-windows in the checkout)
#   --qt-only         build Qt for MinGW-w64 only
#   --no-smoke        build the installer, skip the smoke test under Wine
#   --smoke-only      run the smoke test on the installer built before
#   -j N              parallel jobs (default 2); every build runs under nice -n 19
#
# The first run builds Qt (qtbase, Qt Serial Port, Qt Charts, Qt SVG) for MinGW-w64 into the
# cache: 45 to 80 minutes on two cores. Later runs reuse each finished step.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
qt_version=6.4.2
qt_modules_dir=""
cache=${PACE_WINDOWS_CACHE:-/var/cache/pace-windows}
out="$here/build-windows"
mode=all
jobs=2

while [ $# -gt 0 ]; do
  case "$1" in
    --qt-modules) qt_modules_dir=$2; shift 2 ;;
    --cache) cache=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --qt-only) mode=qt; shift ;;
    --no-smoke) mode=package; shift ;;
    --smoke-only) mode=smoke; shift ;;
    -j) jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    -h|--help) sed -n '3,20p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "windows-package: unknown option $1 (try --help)" >&2; exit 2 ;;
  esac
done
if [ -z "$qt_modules_dir" ]; then
  qt_modules_dir="$here/../shared/third-party/qt-$qt_version"
fi
[ -d "$qt_modules_dir" ] && qt_modules_dir=$(cd "$qt_modules_dir" && pwd)

triple=x86_64-w64-mingw32
toolchain="$here/packaging/windows/mingw-w64-x86_64.cmake"
qt_prefix="$cache/qt-$qt_version-mingw"
qt_work="$cache/work"
logs="$cache/logs"
mkdir -p "$cache" "$qt_work" "$logs"
out_logs="$out/logs"

# ---------------------------------------------------------------------------------------------
# Steps: each prints its number and name, logs its output, and on failure says which step
# failed and why (the last lines of its log).
step_no=0
# shellcheck source=scripts/steps.sh
. "$here/scripts/steps.sh"
step() {  # step NAME LOGFILE COMMAND...
  run_step windows-package "$@"
}
fail() { echo "windows-package: $*" >&2; exit 1; }
niced() { nice -n 19 "$@"; }

# ---------------------------------------------------------------------------------------------
# Qt for MinGW-w64, built once into $qt_prefix.

# A deb-src entry beside Debian's own deb entry (same address, suites and key), added once.
ensure_deb_src() {
  local src=/etc/apt/sources.list.d/pace-windows-src.sources
  if grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ || grep -qs '^deb-src ' /etc/apt/sources.list; then
    if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
      echo "deb-src entry present and qt6-base source known"; return 0
    fi
  fi
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  local debian=/etc/apt/sources.list.d/debian.sources
  [ -f "$debian" ] || debian=$(grep -ls 'deb.debian.org/debian$' /etc/apt/sources.list.d/*.sources | head -n1)
  [ -n "$debian" ] && [ -f "$debian" ] || { echo "no Debian deb822 entry in /etc/apt/sources.list.d"; return 1; }
  # The first stanza whose address is the main archive, with Types set to deb-src.
  awk 'BEGIN{RS=""; ORS="\n\n"} /URIs:[^\n]*\/debian\n/ && !done {sub(/Types:[^\n]*/, "Types: deb-src"); print; done=1}' \
    "$debian" | $sudo tee "$src.new" >/dev/null
  grep -q '^Types: deb-src' "$src.new" || { echo "could not derive a deb-src entry from $debian"; return 1; }
  $sudo mv "$src.new" "$src"
  echo "added $src:"; cat "$src"
  $sudo apt-get update -q
}

fetch_qtbase() {
  local dir="$qt_work/qtbase-src"
  rm -rf "$dir.tmp"; mkdir -p "$dir.tmp"
  ( cd "$dir.tmp" && apt-get source -q "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)" ) ||
    ( cd "$dir.tmp" && apt-get source -q qt6-base )
  local tree
  tree=$(find "$dir.tmp" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
  [ -n "$tree" ] || { echo "apt-get source left no qt6-base-* folder"; return 1; }
  grep -q "set(QT_REPO_MODULE_VERSION \"$qt_version\")" "$tree/.cmake.conf" ||
    { echo "qtbase source is not $qt_version:"; cat "$tree/.cmake.conf"; return 1; }
  rm -rf "$dir"; mv "$tree" "$dir"; rm -rf "$dir.tmp"
}

# Qt SVG, for pacemon's SVG pictures: Debian's source package, or where the registry does not
# serve it, qtsvg-everywhere-src-$qt_version.tar.xz if the modules' SHA256SUMS lists it. With
# neither, no qtsvg-src folder is left and the package is built without Qt SVG.
fetch_qtsvg() {
  local dir="$qt_work/qtsvg-src" tree=""
  local tarball="qtsvg-everywhere-src-$qt_version.tar.xz"
  rm -rf "$dir" "$dir.tmp"; mkdir -p "$dir.tmp"
  if ensure_deb_src && ( cd "$dir.tmp" && apt-get source -q qt6-svg ); then
    tree=$(find "$dir.tmp" -mindepth 1 -maxdepth 1 -type d -name 'qt6-svg-*' | head -n1)
  else
    echo "apt-get source qt6-svg failed"
    rm -rf "$dir.tmp"; mkdir -p "$dir.tmp"
    if grep -qs " $tarball\$" "$qt_modules_dir/SHA256SUMS"; then
      ( cd "$qt_modules_dir" && grep " $tarball\$" SHA256SUMS | sha256sum -c - )
      tar -xJf "$qt_modules_dir/$tarball" -C "$dir.tmp"
      tree=$(find "$dir.tmp" -mindepth 1 -maxdepth 1 -type d | head -n1)
    else
      echo "and $qt_modules_dir/SHA256SUMS lists no $tarball"
    fi
  fi
  if [ -z "$tree" ]; then
    rm -rf "$dir.tmp"
    echo "no source of Qt SVG $qt_version: the package is built without it"
    return 0
  fi
  grep -q "set(QT_REPO_MODULE_VERSION \"$qt_version\")" "$tree/.cmake.conf" ||
    { echo "Qt SVG source is not $qt_version:"; cat "$tree/.cmake.conf"; return 1; }
  mv "$tree" "$dir"; rm -rf "$dir.tmp"
}

verify_modules() {
  [ -d "$qt_modules_dir" ] || { echo "no folder $qt_modules_dir (give --qt-modules DIR)"; return 1; }
  local f
  for f in qtserialport qtcharts; do
    grep -q " $f-everywhere-src-$qt_version.tar.xz\$" "$qt_modules_dir/SHA256SUMS" ||
      { echo "SHA256SUMS lists no $f-everywhere-src-$qt_version.tar.xz"; return 1; }
  done
  ( cd "$qt_modules_dir" && grep -E " qt(serialport|charts)-everywhere-src-$qt_version\.tar\.xz\$" SHA256SUMS | sha256sum -c - )
}

unpack_module() {  # unpack_module NAME
  local name=$1 dir="$qt_work/$1-src"
  rm -rf "$dir" "$dir.tmp"; mkdir -p "$dir.tmp"
  tar -xJf "$qt_modules_dir/$name-everywhere-src-$qt_version.tar.xz" -C "$dir.tmp"
  local top
  top=$(find "$dir.tmp" -mindepth 1 -maxdepth 1 -type d | head -n1)
  [ -n "$top" ] || { echo "empty tarball"; return 1; }
  mv "$top" "$dir"; rm -rf "$dir.tmp"
  # Our own fixes of the module, from packaging/windows/qt-patches/NAME-*.patch.
  local patch
  for patch in "$here/packaging/windows/qt-patches/$name"-*.patch; do
    [ -f "$patch" ] || continue
    echo "applying $(basename "$patch")"
    patch -d "$dir" -p1 --forward --batch < "$patch"
  done
}

# A module's stamp names its patches' checksum, so that a changed patch builds it again.
module_stamp() {
  local sum
  sum=$(cat "$here/packaging/windows/qt-patches/$1"-*.patch 2>/dev/null | sha256sum | cut -c1-12)
  echo "$cache/stamps/$1-$sum"
}

configure_qtbase() {
  local b="$qt_work/qtbase-build"
  rm -rf "$b"; mkdir -p "$b"
  niced cmake -S "$qt_work/qtbase-src" -B "$b" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF -DFEATURE_xml=OFF \
    -DFEATURE_opengl=ON \
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_textmarkdownreader=OFF
}

build_install() {  # build_install BUILD_DIR
  niced cmake --build "$1" --parallel "$jobs"
  niced cmake --install "$1"
}

configure_module() {  # configure_module NAME
  local b="$qt_work/$1-build"
  rm -rf "$b"; mkdir -p "$b"
  # The cached Qt remembers the toolchain file of the checkout that built it, which may be gone:
  # name this checkout's.
  niced "$qt_prefix/bin/qt-cmake" -S "$qt_work/$1-src" -B "$b" -G Ninja \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
}

build_qt() {
  exec 9>"$cache/.lock"
  flock -n 9 || { echo "windows-package: another run holds $cache/.lock; waiting"; flock 9; }
  local stamps="$cache/stamps"; mkdir -p "$stamps"
  local m complete=1
  for m in qtserialport qtcharts qtsvg; do [ -f "$(module_stamp "$m")" ] || complete=0; done
  if [ -f "$stamps/qtbase" ] && [ "$complete" = 1 ]; then
    skip_step "Qt $qt_version for MinGW-w64" "built before in $qt_prefix"
    return
  fi
  step "Debian packages for the cross build" "$logs/packages.log" \
    "$here/scripts/need-packages.sh" dpkg-dev g++-mingw-w64-x86-64-posix cmake ninja-build \
      qt6-base-dev-tools xz-utils patch
  step "Checksums of the Qt module sources in $qt_modules_dir" "$logs/verify.log" verify_modules
  if [ -f "$stamps/qtbase-src" ]; then skip_step "qtbase source" "fetched before"; else
    step "deb-src entry for Debian's source packages" "$logs/deb-src.log" ensure_deb_src
    step "qtbase source (apt-get source qt6-base)" "$logs/qtbase-fetch.log" fetch_qtbase
    touch "$stamps/qtbase-src"
  fi
  if [ -f "$stamps/qtbase" ]; then skip_step "qtbase" "built before"; else
    if [ -f "$stamps/qtbase-configured" ]; then skip_step "Configure qtbase" "configured before"; else
      step "Configure qtbase for $triple" "$logs/qtbase-configure.log" configure_qtbase
      touch "$stamps/qtbase-configured"
    fi
    step "Build qtbase (long: ~35-60 min on two cores)" "$logs/qtbase-build.log" \
      build_install "$qt_work/qtbase-build"
    touch "$stamps/qtbase"
  fi
  for m in qtserialport qtcharts; do
    if [ -f "$(module_stamp "$m")" ]; then skip_step "$m" "built before"; continue; fi
    step "Unpack $m (and apply our patches)" "$logs/$m-unpack.log" unpack_module "$m"
    step "Configure $m" "$logs/$m-configure.log" configure_module "$m"
    step "Build $m" "$logs/$m-build.log" build_install "$qt_work/$m-build"
    touch "$(module_stamp "$m")"
  done
  # Qt SVG came later than the others: a cache built before gains it alone.
  if [ -f "$(module_stamp qtsvg)" ]; then skip_step "qtsvg" "built before"; return; fi
  step "Qt SVG source (apt-get source qt6-svg)" "$logs/qtsvg-fetch.log" fetch_qtsvg
  if [ ! -d "$qt_work/qtsvg-src" ]; then
    skip_step "Build Qt SVG" "no source to be had (see $logs/qtsvg-fetch.log): pacemon writes PNG pictures only"
    return
  fi
  step "Configure qtsvg" "$logs/qtsvg-configure.log" configure_module qtsvg
  step "Build qtsvg" "$logs/qtsvg-build.log" build_install "$qt_work/qtsvg-build"
  touch "$(module_stamp qtsvg)"
}

# ---------------------------------------------------------------------------------------------
# The programs, their deployment and the installer.

identity="$out/build/identity/identity.sh"
stage="$out/stage"
close_window="$out/build/packaging/windows/close-window.exe"

# The installer's file name carries the package's version, which is the identity's
# (cmake/Identity.cmake) as configured into the build folder.
installer_path() {
  [ -f "$identity" ] || fail "no $identity: configure the programs first (run without --smoke-only)"
  local version
  # shellcheck source=/dev/null
  version=$(. "$identity" && echo "$pace_version")
  [ -n "$version" ] || fail "$identity gives no version"
  echo "$out/pace-$version-windows-x64.msi"
}

# The program folder is the install prefix: programs, DLLs and LICENSE.txt at its top.
configure_programs() {
  niced "$qt_prefix/bin/qt-cmake" -S "$here" -B "$out/build" -G Ninja \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DPACE_BUILD_TESTS=OFF -DCMAKE_INSTALL_BINDIR=. \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
}

build_programs() {
  niced cmake --build "$out/build" --parallel "$jobs" --target pacecfg pacemon close-window
  local p
  for p in pacecfg pacemon; do
    local exe
    exe=$(find "$out/build" -name "$p.exe" -type f | head -n1)
    [ -n "$exe" ] || { echo "no $p.exe was built"; return 1; }
    # A Windows GUI program: subsystem 2 in the PE header.
    local subsystem
    subsystem=$("$triple-objdump" -p "$exe" | sed -n 's/^Subsystem[[:space:]]*//p')
    echo "$p.exe: subsystem $subsystem"
    case "$subsystem" in
      00000002*) ;;
      *) echo "$p.exe is not a Windows GUI program"; return 1 ;;
    esac
  done
}

# The install step puts the programs, their plugins and every DLL they load from the MinGW and
# Qt folders in the stage (packaging/windows/CMakeLists.txt).
deploy() {
  rm -rf "$stage"
  niced cmake --install "$out/build" --prefix "$stage"
  # Release builds: the symbols stay in the build folder.
  find "$stage" -type f \( -name '*.exe' -o -name '*.dll' \) -exec "$triple-strip" --strip-unneeded {} +
  echo "stage: $(du -sh "$stage" | cut -f1) in $(find "$stage" -type f | wc -l) files"
  find "$stage" -type f | sed "s#^$stage/##" | sort
}

make_installer() {
  local w="$out/wix"
  rm -rf "$w"; mkdir -p "$w"
  cp "$out/build/identity/pace.wxs" "$w/"
  ln -s "$stage" "$w/stage"
  # wixl wants paths relative to where it runs.
  ( cd "$w" && find stage/ -type f | sort |
      wixl-heat -p stage/ --component-group ProgramFiles --var var.SourceDir \
                --directory-ref INSTALLDIR --win64 > files.wxs )
  ( cd "$w" && wixl -a x64 -D SourceDir=stage -D Win64=yes \
                -o installer.msi pace.wxs files.wxs )
  local msi
  msi=$(installer_path)
  mv "$w/installer.msi" "$msi"
  echo "installer: $msi ($(du -h "$msi" | cut -f1))"
}

build_package() {
  mkdir -p "$out_logs"
  step "Debian packages for the installer" "$out_logs/packages.log" \
    "$here/scripts/need-packages.sh" wixl msitools imagemagick librsvg2-bin binutils-mingw-w64-x86-64 \
      qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  step "Configure pacecfg and pacemon for $triple" "$out_logs/configure.log" configure_programs
  step "Build pacecfg.exe and pacemon.exe (Windows GUI programs)" "$out_logs/build.log" build_programs
  step "Deploy the Qt and MinGW libraries and plugins" "$out_logs/deploy.log" deploy
  step "Make the installer (wixl)" "$out_logs/installer.log" make_installer
  echo "windows-package: $(installer_path)"
}

# ---------------------------------------------------------------------------------------------
echo "windows-package: cache $cache, logs in $logs"
case "$mode" in
  qt) build_qt ;;
  package) build_qt; build_package ;;
  smoke) ;;
  all) build_qt; build_package ;;
esac
if [ "$mode" = smoke ] || [ "$mode" = all ]; then
  msi=$(installer_path)
  [ -f "$msi" ] || fail "no installer at $msi: run without --smoke-only first"
  [ -f "$close_window" ] || fail "no $close_window: run without --smoke-only first"
  mkdir -p "$out_logs"
  step_no_before=$step_no
  # The smoke test numbers and logs its own steps; a failure names the step and its log.
  "$here/packaging/windows/smoke/smoke-test.sh" --msi "$msi" --work "$out/smoke" \
    --source "$here" --identity "$identity" --close-window "$close_window" --step-base "$step_no_before" ||
    fail "the smoke test under Wine failed (logs in $out/smoke/logs)"
fi
