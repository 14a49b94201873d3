#!/usr/bin/env bash
# Makes docs/screenshot-panel.png and docs/screenshot-fit.png: starts the built program under Xvfb, opens
# a 1 x 3 matrix of random complex numbers with its rank and determinant panel and photographs the screen;
# then opens a 3 x 3 matrix of random fractions, computes its inverse, fits the inverse's columns to their
# texts from the grid's pop-up and photographs the screen again. With VELORIN_SCALE=2 the program runs at
# twice the size and the pictures are named ...-2x.png.
# Needs xvfb, xdotool and imagemagick. Usage: [VELORIN_SCALE=2] docs/screenshot-okna.sh [build folder]
set -euo pipefail
source docs/screenshot-start.sh
nova() { xdotool windowfocus --sync "$okno"; sleep 0.3; k ctrl+n; odpovez "Počet řádků" "$1"; odpovez "Počet sloupců" "$2"; }
# A: 1 x 3, random complex numbers up to 100, the panel.
nova 1 3
c 291 33; c 420 122; odpovez "Maximum" 100
c 349 33
m 999 679
import -window root "docs/screenshot-panel$suffix.png"
# B: 3 x 3 of random fractions; its inverse C; the columns of C fitted from the grid's pop-up.
nova 3 3
c 291 33; c 420 78; odpovez "Maximum" 10
c 399 33; odpovez "Inverzní velorin"
c 200 230 3; c 300 240
m 999 679
import -window root "docs/screenshot-fit$suffix.png"
