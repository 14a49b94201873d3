#!/usr/bin/env bash
# Makes docs/screenshot.png: starts the built program under Xvfb, opens a 3 x 3 matrix of random
# fractions and a random 3 x 4 system with its rank and determinant panel, and photographs the screen;
# then docs/screenshot-menu.png with the "Velorin" menu open. With VELORIN_SCALE=2 the program runs at
# twice the size and the pictures are named ...-2x.png.
# Needs xvfb, xdotool and imagemagick. Usage: [VELORIN_SCALE=2] docs/screenshot.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
source docs/screenshot-start.sh
# A: a new 3 x 3 matrix (Ctrl+N, the proposed 3 and 3), filled with random fractions.
k ctrl+n; k Return; k Return
c 87 8; m 140 141; m 330 141; c 337 185; k Return
# B: a new system from the arrow of the New button, a random whole-number system, the panel.
c 43 33; c 85 78; k Return
c 317 33; c 360 56; k Return
c 349 33
# B beside A.
m 300 90; xdotool mousedown 1; sleep 0.3
m 500 80; m 620 70; xdotool mouseup 1
m 999 679
sleep 1
import -window root "docs/screenshot$suffix.png"
# The "Velorin" menu, open.
c 87 8
m 140 141
sleep 1
import -window root "docs/screenshot-menu$suffix.png"
