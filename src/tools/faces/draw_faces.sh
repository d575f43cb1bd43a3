#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the clock's two faces with ImageMagick at 32 x 32 and, for screens of two and
# three device pixels to the pixel, at 64 x 64 ("@2x") and 96 x 96 ("@3x"); run once,
# the PNGs are committed.
set -euo pipefail
cd "$(dirname "$0")"
for scale in 1 2 3; do
  suffix=$([ "$scale" -eq 1 ] && echo "" || echo "@${scale}x")
  size=$((32 * scale))
  # Drawn in the 32 x 32 plan's coordinates (pixel centres at whole numbers); the
  # transform scales the strokes too.
  plan="translate -0.5,-0.5 scale $scale,$scale translate 0.5,0.5"
  face=(-size "${size}x${size}" xc:none -stroke '#6b4b00' -strokewidth 1.2
        -fill '#ffd800' -draw "$plan circle 15.5,15.5 15.5,1"
        -stroke none -fill black -draw "$plan ellipse 10.5,11 2,3 0,360" -draw "$plan ellipse 20.5,11 2,3 0,360")
  convert "${face[@]}" -stroke '#7a0000' -strokewidth 1 -fill '#e00000' \
    -draw "$plan path 'M 8.5,18 Q 15.5,29 22.5,18 Z'" -strip "open_mouth${suffix}.png"
  convert "${face[@]}" -stroke black -strokewidth 1.6 -fill none \
    -draw "$plan path 'M 8.5,19 Q 15.5,26 22.5,19'" -strip "closed_smile${suffix}.png"
done
