#!/usr/bin/env bash
# Shows the test pattern full-screen and in a window under Xvfb, takes a
# screenshot of each and checks them. Usage: check-under-xvfb.sh [build dir] [shot dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
for mode in full window; do
  flag=""; [ "$mode" = window ] && flag="--window"
  xvfb-run -a -s "-screen 0 1600x1200x24" sh -c \
    "'$build/bin/showpicture' --seconds 4 $flag & sleep 2.5; import -window root '$shots/$mode.png'; wait"
  convert "$shots/$mode.png" "$shots/$mode.ppm"
  echo "== $mode"
  python3 "$here/check_screenshot.py" "$shots/$mode.ppm"
done
echo "screenshots in $shots"
