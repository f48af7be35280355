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
#  5. The kept elk is made unbeatable (exported, its score raised, imported);
#     a second elk killed the same way is too small: the game shows the kill
#     report, OK leads on to the room, and the records stay as they were.
# Where the weapon aims and where the animals stand comes from the game's
# own --verbose account of the hunt. Each run of the game must exit 0 and
# leave nothing running. Run under with-xvfb.sh.
# KVRN_E2E_SEED chooses another seed than 11 (other hunts, for trying the
# test's own robustness).
# usage: kill_to_trophy_room.sh BUILD_DIR
set -u
seed=${KVRN_E2E_SEED:-11}
. "$(dirname "$0")/private_home.sh" "$1"
# The rifle, no weather.
printf '[Settings]\nWeapon=0\nName=Tester\nRaining=0\nSnowing=0\n' \
  >"$settings"
export SDL_AUDIODRIVER=dummy
# Each run of the game writes its own account.
log="$work/kvrn-1.log"
fail() {
  echo "FAIL: $*"
  echo "---- the game's account (last lines) ----"
  tail -n 40 "$log" 2>/dev/null
  exit 1
}
. "$(dirname "$0")/game_window.sh"

"$build/bin/assetgen" --preview-bitmaps "$work/expected" 132 144 146 157 159 >/dev/null 2>&1 ||
  fail "the data generator could not draw the expected pictures"
picture() { echo "$work/expected/kvrn_bitmap$1.png"; }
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

# Types a code. The leading letter, which starts no code, first sets back
# a match that some stray letter may have begun.
type_code() { xdotool type --delay 60 "x$1"; }

# The lodge: "QZMIDNIGHT" (elk only), Go hunting, OK in the set-up, the map.
to_the_map() {
  type_code qzmidnight
  click_at 150 250 # Go hunting
  within 30 screen_shows "$setup" 300x28+170+0 || fail "Go hunting did not open the set-up"
  click_at 250 452 # OK
  within 30 screen_shows "$map" 30x370+405+30 || fail "OK did not lead to the overhead map"
}

# From the map: "QZFINCH" and "QZOCTAL", then hunt where the hunter stands;
# while the hunt begins with no animal within reach, back to the map, a
# jump to 60 units short of the nearest one the game names, and hunt there.
hunt_near_an_animal() {
  local visit hunts hx hy distance x y px py
  type_code qzfinch
  type_code qzoctal
  for visit in 1 2 3 4 5 6; do
    hunts=$(said "hunt begins")
    click_at 555 451 # Hunt here
    within 30 said_more "hunt begins" "$hunts" || fail "visit $visit: Hunt here did not begin a hunt"
    read -r hx hy < <(last_block "hunt begins" | head -1 |
      sed -n 's/.*hunter at (\(-*[0-9]*\), \(-*[0-9]*\)).*/\1 \2/p')
    read -r distance x y _ < <(last_block "hunt begins" | nearest_living)
    echo "visit $visit: the hunter at ($hx, $hy), the nearest animal ${distance:-none} units away"
    [ -n "$distance" ] || fail "visit $visit: no living animal in the hunt"
    last_block "hunt begins" | grep '^kvrn:   ' | grep -qv '^kvrn:   elk ' &&
      fail "QZMIDNIGHT at the lodge did not leave only elk"
    [ "$distance" -le 250 ] && return 0
    xdotool mousemove "$(sx 320)" "$(sy 200)"
    xdotool key Escape
    within 30 screen_shows "$map" 30x370+405+30 || fail "visit $visit: Escape did not lead to the map"
    # The map's picture pixel of the point 60 units short of the animal
    # (the map shows the 10000 units of the area on 374 pixels, north up).
    read -r px py < <(awk -v hx="$hx" -v hy="$hy" -v x="$x" -v y="$y" 'BEGIN {
      d = sqrt((x - hx) ^ 2 + (y - hy) ^ 2); tx = x + (hx - x) * 60 / d; ty = y + (hy - y) * 60 / d
      printf "%d %d\n", 29 + tx * 374 / 10000, 28 + 374 - ty * 374 / 10000 }')
    # A click sets the route's end, a second one jumps there.
    click_at "$px" "$py"
    click_at "$px" "$py"
  done
  fail "no hunt began within reach of an animal"
}

