#!/usr/bin/env bash
# End to end: the real game under a private X server, from the lodge through
# the hunt set-up to the overhead map and back. Go hunting opens the set-up;
# a name is typed (with letters beyond ASCII), the bow and two items are
# chosen, OK shows the map (its frame compared with the map screen picture)
# and saves the choices; a route is set on the map by two clicks and the
# hunter's marker walks it; Escape goes back to the lodge and quits there.
# The program must exit 0 and leave nothing running. Run under
# with-xvfb.sh.
# usage: set_up_and_map.sh BUILD_DIR
set -u
. "$(dirname "$0")/private_home.sh" "$1"
fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/game_window.sh"

"$build/bin/assetgen" --preview-bitmaps "$work/expected" 132 144 159 >/dev/null 2>&1 ||
  fail "the data generator could not draw the expected pictures"

"$build/bin/kvrn" --seed 11 >"$work/kvrn.log" 2>&1 &
game=$!
wait_for_game_window "$game" "$work/kvrn.log"

xdotool key --window "$window" space
sleep 0.6
xdotool key --window "$window" space
within 30 screen_shows "$work/expected/kvrn_bitmap132.png" 300x50+300+420 ||
  fail "the lodge picture is not on the screen: $(cat "$work/kvrn.log")"

# Go hunting: the set-up screen.
click_at 150 250
within 30 screen_shows "$work/expected/kvrn_bitmap159.png" 300x28+170+0 ||
  fail "Go hunting did not open the set-up"
# The name field takes the focus under the mouse, its text selected.
xdotool mousemove "$(sx 405)" "$(sy 47)"
sleep 0.4
xdotool type --delay 60 "Ana Łoś"
sleep 0.3
click_at 280 240 # the bow
click_at 47 179  # the bear call
click_at 106 179 # the elk scent
grab "$work/setup.png"
click_at 250 452 # OK

# The map: its screen picture around the map and the notes.
within 30 screen_shows "$work/expected/kvrn_bitmap144.png" 30x370+405+30 ||
  fail "OK did not lead to the overhead map"
grep -q '^Name=Ana Łoś$' "$settings" || fail "the name was not saved: $(cat "$settings")"
grep -q '^Weapon=2$' "$settings" || fail "the bow was not saved: $(cat "$settings")"
grab "$work/map.png"
# The hunter starts in the middle of the area: (5000, 5000) is (216, 215).
# A click on the map sets the route's end there; a second click walks it.
click_at 300 150
click_at 300 150
# The marker has left its start and stands at the end.
marker_moved() {
  grab "$work/walked.png" &&
    [ "$(differ "$work/map.png" "$work/walked.png" 20x20+290+140)" != 0 ] &&
    [ "$(differ "$work/map.png" "$work/walked.png" 20x20+206+205)" != 0 ]
}
within 30 marker_moved || fail "the marker did not walk to the route's end"

# Escape: back to the lodge; Escape there quits.
xdotool key --window "$window" Escape
within 30 screen_shows "$work/expected/kvrn_bitmap132.png" 300x50+300+420 ||
  fail "Escape on the map did not lead back to the lodge"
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
left=$(pgrep -P "$$" -f "$build/bin/kvrn")
[ -z "$left" ] || fail "a game process was left behind: $left"
[ -e "/proc/$game_pid" ] && fail "the game's process is still there"
echo "PASS"
