#!/usr/bin/env bash
# Sourced by the screenshot scripts: starts the built program (folder $1, default build) under Xvfb at
# VELORIN_SCALE times the size with fresh settings, and defines k (keys), c (click) and m (mouse move) in
# unscaled coordinates and odpovez (answer a box). Sets $suffix for the picture names.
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
c() { xdotool mousemove $(($1 * s)) $(($2 * s)); sleep 0.4; xdotool click "${3:-1}"; sleep 0.7; }
m() { xdotool mousemove $(($1 * s)) $(($2 * s)); sleep 0.7; }
# Answers the input box or dialog captioned $1 with $2, if given (without a window manager it must be given
# the focus).
odpovez() {
  local w
  w=$(xdotool search --sync --onlyvisible --name "^$1\$" | tail -1)
  xdotool windowfocus --sync "$w"; sleep 0.3
  if [ $# -gt 1 ]; then xdotool key ctrl+a; xdotool type "$2"; fi
  k Return
}
