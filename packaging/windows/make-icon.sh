#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws a program's Windows icon (16, 24, 32, 48, 64 and 256 pixels in one .ico) with
# ImageMagick: a rounded tile with a speed dial; the setup program's tile is blue, the test
# program's green with two level bars.
#   make-icon.sh pacecfg|pacemon OUT.ico
set -eu
program=$1
out=$2
case "$program" in
  pacecfg) tile='#1f5fa8'; extra='' ;;
  pacemon) tile='#2e8b3e'; extra='fill #ffd23f rectangle 176,150 196,214 fill #ff6a3d rectangle 206,182 226,214' ;;
  *) echo "make-icon.sh: unknown program $program" >&2; exit 2 ;;
esac
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
convert -size 256x256 xc:none \
  -fill "$tile" -draw 'roundrectangle 8,8 247,247 40,40' \
  -fill none -stroke white -strokewidth 18 -draw 'arc 44,60 212,228 160,380' \
  -stroke '#ffd23f' -strokewidth 14 -draw 'line 128,144 186,92' \
  -stroke none -fill white -draw 'circle 128,144 128,160' \
  ${extra:+-draw "$extra"} \
  "$tmp/256.png"
for s in 16 24 32 48 64; do
  convert "$tmp/256.png" -resize ${s}x${s} "$tmp/$s.png"
done
convert "$tmp/16.png" "$tmp/24.png" "$tmp/32.png" "$tmp/48.png" "$tmp/64.png" "$tmp/256.png" "$out"