convert "$bar" -crop 16x73+0+0 +repage "$work/bar-edge.png"
bar_shown() {
  grab "$work/now.png" &&
    convert "$work/now.png" -crop 16x73+0+407 +repage "$work/now-edge.png" &&
    [ "$(compare -metric AE "$work/bar-edge.png" "$work/now-edge.png" null: 2>&1 | cut -d' ' -f1)" -lt 50 ]
}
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
launcher() { grab "$work/now.png" && [ "$(differ "$work/hunt.png" "$work/now.png" 150x60+245+415)" -gt 300 ]; }

# In the hunt: "QZTIMPANIS" (the launcher) and "QZMAPLES" (held still),
# raise it, turn onto the nearest animal's vital zone and fire until it
# dies; the hunter, facing it, finds the kill once it lies still.
kill_it() {
  local readies shot block ax ay distance tx ty shots
  within 30 bar_shown || fail "the hunting view did not appear"
  within 10 steady "$work/hunt.png" 640x407+0+0
  xdotool mousemove "$(sx 320)" "$(sy 200)"
  # Typed again if need be (it gives the launcher each time), after a click
  # into the scene, which does nothing there but makes sure the view has the
  # keys.
  local given="" try
  for try in 1 2 3; do
    [ "$try" = 1 ] || click_at 320 100
    type_code qztimpanis
    if within 5 launcher; then given=1; break; fi
    echo "QZTIMPANIS try $try: no launcher yet"
  done
  [ -n "$given" ] || { grab "$work/no-launcher.png"; fail "QZTIMPANIS did not give the launcher"; }
  type_code qzmaples
  readies=$(said "weapon ready")
  click_at 320 445 # the weapon button raises it
  within 20 said_more "weapon ready" "$readies" || fail "the launcher did not come up"
  for shot in 1 2 3 4 5; do
    block=$(last_block "weapon ready")
    read -r ax ay < <(echo "$block" | head -1 |
      sed -n 's/.*aimed at panorama (\([0-9]*\), \([0-9]*\)).*/\1 \2/p')
    read -r distance _ _ tx ty < <(echo "$block" | nearest_living)
    [ -n "$ax" ] && [ -n "$tx" ] || fail "shot $shot: no animal in sight to aim at"
    turn $(((tx - ax + 3840) % 2560 - 1280)) $((ty - ay))
    # The view has turned once the sky stands still (an animal walking
    # through it may keep it from settling: the shot's account tells anyway).
    within 5 steady "$work/aimed.png" 640x250+0+0
    shots=$(said "shot from")
    readies=$(said "weapon ready")
    xdotool click 1
    within 10 said_more "shot from" "$shots" || fail "shot $shot: the launcher did not fire"
    echo "shot $shot at an animal $distance units away: aimed at ($tx, $ty), $(last_block "shot from" | head -1)"
    if within 10 said_more "dies at" 0; then
      grep -F 'dies at' "$log" | head -1
      within 30 said_more "kill found" 0 || fail "the kill was not found"
      return 0
    fi
    within 20 said_more "weapon ready" "$readies" || fail "shot $shot: the launcher did not come ready again"
  done
  fail "five rockets killed nothing"
}

in_room() { # file
  steady "$1" 640x480+0+0 && [ "$(differ "$1" "$wall" 640x60+0+0)" -lt 50 ]
}
# Red text on the elk's card: the trophy just taken.
red_on_card() { # file
  convert "$1" -crop 170x100+241+189 +repage -fx 'r > 0.78 && g < 0.24 && b < 0.24' \
    -format '%[fx:mean*w*h]' info: | cut -d. -f1
}
# Escape leaves the room for the lodge, Escape there quits.
leave_room_and_quit() { # what
  xdotool key Escape
  within 20 shows "$lodge" 300x50+300+420 || fail "Escape did not leave the room $1"
  xdotool key Escape
  game_ends "$1"
}

