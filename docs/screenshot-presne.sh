#!/usr/bin/env bash
# Makes docs/screenshot-presne.png: starts the built program under Xvfb, turns on "Přesně bez omezení", types
# a 4 x 4 matrix with a few long numbers, asks for its inverse, fits the result's columns to its exact values
# and photographs it beside the matrix with the settings menu open. With VELORIN_SCALE=2 the program runs at twice the size and the picture is
# named screenshot-presne-2x.png.
# Needs xvfb, xdotool and imagemagick. Usage: [VELORIN_SCALE=2] docs/screenshot-presne.sh [build folder]
set -euo pipefail
source docs/screenshot-start.sh
# "Nastavení" (opened by a click: the grid takes the keys for its cells), up to its last item, "Přesně bez
# omezení".
c 153 8; k Up Return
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
# "Okna", "Dlaždice vertikálně"; "Okna", "Přizpůsobit šířku sloupců" for the result; then the settings menu
# open over them.
c 270 8; k v
c 270 8; k p
c 153 8
m 999 679
import -window root "docs/screenshot-presne$suffix.png"
