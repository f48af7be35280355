#!/usr/bin/env bash
# with-xvfb.sh COMMAND...: runs COMMAND with DISPLAY set to a private Xvfb
# server (1280 x 1024, 24 bits) that is stopped afterwards. Used by the
# end-to-end tests; they drive the programs with xdotool and take screenshots
# with ImageMagick's import.
set -u
for display in $(seq 90 140); do
  [ -e "/tmp/.X${display}-lock" ] && continue
  Xvfb ":${display}" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display}" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$xvfb" 2>/dev/null; then
    DISPLAY=":${display}" "$@"
    status=$?
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    exit "$status"
  fi
done
echo "with-xvfb.sh: no X server could be started" >&2
exit 1
