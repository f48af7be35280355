#!/usr/bin/env bash
# End to end: the real game under a private X server. Start, skip the splash,
# hover and click the credits sign, take an F10 screenshot there and compare
# it with the credits picture and with what the X server shows, go back to
# the lodge, quit with Escape; the program must exit 0 and leave nothing
# running. Run under with-xvfb.sh. The screen must show the pictures' exact
# pixels on either presentation path: KVRN_E2E_PRESENTATION (framebuffer,
# accelerated) sets the "Display" section's "Presentation" for the run.
# usage: lodge_credits.sh BUILD_DIR
set -u
. "$(dirname "$0")/private_home.sh" "$1"
if [ -n "${KVRN_E2E_PRESENTATION:-}" ]; then
  printf '[Display]\nPresentation=%s\n' "$KVRN_E2E_PRESENTATION" \
    >"$settings"
fi
shots="$HOME/.local/share/kvrn/screenshots"
fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/game_window.sh"

# The expected pictures, as the data generator draws them: the lodge and the
# credits, nothing else.
"$build/bin/assetgen" --preview-bitmaps "$work/expected" 132 161 >/dev/null 2>&1 ||
  fail "the data generator could not draw the expected pictures"

"$build/bin/kvrn" >"$work/kvrn.log" 2>&1 &
game=$!
wait_for_game_window "$game" "$work/kvrn.log"



# Any key ends the start and the splash.
xdotool key --window "$window" space
sleep 0.6
xdotool key --window "$window" space
within 30 screen_shows "$work/expected/kvrn_bitmap132.png" 300x50+300+420
lodge_shown=$?
kill -0 "$game" 2>/dev/null || fail "the game ended at start-up: $(cat "$work/kvrn.log")"

# The lodge: the sign's credits button turns to its focused frame under the mouse.
[ "$lodge_shown" = 0 ] || fail "the lodge picture is not on the screen"
cp "$work/now.png" "$work/lodge.png"
xdotool mousemove "$(sx 170)" "$(sy 368)"
hover_changed() {
  grab "$work/hover.png" && [ "$(differ "$work/lodge.png" "$work/hover.png" 140x40+100+350)" != 0 ]
}
within 20 hover_changed || fail "the credits sign did not change under the mouse"
xdotool click 1
within 30 screen_shows "$work/expected/kvrn_bitmap161.png" 640x400+0+0 ||
  fail "the credits sign did not lead to the credits"

# F10 on the credits screen writes the picture as it is shown.
xdotool key --window "$window" F10
within 10 test -s "$shots/scnshot.bmp" || fail "F10 wrote no screenshot"
# The file may still be being written: wait for its whole size.
whole_bmp() { [ "$(stat -c %s "$shots/scnshot.bmp")" = 308278 ]; }
within 10 whole_bmp || fail "the screenshot has the wrong size: $(stat -c %s "$shots/scnshot.bmp")"
convert "$shots/scnshot.bmp" "$work/credits.png"
[ "$(differ "$work/credits.png" "$work/expected/kvrn_bitmap161.png" 640x400+0+0)" = 0 ] ||
  fail "the screenshot does not show the credits picture"
grab "$work/credits-screen.png"
[ "$(differ "$work/credits.png" "$work/credits-screen.png" 640x480+0+0)" = 0 ] ||
  fail "the screenshot differs from the screen"

# The credits button (centred at the bottom) leads back to the lodge.
xdotool mousemove "$(sx 320)" "$(sy 455)"
sleep 0.4
xdotool click 1
within 30 screen_shows "$work/expected/kvrn_bitmap132.png" 300x50+300+420 ||
  fail "the credits button did not lead back to the lodge"

# Escape at the lodge quits with exit code 0.
xdotool key --window "$window" Escape
for _ in $(seq 100); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$game" 2>/dev/null && fail "the game is still running after Escape"
game_pid=$game
wait "$game"
code=$?
game=""
[ "$code" = 0 ] || fail "the game exited with $code"
# Nothing the game started may outlive it (its process group is this one).
left=$(pgrep -P "$$" -f "$build/bin/kvrn")
[ -z "$left" ] || fail "a game process was left behind: $left"
[ -e "/proc/$game_pid" ] && fail "the game's process is still there"
echo "PASS"
