#!/usr/bin/env bash
# Makes docs/screenshot.png: starts the built program under Xvfb, opens a 3 x 3 matrix of random
# fractions and a random 3 x 4 system with its rank and determinant panel, and photographs the screen;
# then docs/screenshot-menu.png with the "Velorin" menu open. With VELORIN_SCALE=2 the program runs at
# twice the size and the pictures are named ...-2x.png.
# Needs xvfb, xdotool and imagemagick. Usage: [VELORIN_SCALE=2] docs/screenshot.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
program="$(realpath "${1:-build}")/velorin2"
s=${VELORIN_SCALE:-1}
suffix=""
[ "$s" = 1 ] || suffix="-${s}x"
if [ "${VELORIN_IN_XVFB:-}" != 1 ]; then
  VELORIN_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 $((1000 * s))x$((680 * s))x24" "$0" "$@"
fi
export QT_SCALE_FACTOR="$s"
export HOME="$(mktemp -d)"  # fresh settings
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$HOME"' EXIT
sleep 3
okno=$(xdotool search --name "^Velorin 2$" | head -1)
xdotool windowmove "$okno" 0 0 windowsize "$okno" $((1000 * s)) $((680 * s)) windowfocus "$okno"
sleep 1
k() { xdotool key --delay 120 "$@"; sleep 0.7; }
c() { xdotool mousemove $(($1 * s)) $(($2 * s)); sleep 0.4; xdotool click 1; sleep 0.7; }
m() { xdotool mousemove $(($1 * s)) $(($2 * s)); sleep 0.7; }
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
