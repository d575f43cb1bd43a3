#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of the real program: the optimised build under Xvfb on a
# fresh copy of the shipped data file, driven with xdotool, captured with ImageMagick.
# Writes docs/converter.png and docs/loan.png.
# Usage: scripts/screenshots.sh [X display number, default 97]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target verimund shipped_data_file

display=":${1:-97}"
work=$(mktemp -d)
xvfb=""
program=""
cleanup() {
  [ -z "$program" ] || kill "$program" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
mkdir -m 700 "$work/runtime"
cp build/release/share/Vrmd98.vrm "$work/"
export DISPLAY=$display XDG_RUNTIME_DIR=$work/runtime LANG=en_US.UTF-8
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
build/release/bin/verimund --data-file "$work/Vrmd98.vrm" &
program=$!
window=$(xdotool search --sync --name '^Verimund 98$' | head -1)

# Points in the main window's client area, in pixels (15 twips each); the toolbar is
# the top 86 pixels, and child windows start below it.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
typed() { xdotool type --delay 30 "$1"; sleep 0.2; }
shoot() {
  xdotool mousemove --window "$window" 630 470
  sleep 0.5
  import -window "$window" -strip "docs/$1"
}

click 50 55    # Command1: the first category of group 1, Length
click 190 119  # Conversn(0), beside the base unit
typed 1.5
shoot converter.png

click 556 434  # the converter's Close
click 270 34   # Command16: Loan; the amount box has the focus
typed 20000
click 388 222  # R: the interest rate
typed 5.5
click 388 255  # Y: the years
typed 15
click 320 313  # &Calculate
shoot loan.png
echo "wrote docs/converter.png and docs/loan.png"
