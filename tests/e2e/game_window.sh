# Sourced by the end-to-end tests: finds the game's window once it is shown
# and has its final place and size. The game creates its window hidden,
# shows it and then makes it full screen; on a busy machine each step can
# take a while, and a window found by name alone may still be hidden or not
# yet at its size. Needs fail() and $work from the test.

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
