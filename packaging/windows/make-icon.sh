#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a program's Windows icon from the drawing its Linux package uses: the SVG rendered by
# rsvg-convert at 16, 24, 32, 48, 64 and 256 pixels, put into one .ico by ImageMagick.
#   make-icon.sh SVG OUT.ico
set -eu
svg=$1
out=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
pngs=""
for s in 16 24 32 48 64 256; do
  rsvg-convert -w "$s" -h "$s" -o "$tmp/$s.png" "$svg"
  pngs="$pngs $tmp/$s.png"
done
# shellcheck disable=SC2086 # one argument a size
convert $pngs "$out"