# ---- 1.-3. A hunt from the lodge, the kill, the trophy room ----
start_game --verbose
to_the_map
# The animals show on the map once "QZPLUM" is typed.
grab "$work/bare-map.png"
icons_shown() {
  grab "$work/map.png" && [ "$(differ "$work/bare-map.png" "$work/map.png" 374x374+29+28)" -gt 200 ]
}
type_code qzplum
within 10 icons_shown || fail "QZPLUM did not show the animals on the map"
hunt_near_an_animal
kill_it
within 20 said_more "trophy room: the elk is taken" 0 || fail "the trophy room did not take the elk"
within 30 in_room "$work/room-1.png" || fail "the trophy room did not appear"
red=$(red_on_card "$work/room-1.png")
[ "$red" -gt 20 ] || fail "the new trophy's card is not red ($red red pixels)"
mount=$(differ "$work/room-1.png" "$wall" 120x140+21+135)
[ "$mount" -gt 2000 ] || fail "the elk's mount is not on the wall ($mount)"
leave_room_and_quit "after the kill"

# ---- 4. Kept ----
"$build/bin/roomsave" --show >"$work/show.txt" 2>&1 || fail "roomsave --show failed"
grep -q '^  Elk .*by "Tester"' "$work/show.txt" ||
  fail "roomsave --show does not list the elk: $(cat "$work/show.txt")"
log="$work/kvrn-2.log"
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
leave_room_and_quit "after the restart"

# ---- 5. A smaller elk ----
# The room's file: a 24-byte head, then info, time and weight of the four
# records (little-endian 32-bit, the room's order bear, elk, moose, ram),
# the four names of 256 bytes and the check: FNV-1a over the records in
# that order, each name's bytes and a zero, then info, time and weight.
"$build/bin/roomsave" --export "$work/room.trf" >"$work/export.txt" 2>&1 ||
  fail "roomsave --export failed: $(cat "$work/export.txt")"
python3 - "$work/room.trf" "$work/record.trf" <<'PY' || fail "the unbeatable elk could not be written"
import struct, sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 1100, len(data)
head = data[:24]
info, when, weight = (list(struct.unpack_from("<4i", data, 24 + 16 * c)) for c in range(3))
names = [data[72 + 256 * i:72 + 256 * (i + 1)] for i in range(4)]
# The elk's score field (the top 16 bits of its info) at its most.
info[1] = struct.unpack("<i", struct.pack("<I", (info[1] & 0xFFFF) | (0x7FFF << 16)))[0]
h = 2166136261
def mix(b):
    global h
    h = ((h ^ b) * 16777619) & 0xFFFFFFFF
for i in range(4):
    for b in names[i].split(b"\0")[0] + b"\0":
        mix(b)
    for value in (info[i], when[i], weight[i]):
        for b in struct.pack("<i", value):
            mix(b)
out = head + b"".join(struct.pack("<4i", *column) for column in (info, when, weight))
out += b"".join(names) + struct.pack("<I", h)
open(sys.argv[2], "wb").write(out)
PY
"$build/bin/roomsave" --import "$work/record.trf" >"$work/import.txt" 2>&1 ||
  fail "roomsave --import failed: $(cat "$work/import.txt")"
"$build/bin/roomsave" --show >"$work/record.txt" 2>&1 || fail "roomsave --show failed"
grep -q '^  Elk .*by "Tester"' "$work/record.txt" ||
  fail "the imported room does not list the elk: $(cat "$work/record.txt")"
log="$work/kvrn-3.log"
start_game --verbose
to_the_map
hunt_near_an_animal
kill_it
within 20 said_more "trophy room: the elk is too small" 0 ||
  fail "the trophy room did not find the second elk too small"
# The kill report: the plaque over the room where an elk's report stands,
# until its OK (its button at the plaque's bottom middle).
report_shown() {
  steady "$work/report.png" 310x238+175+240 &&
    [ "$(differ "$work/report.png" "$wall" 310x238+175+240)" -gt 30000 ]
}
within 30 report_shown || fail "the kill report did not appear"
click_at 330 445
report_gone() {
  in_room "$work/room-3.png" &&
    [ "$(differ "$work/report.png" "$work/room-3.png" 310x238+175+240)" -gt 5000 ]
}
within 30 report_gone || fail "OK did not close the kill report over the trophy room"
red=$(red_on_card "$work/room-3.png")
[ "$red" -lt 5 ] || fail "the kept elk's card is red though nothing was taken ($red red pixels)"
leave_room_and_quit "after the smaller elk"
"$build/bin/roomsave" --show >"$work/after.txt" 2>&1 || fail "roomsave --show failed"
diff "$work/record.txt" "$work/after.txt" >"$work/changed.txt" ||
  fail "the smaller elk changed the records: $(cat "$work/changed.txt")"
echo PASS
