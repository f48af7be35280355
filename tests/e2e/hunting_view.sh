#!/usr/bin/env bash
# End to end: the real game under a private X server, started straight into
# a seeded hunt in the valley. Raise the rifle (the picture shows it, its
# button checked), fire (a loud shot reaches the sound output, and the
# picture changes), lower it, look through the binoculars (their frame is
# drawn), put them down, go to the map with Escape and on to the lodge; the
# program must then quit with Escape, exit 0 and leave nothing running. The
# sound goes to SDL's disk driver, a file of 16-bit stereo samples that the
# test reads with sox. Run under with-xvfb.sh.
# usage: hunting_view.sh BUILD_DIR
set -u
. "$(dirname "$0")/private_home.sh" "$1"
# The saved settings: the rifle, the elk cow call and the binoculars.
printf '[Settings]\nWeapon=0\nOptions=1032\nAnimals=2\nName=Tester\n' \
  >"$settings"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" SDL_DISKAUDIODELAY=5
fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/game_window.sh"

"$build/bin/kvrn" --seed 5 --hunt --area 1 >"$work/kvrn.log" 2>&1 &
game=$!
wait_for_game_window "$game" "$work/kvrn.log"
# The loudest sample written to the sound file from byte offset $1 (to $2),
# as a 16-bit value.
peak_after() {
  local from=$1 count=${2:+$(($2 - $1))}
  tail -c +$((from + 1)) "$work/audio.raw" | head -c "${count:-100000000}" >"$work/part.raw"
  if [ ! -s "$work/part.raw" ]; then echo 0; return; fi
  sox -t raw -r 48000 -e signed -b 16 -c 2 "$work/part.raw" -n stat 2>&1 |
    awk '/^Maximum amplitude/ { m = $3 } /^Minimum amplitude/ { n = -$3 }
         END { v = (m > n ? m : n); printf "%d\n", v * 32768 }'
}
audio_size() { stat -c %s "$work/audio.raw" 2>/dev/null || echo 0; }

# The hunt: the control bar's picture (program picture 157, as the data
# generator draws it) along the bottom, left of its first button; the splash
# and the loading come first.
"$build/bin/assetgen" --preview-bitmaps "$work/expected" 157 132 >/dev/null 2>&1 ||
  fail "the data generator could not draw the control bar and the lodge"
bar=$(ls "$work/expected"/*157*.png | head -1)
lodge=$(ls "$work/expected"/*132*.png | head -1)
convert "$bar" -crop 16x73+0+0 +repage "$work/bar-edge.png"
bar_shown() {
  grab "$work/now.png" &&
    convert "$work/now.png" -crop 16x73+0+407 +repage "$work/now-edge.png" &&
    [ "$(compare -metric AE "$work/bar-edge.png" "$work/now-edge.png" null: 2>&1 | cut -d' ' -f1)" -lt 50 ]
}
within 30 bar_shown || fail "the hunting view did not appear"
sleep 1
grab "$work/free.png"

# Raise the rifle with its button.
xdotool mousemove "$(sx 320)" "$(sy 440)"; sleep 0.3; xdotool click 1
raised() {
  grab "$work/aim.png" && [ "$(differ "$work/free.png" "$work/aim.png" 200x180+220+227)" -gt 2000 ]
}
within 10 raised || fail "raising the rifle did not show it"
[ "$(differ "$work/free.png" "$work/aim.png" 150x60+245+415)" -gt 100 ] ||
  fail "the weapon button did not show as checked"

# Fire: the rifle's report is far louder than the birds and the wind. The
# sound of raising it must be over first: wait for half a second of quiet
# (48000 frames of two 16-bit samples a second).
quiet_now() {
  local size
  size=$(audio_size)
  [ "$size" -gt 96000 ] && [ "$(peak_after $((size - 96000)) "$size")" -lt 12000 ]
}
# A click while the rifle is still coming up does nothing: try again
# until the shot is heard.
fire() {
  within 30 quiet_now || fail "the hunt never became quiet before the shot"
  before=$(audio_size)
  quiet=$(peak_after $((before - 96000)) "$before")
  grab "$work/before-shot.png"
  xdotool click 1
  shot_shown() {
    grab "$work/shot.png" && [ "$(differ "$work/before-shot.png" "$work/shot.png" 640x407+0+0)" -gt 500 ]
  }
  within 3 shot_shown
  loud() {
    peak=$(peak_after "$before")
    [ "$peak" -gt 20000 ]
  }
  within 5 loud
}
heard=""
for _ in 1 2 3 4; do
  if fire; then heard=1; break; fi
done
[ -n "$heard" ] || fail "no shot was heard (peak $peak after $quiet)"
[ "$(differ "$work/before-shot.png" "$work/shot.png" 640x407+0+0)" -gt 500 ] ||
  fail "firing did not change the picture"

# Lower it again (Escape does nothing while it reloads: press it until the
# weapon button shows unchecked), then the binoculars (the second item
# button).
unchecked() {
  grab "$work/lowered.png" && [ "$(differ "$work/free.png" "$work/lowered.png" 150x60+245+415)" -lt 50 ]
}
# Each press is given time to show before the next: one Escape too many
# would leave the hunt.
lowered=""
for _ in $(seq 10); do
  xdotool key Escape
  if within 3 unchecked; then lowered=1; break; fi
done
[ -n "$lowered" ] || fail "Escape did not lower the rifle"
rifle_gone() {
  grab "$work/lowered.png" && [ "$(differ "$work/free.png" "$work/lowered.png" 200x180+220+227)" -lt 2000 ]
}
within 10 rifle_gone || fail "the rifle did not go down"
xdotool mousemove "$(sx 100)" "$(sy 446)"; sleep 0.3; xdotool click 1
glassing() {
  grab "$work/glass.png" && [ "$(differ "$work/lowered.png" "$work/glass.png" 640x300+0+100)" -gt 20000 ]
}
within 10 glassing || fail "the binoculars did not show"
xdotool key Escape
put_down() {
  grab "$work/view.png" && [ "$(differ "$work/glass.png" "$work/view.png" 640x300+0+100)" -gt 20000 ]
}
within 10 put_down || fail "Escape did not put the binoculars down"

# Escape: to the map, and from there to the lodge (a build whose map
# cannot be shown goes back to the lodge at once; its next Escape quits).
xdotool mousemove "$(sx 600)" "$(sy 100)"
xdotool key Escape
left_view() {
  grab "$work/map.png" && [ "$(differ "$work/glass.png" "$work/map.png" 640x480+0+0)" -gt 50000 ] &&
    [ "$(differ "$work/view.png" "$work/map.png" 640x480+0+0)" -gt 50000 ]
}
within 20 left_view || fail "Escape did not leave the hunting view"
shows_lodge() { # the lodge itself, away from the signs and the smoke
  [ "$(differ "$lodge" "$1" 250x300+300+180)" -lt 100 ]
}
if shows_lodge "$work/map.png"; then
  at_lodge=1
else
  at_lodge=""
  xdotool key Escape
  at_lodge_now() { grab "$work/lodge.png" && shows_lodge "$work/lodge.png"; }
  within 20 at_lodge_now || fail "Escape on the map did not lead to the lodge"
fi
xdotool key Escape
for _ in $(seq 150); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
kill -0 "$game" 2>/dev/null && fail "the game did not quit from the lodge"
wait "$game"
status=$?
game=""
[ "$status" = 0 ] || fail "the game exited with $status"
echo "quiet $quiet, shot $peak"
echo PASS
