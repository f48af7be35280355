#!/usr/bin/env bash
# The installed-style program on a virtual display: it opens "Corvanna
# Utility", a screenshot is taken (roomsave-smoke.png in the working folder),
# and Cancel (Alt+C) closes it with status 0 and the profile untouched.
# Run on a virtual display (tests/e2e/with-xvfb.sh); exits 77 (skipped) without a display or the X tools.
set -u
program=$1
[ -n "${DISPLAY:-}" ] || { echo "no display"; exit 77; }
command -v xdotool >/dev/null && command -v import >/dev/null || { echo "xdotool/import missing"; exit 77; }

home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
mkdir -p "$home/Brindlewick"
printf '[Settings]\nTree Density=70\nAnimals=1\n' > "$home/Brindlewick/Tallowmere.ini"
before=$(cat "$home/Brindlewick/Tallowmere.ini")

XDG_CONFIG_HOME=$home "$program" & pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Corvanna Utility$' | head -1)
[ -n "$window" ] || { echo "the dialog did not appear"; exit 1; }
sleep 0.5
import -window root roomsave-smoke.png || { echo "no screenshot"; exit 1; }
xdotool windowfocus --sync "$window" key alt+c
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "Cancel did not close the dialog"; exit 1; fi
wait "$pid"; status=$?
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }
[ "$(cat "$home/Brindlewick/Tallowmere.ini")" = "$before" ] || { echo "Cancel changed the profile"; exit 1; }
echo "dialog opened, shot taken, closed with Cancel"
