#!/usr/bin/env bash
# End to end: the real game and roomsave under a private X server, seeded.
#  1. The target range, started straight from the command line: raise the
#     rifle, aim at the nearest target, fire; the shot leaves a hole that
#     the clear-holes button takes away again; Escape leads to the lodge and
#     Escape quits.
#  2. A trophy room kept in a file comes in with `roomsave --import`;
#     `roomsave --show` lists its trophy; the game, started again, hangs it
#     on the wall with its card, and still does after another restart.
# Each run must exit 0 and leave nothing running. Run under with-xvfb.sh.
# usage: whole_game.sh BUILD_DIR
set -u
. "$(dirname "$0")/private_home.sh" "$1"
# The rifle, no weather.
printf '[Settings]\nWeapon=0\nName=Tester\nRaining=0\nSnowing=0\n' \
  >"$settings"
export SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/game_window.sh"

"$build/bin/assetgen" --preview-bitmaps "$work/expected" 132 146 157 >/dev/null 2>&1 ||
  fail "the data generator could not draw the expected pictures"
lodge=$(ls "$work/expected"/*132*.png | head -1)
wall=$(ls "$work/expected"/*146*.png | head -1)
bar=$(ls "$work/expected"/*157*.png | head -1)

# Starts the game with the given options and finds its window.
start_game() {
  "$build/bin/kvrn" --seed 5 "$@" >>"$work/kvrn.log" 2>&1 &
  game=$!
  wait_for_game_window "$game" "$work/kvrn.log"
  xdotool key --window "$window" space
  sleep 0.6
  xdotool key --window "$window" space
}
# Moves the mouse by small steps: while the rifle is up each step scrolls
# the view by its offset from the middle.
nudge() { # dx dy steps
  for _ in $(seq "$3"); do xdotool mousemove_relative -- "$1" "$2"; sleep 0.15; done
}

# ---- 1. The range ----
start_game --hunt --area 5
# The bar's left end, as the range shows its control bar.
convert "$bar" -crop 16x73+0+0 +repage "$work/bar-edge.png"
bar_shown() {
  grab "$work/now.png" &&
    convert "$work/now.png" -crop 16x73+0+407 +repage "$work/now-edge.png" &&
    [ "$(compare -metric AE "$work/bar-edge.png" "$work/now-edge.png" null: 2>&1 | cut -d' ' -f1)" -lt 50 ]
}
within 30 bar_shown || fail "the range did not appear"
within 20 steady "$work/range.png" 640x480+0+0 || fail "the range's picture did not settle"
# The nearest target, a big white sheet, stands right of the middle.
white=$(convert "$work/range.png" -crop 200x150+400+130 +repage -fuzz 6% -fill black \
  +opaque '#f0f0f0' -format '%[fx:mean*w*h]' info: | cut -d. -f1)
[ "${white:-0}" -gt 5000 ] || fail "the range shows no target where the nearest one stands"

click_at 320 445 # the weapon button takes the rifle up
raised() {
  grab "$work/aim.png" && [ "$(differ "$work/range.png" "$work/aim.png" 200x180+220+227)" -gt 2000 ]
}
within 20 raised || fail "the rifle did not come up"
# Over the nearest target's bullseye, and fire once the view has stopped
# scrolling (the sky above the targets stands still; the scope sways).
nudge 50 0 10
nudge -38 0 3
nudge 0 -58 4
within 20 steady "$work/aimed.png" 640x100+0+0 || fail "the aimed view did not settle"
xdotool click 1
# The rifle down again (Escape does nothing while it reloads: press it
# until the weapon button shows unchecked), then the picture with the
# shot's mark.
# Each press is given time to show before the next: one Escape too many
# would leave the range.
unchecked() {
  grab "$work/lowering.png" && [ "$(differ "$work/range.png" "$work/lowering.png" 150x60+245+415)" -lt 50 ]
}
lowered=""
for _ in $(seq 10); do
  xdotool key Escape
  if within 3 unchecked; then lowered=1; break; fi
done
[ -n "$lowered" ] || fail "Escape did not lower the rifle"
within 20 steady "$work/holed.png" 640x400+0+0 || fail "the range did not settle after the shot"
click_at 65 440 # clear holes
cleared() {
  steady "$work/cleared.png" 640x400+0+0 &&
    [ "$(differ "$work/holed.png" "$work/cleared.png" 640x400+0+0)" -gt 4 ]
}
within 10 cleared
marks=$(differ "$work/holed.png" "$work/cleared.png" 640x400+0+0)
[ "$marks" -gt 4 ] || fail "the shot left no mark that clearing the holes took away ($marks)"
[ "$marks" -lt 3000 ] || fail "clearing the holes changed more than the marks ($marks)"
xdotool mousemove "$(sx 320)" "$(sy 200)"
sleep 0.5
xdotool key Escape
within 20 shows "$lodge" 300x50+300+420 || fail "Escape at the range did not lead to the lodge"
xdotool key Escape
game_ends "Escape in the lodge"

# ---- 2. A kept trophy room, brought back with roomsave ----
# The file holds an elk taken with the rifle; its check is the room's own
# digest: FNV-1a over the four records in the room's order, each name's
# bytes and a zero, then info, time and weight as little-endian 32-bit.
python3 - "$work/elk.trf" <<'EOF' || fail "the trophy file could not be written"
import struct, sys
records = [("", 0, 0, 0), ("Tester", 2 | (1 << 4) | (300 << 16), 915100000, 700),
           ("", 0, 0, 0), ("", 0, 0, 0)]
h = 2166136261
def mix(b):
    global h
    h = ((h ^ b) * 16777619) & 0xFFFFFFFF
for name, info, when, weight in records:
    for b in name.encode() + b"\0":
        mix(b)
    for value in (info, when, weight):
        for b in struct.pack("<i", value):
            mix(b)
out = struct.pack("<i", 1) + bytes(20)
for column in (1, 2, 3):
    out += b"".join(struct.pack("<i", r[column]) for r in records)
out += b"".join(r[0].encode().ljust(256, b"\0") for r in records)
out += struct.pack("<I", h)
assert len(out) == 1100
open(sys.argv[1], "wb").write(out)
EOF
"$build/bin/roomsave" --import "$work/elk.trf" >"$work/import.txt" 2>&1 ||
  fail "roomsave --import failed: $(cat "$work/import.txt")"
"$build/bin/roomsave" --show >"$work/show.txt" 2>&1 || fail "roomsave --show failed"
grep -q '^  Elk .*by "Tester"' "$work/show.txt" ||
  fail "roomsave --show does not list the elk: $(cat "$work/show.txt")"

# The game shows it on the wall, this run and the next.
for run in 1 2; do
  start_game
  within 30 shows "$lodge" 300x50+300+420 || fail "run $run: the lodge did not appear"
  # The trophy room sign: the pointer comes onto it from elsewhere (it may
  # still be there from the last run, where the new window saw no motion),
  # and the sign shows its focused frame before the click.
  xdotool mousemove "$(sx 320)" "$(sy 20)"
  sleep 0.3
  xdotool mousemove "$(sx 180)" "$(sy 285)"
  sign_focused() {
    grab "$work/hover.png" && [ "$(differ "$work/hover.png" "$lodge" 180x36+92+268)" -gt 50 ]
  }
  within 20 sign_focused || fail "run $run: the trophy room sign did not change under the mouse"
  xdotool click 1
  # The room's bare wall under the control bar, then nothing moving.
  in_room() {
    steady "$work/room-$run.png" 640x480+0+0 &&
      [ "$(differ "$work/room-$run.png" "$wall" 640x60+0+0)" -lt 50 ]
  }
  within 20 in_room || fail "run $run: the trophy room did not appear"
  # The elk's card and mount cover the bare wall where they hang.
  card=$(differ "$work/room-$run.png" "$wall" 170x100+241+189)
  mount=$(differ "$work/room-$run.png" "$wall" 120x140+21+135)
  [ "$card" -gt 300 ] || fail "run $run: the elk's card is not on the wall ($card)"
  [ "$mount" -gt 2000 ] || fail "run $run: the elk's mount is not on the wall ($mount)"
  bear=$(differ "$work/room-$run.png" "$wall" 170x100+448+42)
  [ "$bear" -lt 50 ] || fail "run $run: a bear card is shown though none was kept ($bear)"
  xdotool key Escape
  within 20 shows "$lodge" 300x50+300+420 || fail "run $run: Escape did not leave the room"
  xdotool key Escape
  game_ends "run $run"
done
"$build/bin/roomsave" --show >"$work/show.txt" 2>&1
grep -q '^  Elk .*by "Tester"' "$work/show.txt" || fail "the elk was lost after the game ran"
echo "marks $marks"
