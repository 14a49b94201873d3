#!/usr/bin/env bash
# Makes docs/screenshot-presne.png: starts the built program under Xvfb, turns on "Přesně bez omezení", types
# a 4 x 4 matrix with a few long numbers, asks for its inverse and photographs the exact result beside it
# with the settings menu open. With VELORIN_SCALE=2 the program runs at twice the size and the picture is
# named screenshot-presne-2x.png.
# Needs xvfb, xdotool and imagemagick. Usage: [VELORIN_SCALE=2] docs/screenshot-presne.sh [build folder]
set -euo pipefail
source docs/screenshot-start.sh
# "Nastavení", up to its last item, "Přesně bez omezení".
k alt+e Up Return
# "Soubor", "Nová", "Velorin", 4 x 4.
k alt+s n v
odpovez "Počet řádků" 4
odpovez "Počet sloupců" 4
for v in 7 123456789012 1/3 2  0 5 -9876543210 1  4 1/7 3 100000000001  2 8 6 -5; do
  xdotool type -- "$v"; k Tab
done
# "Velorin", "Inverzní velorin" (the menu opened by a click: the grid takes the keys for its cells), OK.
c 87 8; k i
w=$(xdotool search --sync --onlyvisible --name "^Inverzní velorin\$" | tail -1)
xdotool windowfocus --sync "$w"; sleep 0.3
k Return
sleep 1
# "Okna", "Dlaždice vertikálně"; then the settings menu open over them.
k alt+o v
k alt+e
m 999 679
import -window root "docs/screenshot-presne$suffix.png"
