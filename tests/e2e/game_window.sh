# Sourced by the end-to-end tests: finds the game's window once it is shown
# and has its final place and size, and reads and points at the game's
# 640 x 480 picture inside it. The game creates its window hidden,
# shows it and then makes it full screen; on a busy machine each step can
# take a while, and a window found by name alone may still be hidden or not
# yet at its size. Needs fail(), $work and $game from the test.

# The window's geometry as one line ("X Y WIDTH HEIGHT"), empty if none.
window_geometry() { # window
  xdotool getwindowgeometry --shell "$1" 2>/dev/null |
    awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ { v[$1] = $2 }
             END { if ("WIDTH" in v) print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }'
}

# wait_for_game_window PID LOG: sets window, X, Y, WIDTH and HEIGHT, and bw,
# bh, ox, oy (where the letter-boxed 640 x 480 picture lies on the screen).
# Fails at once, with the game's output, if the game ends meanwhile.
wait_for_game_window() { # pid log
  window=""
  local i last="" now same=0
  for i in $(seq 300); do
    kill -0 "$1" 2>/dev/null || fail "the game ended before its window was shown: $(cat "$2")"
    window=$(xdotool search --onlyvisible --name "^Corvanna$" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || fail "the game's window did not appear within a minute: $(cat "$2")"
  # The same place and size over a second counts as settled.
  for i in $(seq 150); do
    now=$(window_geometry "$window")
    if [ -n "$now" ] && [ "$now" = "$last" ]; then
      same=$((same + 1))
      [ "$same" -ge 5 ] && break
    else
      same=0
    fi
    last=$now
    sleep 0.2
  done
  [ "$same" -ge 5 ] || fail "the game's window did not settle (last $now)"
  read -r X Y WIDTH HEIGHT <<<"$now"
  bw=$WIDTH
  bh=$((WIDTH * 480 / 640))
  if [ "$bh" -gt "$HEIGHT" ]; then
    bh=$HEIGHT
    bw=$((HEIGHT * 640 / 480))
  fi
  ox=$((X + (WIDTH - bw) / 2))
  oy=$((Y + (HEIGHT - bh) / 2))
}

# Where a pixel of the 640 x 480 picture lies on the X screen: the picture is
# letter-boxed into the window.
sx() { echo $((ox + ($1 * 2 + 1) * bw / 1280)); }
sy() { echo $((oy + ($1 * 2 + 1) * bh / 960)); }

# The visible 640 x 480 picture as the X server shows it.
grab() {
  import -window root "$work/root.png" &&
    convert "$work/root.png" -crop "${bw}x${bh}+${ox}+${oy}" +repage -sample '640x480!' "$1"
}

# Differing pixels of one region of two pictures.
differ() { # a b geometry
  convert "$1" -crop "$3" +repage "$work/region-a.png" &&
    convert "$2" -crop "$3" +repage "$work/region-b.png" &&
    compare -metric AE "$work/region-a.png" "$work/region-b.png" null: 2>&1 | cut -d' ' -f1
}

# Waits up to $1 seconds for the command after it to succeed: the game may be
# slow to draw (a sanitizer build, a busy machine), so nothing relies on a
# fixed pause.
within() {
  local limit=$1
  shift
  for _ in $(seq $((limit * 5))); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

# True when region $2 of the screen equals the same region of picture $1.
screen_shows() { # expected geometry
  grab "$work/now.png" && [ "$(differ "$work/now.png" "$1" "$2")" = 0 ]
}

# Points at a pixel of the picture and clicks it.
click_at() {
  xdotool mousemove "$(sx "$1")" "$(sy "$2")"
  sleep 0.3
  xdotool click 1
  sleep 0.3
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
# Grabs the picture into $1 once two grabs in a row agree in region $2:
# what was asked for has been drawn and nothing in that region moves.
steady() { # file geometry
  grab "$work/steady.png" && sleep 0.3 && grab "$1" &&
    [ "$(differ "$work/steady.png" "$1" "$2")" = 0 ]
}
# Whether region $2 of the screen shows picture $1 (fewer than 50 pixels
# differ).
shows() { # picture geometry
  grab "$work/now.png" && [ "$(differ "$work/now.png" "$1" "$2")" -lt 50 ]
}
