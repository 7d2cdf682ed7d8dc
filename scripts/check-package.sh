#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that `cpack -G DEB` made in a build folder, as a packager would:
#   - its control fields (version, the font and the Qt libraries among the dependencies);
#   - it holds exactly the files that `cmake --install` installs;
#   - the desktop entries pass desktop-file-validate, and their programs and icons are there;
#   - the AppStream files pass `appstreamcli validate --no-net`, and name their desktop entry;
#   - the MIME types it installs are read by update-mime-database, and each type a desktop
#     entry opens is one the package or the system knows;
#   - the PNG icons have the size of their folder;
#   - the programs from the unpacked package start and print their version.
# Every fault found is printed; the script exits non-zero if there is any.
# Usage: scripts/check-package.sh [BUILD_FOLDER]   (default: build-package)
set -euo pipefail

build=${1:-build-package}
package_name=pace-throttle-tools
# The programs' identity as CMake configured it (cmake/Identity.cmake).
# shellcheck source=/dev/null
. "$build/identity/identity.sh"
declare -A window_version=([pacecfg]=$pacecfg_window_version [pacemon]=$pacemon_window_version)
declare -A desktop_id=([pacecfg]=$pacecfg_desktop_id [pacemon]=$pacemon_desktop_id)
declare -A application_name=([pacecfg]=$pacecfg_application_name [pacemon]=$pacemon_application_name)

faults=0
fault() {
  echo "check-package: $*" >&2
  faults=$((faults + 1))
}

version=$pace_version
deb="$build/${package_name}_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
  echo "check-package: no package $deb (run cpack -G DEB in $build)" >&2
  exit 1
fi
echo "Checking $deb ($(stat -c %s "$deb") bytes)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root="$scratch/package"
dpkg-deb -x "$deb" "$root"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$package_name" ] || fault "Package is '$(field Package)', not $package_name"
[ "$(field Version)" = "$version" ] || fault "Version is '$(field Version)', not $version"
depends=$(field Depends)
for needed in fonts-liberation qt6-translations-l10n libqt6widgets6 libqt6serialport6 libqt6charts6; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fault "Depends lacks $needed: $depends"
done
[ -f "$root/usr/share/doc/$package_name/copyright" ] ||
  fault "no /usr/share/doc/$package_name/copyright"

# The package's files against a DESTDIR install under the package's prefix.
DESTDIR="$scratch/install" cmake --install "$build" --prefix /usr >/dev/null
(cd "$scratch/install" && find . ! -type d | sort) >"$scratch/installed"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$scratch/packaged"
if ! diff -u --label "cmake --install" --label "dpkg-deb -c" \
       "$scratch/installed" "$scratch/packaged" >"$scratch/file-diff"; then
  fault "the package's files differ from what cmake --install installs:"
  cat "$scratch/file-diff" >&2
fi

# Desktop entries.
desktop_files=("$root"/usr/share/applications/*.desktop)
[ -e "${desktop_files[0]}" ] || fault "no desktop entry in /usr/share/applications"
for entry in "${desktop_files[@]}"; do
  [ -e "$entry" ] || continue
  name=${entry#"$root"}
  # Errors and warnings are faults; hints are shown.
  echo "desktop-file-validate $name"
  if ! output=$(desktop-file-validate "$entry" 2>&1) || grep -Eq ': (error|warning): ' <<<"$output"; then
    fault "desktop-file-validate $name:"
  fi
  [ -z "$output" ] || echo "$output" >&2
  exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [ -x "$root/usr/bin/$exec_program" ] || fault "$name starts '$exec_program', not in /usr/bin"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
    fault "$name names icon '$icon', which has no scalable icon"
  [ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] ||
    fault "$name names icon '$icon', which has no 48x48 icon"
done

# AppStream metadata.
metainfo_files=("$root"/usr/share/metainfo/*.metainfo.xml)
[ -e "${metainfo_files[0]}" ] || fault "no AppStream file in /usr/share/metainfo"
for metainfo in "${metainfo_files[@]}"; do
  [ -e "$metainfo" ] || continue
  name=${metainfo#"$root"}
  echo "appstreamcli validate --no-net $name"
  appstreamcli validate --no-net --explain "$metainfo" || fault "appstreamcli validate $name failed"
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  [ -f "$root/usr/share/applications/$launchable" ] ||
    fault "$name launches '$launchable', which is not in /usr/share/applications"
  grep -q "<release version=\"$version\"" "$metainfo" || fault "$name has no release $version"
done

# MIME types: the package's own, read as the system will read them, and the file names each
# claims.
mime_packages=("$root"/usr/share/mime/packages/*.xml)
if [ -e "${mime_packages[0]}" ]; then
  mime_db="$scratch/mime"
  mkdir -p "$mime_db/packages"
  cp "${mime_packages[@]}" "$mime_db/packages/"
  if ! output=$(XDG_DATA_HOME="$scratch" update-mime-database "$mime_db" 2>&1) || [ -n "$output" ]; then
    fault "update-mime-database does not read the package's MIME types: $output"
  fi
  for xml in "${mime_packages[@]}"; do
    while IFS=' ' read -r type pattern; do
      grep -qxF "$type:$pattern" "$mime_db/globs" ||
        fault "${xml#"$root"}: '$pattern' is not a file name of $type once installed"
    done < <(sed -n 's:.*<mime-type type="\([^"]*\)".*:\1:p; s:.*<glob pattern="\([^"]*\)".*:\1:p' "$xml" |
               awk '/\// { type = $0; next } { print type, $0 }')
  done
fi
for entry in "${desktop_files[@]}"; do
  [ -e "$entry" ] || continue
  for type in $(sed -n 's/^MimeType=//p' "$entry" | tr ';' ' '); do
    grep -q "^$type:" "${mime_db:-/nonexistent}/globs" 2>/dev/null ||
      [ -f "/usr/share/mime/$type.xml" ] ||
      fault "${entry#"$root"} opens $type, a type neither the package nor the system knows"
  done
done

# Bitmap icons: each the size its folder says.
while IFS= read -r png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  described=$(file -b "$png")
  [[ "$described" == "PNG image data, ${size/x/ x }, "* ]] ||
    fault "${png#"$root"} is not a ${size} PNG: $described"
done < <(find "$root/usr/share/icons" -name '*.png')

# The programs from the package start and print their version.
for program in "${!window_version[@]}"; do
  expected="$program $version (window ${window_version[$program]})"
  if ! actual=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/$program" --version 2>&1); then
    fault "$program --version failed: $actual"
  elif [ "$actual" != "$expected" ]; then
    fault "$program --version printed '$actual', not '$expected'"
  fi
  [ -f "$root/usr/share/man/man1/$program.1.gz" ] || fault "no manual page for $program"
  entry="$root/usr/share/applications/${desktop_id[$program]}.desktop"
  [ -f "$entry" ] || fault "no desktop entry ${desktop_id[$program]}.desktop for $program"
  [ "$(sed -n 's/^StartupWMClass=//p' "$entry" 2>/dev/null)" = "${application_name[$program]}" ] ||
    fault "${desktop_id[$program]}.desktop is not tied to the window class '${application_name[$program]}'"
done

if [ "$faults" -ne 0 ]; then
  echo "check-package: $faults fault(s) in $deb" >&2
  exit 1
fi
echo "Package check passed: $deb"
