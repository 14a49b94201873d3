#!/usr/bin/env bash
# Makes docs/screenshot-postup.png: starts the built program under Xvfb, types a system of 4 equations in
# 4 unknowns, asks for its identity form with "Zobrazit postup" on and photographs the step window beside
# the result with a step in focus. With VELORIN_SCALE=2 the program runs at twice the size and the picture
# is named screenshot-postup-2x.png.
# Needs xvfb, xdotool and imagemagick. Usage: [VELORIN_SCALE=2] docs/screenshot-postup.sh [build folder]
set -euo pipefail
source docs/screenshot-start.sh
# "Soubor", "Nová", "Soustava" with 4 unknowns.
k alt+s n s
odpovez "Počet neznámých" 4
# Row by row; Tab moves to the next cell and on to the next row.
for v in 0 2 1 -1 3  1 1/2 0 2 1  2 3 -1 0 -2  1 0 3 1 5/3; do
  xdotool type -- "$v"; k Tab
done
# "Velorin", "Jednotková velorin" (the menu opened by a click: the grid takes the keys for its cells);
# in the dialog "Zobrazit postup" and OK.
c 87 8; k j
w=$(xdotool search --sync --onlyvisible --name "^Jednotková velorin\$" | tail -1)
xdotool windowfocus --sync "$w"; sleep 0.3
k alt+p Return
sleep 1
# Down to the fourth step.
k Down Down Down Down
m 999 679
import -window root "docs/screenshot-postup$suffix.png"
