#!/usr/bin/env bash
# with-xvfb.sh COMMAND...: runs COMMAND with DISPLAY set to a private Xvfb
# server (1280 x 1024, 24 bits) that is stopped afterwards. Xvfb picks a free
# display number itself, so several of these can run at once. Used by the
# end-to-end tests; they drive the programs with xdotool and take screenshots
# with ImageMagick's import.
set -u
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
display=$(timeout 20 head -n1 "$fifo")
rm -f "$fifo"
if [ -z "$display" ]; then
  echo "with-xvfb.sh: no X server could be started" >&2
  kill "$xvfb" 2>/dev/null
  exit 1
fi
DISPLAY=":${display}" "$@"
status=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
exit "$status"
