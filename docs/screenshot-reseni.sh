#!/usr/bin/env bash
# Makes docs/screenshot-reseni.png: starts the built program under Xvfb, types a system of 3 equations in
# 4 unknowns of rank 2 (made as a system of 4 and its last row removed, so that it stays a system), asks
# for its solution set and photographs it beside the matrix. With VELORIN_SCALE=2 the program runs at
# twice the size and the picture is named screenshot-reseni-2x.png.
# Needs xvfb, xdotool and imagemagick. Usage: [VELORIN_SCALE=2] docs/screenshot-reseni.sh [build folder]
set -euo pipefail
source docs/screenshot-start.sh
# "Soubor", "Nová", "Soustava" with 4 unknowns.
k alt+s n s
odpovez "Počet neznámých" 4
# Row by row; Tab moves to the next cell and on to the next row.
for v in 2 4 0 1 5  0 0 3 2 1  2 4 3 3 6; do
  xdotool type "$v"; k Tab
done
# The current cell is in the last row now: "Velorin", "Řádky", "Odebrat"; then "Velorin", "Řešení soustavy"
# (the menu opened by a click: the grid takes the keys for its cells).
c 87 8; k d d
c 87 8; k o
m 999 679
import -window root "docs/screenshot-reseni$suffix.png"
