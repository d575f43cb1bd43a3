#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the application icon's PNGs with rsvg-convert (librsvg2-bin); run after
# changing a drawing, the PNGs are committed. 16 and 24 pixels have drawings of their
# own, made for that grid; the others scale the main one, whose straight edges fall on
# whole pixels at 32, 64, 128 and 256.
set -euo pipefail
cd "$(dirname "$0")"
rsvg-convert -w 16 -h 16 small-16.svg -o 16.png
rsvg-convert -w 24 -h 24 small-24.svg -o 24.png
for size in 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" org.verimund.Verimund.svg -o "$size.png"
done
