#!/usr/bin/env bash
# Runs the real kvrn under a virtual X server (not part of CTest: it needs
# Xvfb and xdotool). Checks that the program opens its window, shows the
# display failure after the start and the splash, stays idle meanwhile, and
# exits with code 0 once the box is answered, leaving no process behind.
#   tests/app/xvfb_startup_check.sh [build-dir]
# Run it under xvfb-run:  xvfb-run -a -s "-screen 0 1280x1024x24" tests/app/xvfb_startup_check.sh
set -u
build=${1:-build}
"$build/bin/kvrn" &
pid=$!
sleep 4
cpu=$(awk '{print $14 + $15}' "/proc/$pid/stat")
xwininfo -root -tree | grep -q '"Corvanna"' || { echo "FAIL: no Corvanna window"; kill "$pid"; exit 1; }
sleep 3
# The box is a window of its own, titled with the application's name.
box=$(xwininfo -root -tree | awk '/"Tallowmere"/ {print $1; exit}')
[ -n "$box" ] || { echo "FAIL: no message box"; kill "$pid"; exit 1; }
xdotool windowfocus --sync "$box" key Return
for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 0.3; done
if kill -0 "$pid" 2>/dev/null; then echo "FAIL: still running after the box"; kill "$pid"; exit 1; fi
wait "$pid"; code=$?
echo "exit code $code, $cpu clock ticks of CPU in the first 4 s"
[ "$code" -eq 0 ] && [ "$cpu" -lt 100 ] && echo PASS
