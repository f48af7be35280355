#!/usr/bin/env bash
# with-xvfb.sh COMMAND...: runs COMMAND with DISPLAY set to a private Xvfb
# server (1280 x 1024, 24 bits) that is stopped afterwards. Xvfb picks a free
# display number itself, so several of these can run at once. Used by the
# end-to-end tests; they drive the programs with xdotool and take screenshots
# with ImageMagick's import.
#
# The server never resets (-noreset): by default an X server resets each time
# its last client leaves, and the tests' own short-lived clients (xdotool,
# import) leave often while the game is still starting; a game connecting
# during such a reset found no display. The command starts only once a
# client has been served, and a server that never serves is replaced by a
# fresh one.
set -u
log=$(mktemp)
xvfb=""
display=""
stop_server() {
  [ -n "$xvfb" ] || return 0
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=""
}
serves() { DISPLAY=":$1" xdotool getdisplaygeometry >/dev/null 2>&1; }
for attempt in 1 2 3; do
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>>"$log" &
  xvfb=$!
  display=$(timeout 20 head -n1 "$fifo")
  rm -f "$fifo"
  if [ -n "$display" ]; then
    for _ in $(seq 100); do
      serves "$display" && break 2
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.1
    done
  fi
  echo "with-xvfb.sh: X server ${display:+:$display }not serving (attempt $attempt)" >&2
  stop_server
  display=""
done
if [ -z "$display" ]; then
  echo "with-xvfb.sh: no X server could be started: $(cat "$log")" >&2
  rm -f "$log"
  exit 1
fi
DISPLAY=":${display}" "$@"
status=$?
# A server that went away under the command explains its failure.
if [ "$status" != 0 ] && ! serves "$display"; then
  echo "with-xvfb.sh: the X server :$display stopped serving: $(cat "$log")" >&2
fi
stop_server
rm -f "$log"
exit "$status"
