#!/usr/bin/env bash
# End to end: the real game under a private X server, seeded, hunts an
# animal from the lodge to the trophy room and keeps it across a restart.
#  1. At the lodge "QZMIDNIGHT" leaves only elk; Go hunting, OK in the set-up.
#  2. On the map "QZPLUM" shows every animal, "QZFINCH" makes the walks
#     jumps and "QZOCTAL" keeps the animals calm; the hunter hunts where he
#     stands, and while the hunt begins with no animal within reach he goes
#     back to the map and jumps up to the nearest.
#  3. In the hunt "QZTIMPANIS" gives the rocket launcher and "QZMAPLES" holds
#     it still; it is raised and turned onto the animal's vital zone, and
#     fired until the animal dies. Facing it, the hunter finds the kill, and
#     the game goes to the trophy room, where the elk's card is red.
#  4. `roomsave --show` lists the elk; the game started again shows it on
#     the wall, its card no longer red.
# Where the weapon aims and where the animals stand comes from the game's
# own --verbose account of the hunt. Each run of the game must exit 0 and
# leave nothing running. Run under with-xvfb.sh.
# KVRN_E2E_SEED chooses another seed than 11 (other hunts, for trying the
# test's own robustness).
# usage: kill_to_trophy_room.sh BUILD_DIR
set -u
seed=${KVRN_E2E_SEED:-11}
build=$(cd "$1" && pwd)
work=$(mktemp -d)
game=""
cleanup() {
  # The game must be gone before the X server is.
  if [ -n "$game" ]; then
    kill "$game" 2>/dev/null
    for _ in $(seq 25); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
    kill -9 "$game" 2>/dev/null
  fi
  if [ -n "${KVRN_E2E_KEEP:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"
unset XDG_DATA_HOME
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Brindlewick"
# The rifle, no weather.
printf '[Settings]\nWeapon=0\nName=Tester\nRaining=0\nSnowing=0\n' \
  >"$XDG_CONFIG_HOME/Brindlewick/Tallowmere.ini"
export SDL_AUDIODRIVER=dummy
log="$work/kvrn.log"
fail() {
  echo "FAIL: $*"
  echo "---- the game's account (last lines) ----"
  tail -n 40 "$log" 2>/dev/null
  exit 1
}
. "$(dirname "$0")/game_window.sh"

"$build/bin/assetgen" --preview-bitmaps "$work/expected" 132 144 146 157 159 >/dev/null 2>&1 ||
  fail "the data generator could not draw the expected pictures"
picture() { ls "$work/expected"/*"$1"*.png | head -1; }
lodge=$(picture 132)
map=$(picture 144)
wall=$(picture 146)
bar=$(picture 157)
setup=$(picture 159)

# Starts the game with the given options, finds its window and skips the
# splash.
start_game() {
  "$build/bin/kvrn" --seed "$seed" "$@" >>"$log" 2>&1 &
  game=$!
  wait_for_game_window "$game" "$log"
  xdotool key --window "$window" space
  sleep 0.6
  xdotool key --window "$window" space
  within 30 screen_shows "$lodge" 300x50+300+420 || fail "the lodge did not appear"
}
# Waits for the game to end by itself and checks its status.
game_ends() {
  for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$game" 2>/dev/null && fail "the game did not quit: $1"
  wait "$game"
  local status=$?
  game=""
  [ "$status" = 0 ] || fail "the game exited with $status: $1"
}
# Grabs the picture into $1 once two grabs in a row agree in region $2.
steady() { # file geometry
  grab "$work/steady.png" && sleep 0.3 && grab "$1" &&
    [ "$(differ "$work/steady.png" "$1" "$2")" = 0 ]
}
shows() { # picture geometry
  grab "$work/now.png" && [ "$(differ "$work/now.png" "$1" "$2")" -lt 50 ]
}

# ---- the game's account ----
# How many lines so far say $1.
said() { grep -c -F -- "$1" "$log"; }
# True once more than $2 lines say $1.
said_more() { [ "$(said "$1")" -gt "$2" ]; }
# The last line saying $1 and the indented lines after it (the animals).
last_block() {
  awk -v p="$1" 'index($0, p) { head = $0; n = 0; inside = 1; next }
    inside && /^kvrn:   / { line[++n] = $0; next }
    { inside = 0 }
    END { if (head != "") { print head; for (i = 1; i <= n; i++) print line[i] } }' "$log"
}
# The nearest living animal of an account block as "distance x y
# target-x target-y" (map units; the panorama point to shoot at: the middle
# of its vital zone while it is shown, else a little above its feet).
nearest_living() {
  sed -n 's/^kvrn:   [a-z]* at (\(-*[0-9]*\), \(-*[0-9]*\)), \([0-9]*\) units away, feet at panorama (\([0-9]*\), \([0-9]*\))\(.*\)$/\3 \1 \2 \4 \5 \6/p' |
    grep -v ', dead' |
    awk '{ tx = $4; ty = $5 - 8
           if (match($0, /vital zone at panorama \([0-9]+, [0-9]+\)/)) {
             split(substr($0, RSTART, RLENGTH), v, /[(), ]+/); tx = v[5]; ty = v[6] }
           print $1, $2, $3, tx, ty }' |
    sort -n | head -1
}

# ---- 1. The lodge, the set-up, the map ----
start_game --verbose
xdotool type --delay 60 qzmidnight
click_at 150 250 # Go hunting
within 30 screen_shows "$setup" 300x28+170+0 || fail "Go hunting did not open the set-up"
click_at 250 452 # OK
within 30 screen_shows "$map" 30x370+405+30 || fail "OK did not lead to the overhead map"

# ---- 2. Up to an animal ----
# The animals show on the map once "QZPLUM" is typed.
grab "$work/bare-map.png"
icons_shown() {
  grab "$work/map.png" && [ "$(differ "$work/bare-map.png" "$work/map.png" 374x374+29+28)" -gt 200 ]
}
xdotool type --delay 60 qzplum
within 10 icons_shown || fail "QZPLUM did not show the animals on the map"
xdotool type --delay 60 qzfinch
xdotool type --delay 60 qzoctal
# Hunt where the hunter stands; if the hunt begins with no animal within
# reach, back to the map and jump to 60 units short of the nearest one the
# game names, and hunt there.
near=""
for visit in 1 2 3 4 5 6; do
  hunts=$(said "hunt begins")
  click_at 555 451 # Hunt here
  within 30 said_more "hunt begins" "$hunts" || fail "visit $visit: Hunt here did not begin a hunt"
  read -r hx hy < <(last_block "hunt begins" | head -1 |
    sed -n 's/.*hunter at (\(-*[0-9]*\), \(-*[0-9]*\)).*/\1 \2/p')
  read -r distance x y _ < <(last_block "hunt begins" | nearest_living)
  echo "visit $visit: the hunter at ($hx, $hy), the nearest animal ${distance:-none} units away"
  [ -n "$distance" ] || fail "visit $visit: no living animal in the hunt"
  if [ "$distance" -le 250 ]; then
    near=1
    break
  fi
  xdotool mousemove "$(sx 320)" "$(sy 200)"
  xdotool key Escape
  within 30 screen_shows "$map" 30x370+405+30 || fail "visit $visit: Escape did not lead to the map"
  # The map's picture pixel of the point 60 units short of the animal (the
  # map shows the 10000 units of the area on 374 pixels, north up).
  read -r px py < <(awk -v hx="$hx" -v hy="$hy" -v x="$x" -v y="$y" 'BEGIN {
    d = sqrt((x - hx) ^ 2 + (y - hy) ^ 2); tx = x + (hx - x) * 60 / d; ty = y + (hy - y) * 60 / d
    printf "%d %d\n", 29 + tx * 374 / 10000, 28 + 374 - ty * 374 / 10000 }')
  # A click sets the route's end, a second one jumps there.
  click_at "$px" "$py"
  click_at "$px" "$py"
done
[ -n "$near" ] || fail "no hunt began within reach of an animal"

# ---- 3. The kill ----
convert "$bar" -crop 16x73+0+0 +repage "$work/bar-edge.png"
bar_shown() {
  grab "$work/now.png" &&
    convert "$work/now.png" -crop 16x73+0+407 +repage "$work/now-edge.png" &&
    [ "$(compare -metric AE "$work/bar-edge.png" "$work/now-edge.png" null: 2>&1 | cut -d' ' -f1)" -lt 50 ]
}
within 30 bar_shown || fail "the hunting view did not appear"
within 10 steady "$work/hunt.png" 640x407+0+0
xdotool mousemove "$(sx 320)" "$(sy 200)"
xdotool type --delay 60 qztimpanis
launcher() { grab "$work/now.png" && [ "$(differ "$work/hunt.png" "$work/now.png" 150x60+245+415)" -gt 300 ]; }
within 10 launcher || fail "QZTIMPANIS did not give the launcher"
xdotool type --delay 60 qzmaples
# Turns the view by (dx, dy) panorama pixels while the weapon is up: each
# move of the hidden pointer scrolls the view by as much (a window pixel is
# half a picture pixel), in steps the pointer's box can hold, each taken in
# before the next.
turn() { # dx dy
  local dx=$1 dy=$2 x y
  while [ "$dx" != 0 ] || [ "$dy" != 0 ]; do
    x=$dx y=$dy
    [ "$x" -gt 150 ] && x=150
    [ "$x" -lt -150 ] && x=-150
    [ "$y" -gt 90 ] && y=90
    [ "$y" -lt -90 ] && y=-90
    xdotool mousemove_relative -- $((x * 2)) $((y * 2))
    dx=$((dx - x)) dy=$((dy - y))
    sleep 0.15
  done
}
readies=$(said "weapon ready")
click_at 320 445 # the weapon button raises it
within 20 said_more "weapon ready" "$readies" || fail "the launcher did not come up"
dead=""
for shot in 1 2 3 4 5; do
  block=$(last_block "weapon ready")
  read -r ax ay < <(echo "$block" | head -1 | sed -n 's/.*aimed at panorama (\([0-9]*\), \([0-9]*\)).*/\1 \2/p')
  read -r distance _ _ tx ty < <(echo "$block" | nearest_living)
  [ -n "$ax" ] && [ -n "$tx" ] || fail "shot $shot: no animal in sight to aim at"
  dx=$(((tx - ax + 3840) % 2560 - 1280))
  turn "$dx" $((ty - ay))
  # The view has turned once the sky stands still (an animal walking
  # through it may keep it from settling: the shot's account tells anyway).
  within 5 steady "$work/aimed.png" 640x250+0+0
  shots=$(said "shot from")
  readies=$(said "weapon ready")
  xdotool click 1
  within 10 said_more "shot from" "$shots" || fail "shot $shot: the launcher did not fire"
  echo "shot $shot at an animal $distance units away: aimed at ($tx, $ty), $(last_block "shot from" | head -1)"
  if within 10 said_more "dies at" 0; then
    dead=1
    break
  fi
  within 20 said_more "weapon ready" "$readies" || fail "shot $shot: the launcher did not come ready again"
done
[ -n "$dead" ] || fail "five rockets killed nothing"
echo "$(grep -F 'dies at' "$log" | head -1)"
# The hunter faces the kill: he finds it once it lies still, and the game
# takes it to the trophy room.
within 30 said_more "kill found" 0 || fail "the kill was not found"
within 20 said_more "trophy room: the elk is taken" 0 || fail "the trophy room did not take the elk"
in_room() { # file
  steady "$1" 640x480+0+0 && [ "$(differ "$1" "$wall" 640x60+0+0)" -lt 50 ]
}
within 30 in_room "$work/room-1.png" || fail "the trophy room did not appear"
# Red text on the elk's card: the trophy just taken.
red_on_card() { # file
  convert "$1" -crop 170x100+241+189 +repage -fx 'r > 0.78 && g < 0.24 && b < 0.24' \
    -format '%[fx:mean*w*h]' info: | cut -d. -f1
}
red=$(red_on_card "$work/room-1.png")
[ "$red" -gt 20 ] || fail "the new trophy's card is not red ($red red pixels)"
mount=$(differ "$work/room-1.png" "$wall" 120x140+21+135)
[ "$mount" -gt 2000 ] || fail "the elk's mount is not on the wall ($mount)"
xdotool key Escape
within 20 shows "$lodge" 300x50+300+420 || fail "Escape did not leave the room"
xdotool key Escape
game_ends "after the kill"

# ---- 4. Kept ----
"$build/bin/roomsave" --show >"$work/show.txt" 2>&1 || fail "roomsave --show failed"
grep -q '^  Elk .*by "Tester"' "$work/show.txt" ||
  fail "roomsave --show does not list the elk: $(cat "$work/show.txt")"
start_game
# The trophy room sign: the pointer comes onto it from elsewhere and the
# sign shows its focused frame before the click.
xdotool mousemove "$(sx 320)" "$(sy 20)"
sleep 0.3
xdotool mousemove "$(sx 180)" "$(sy 285)"
sign_focused() {
  grab "$work/hover.png" && [ "$(differ "$work/hover.png" "$lodge" 180x36+92+268)" -gt 50 ]
}
within 20 sign_focused || fail "the trophy room sign did not change under the mouse"
xdotool click 1
within 30 in_room "$work/room-2.png" || fail "after the restart the trophy room did not appear"
card=$(differ "$work/room-2.png" "$wall" 170x100+241+189)
[ "$card" -gt 300 ] || fail "after the restart the elk's card is not on the wall ($card)"
red=$(red_on_card "$work/room-2.png")
[ "$red" -lt 5 ] || fail "after the restart the elk's card is still red ($red red pixels)"
mount=$(differ "$work/room-2.png" "$wall" 120x140+21+135)
[ "$mount" -gt 2000 ] || fail "after the restart the elk's mount is not on the wall ($mount)"
xdotool key Escape
within 20 shows "$lodge" 300x50+300+420 || fail "Escape did not leave the room after the restart"
xdotool key Escape
game_ends "after the restart"
echo PASS
