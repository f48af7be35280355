#!/usr/bin/env bash
# measure.sh BUILD_DIR [RUNS]: the game against a bare SDL program under the
# X server of $DISPLAY (run it through tests/e2e/with-xvfb.sh, which makes a
# 1280 x 1024 one):
#  - start to lodge: milliseconds from starting the program until the lodge
#    picture is on the screen (the game with Space pressed every 100 ms to
#    skip its opening screens; the bare program shows the lodge at once);
#    the median of RUNS runs of each, taken in turn, and their ratio;
#  - idle lodge: the share of a core over ten seconds at the lodge, the
#    program alone and with the X server's share added (presentation work is
#    partly done there), the bare program presenting the same picture at the
#    same rate.
# Environment: KVRN_PRESENTATION=framebuffer|accelerated|auto (the game's
# "Display" setting), BARE_RENDERER=1 (the bare program through a renderer),
# BARE_RATE (its pictures a second, 6.6 by default: the idle lodge's), GAME
# (another build of the game to measure).
set -eu
build=$(cd "$1" && pwd)
runs=${2:-7}
game_program=${GAME:-$build/bin/kvrn}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Brindlewick"
printf '[Display]\nPresentation=%s\n' "${KVRN_PRESENTATION:-auto}" \
  >"$XDG_CONFIG_HOME/Brindlewick/Tallowmere.ini"
"$build/bin/assetgen" --preview-bitmaps "$work" 132 >/dev/null
convert "$work/kvrn_bitmap132.png" -type Palette BMP3:"$work/lodge.bmp"
bare_args=()
[ -n "${BARE_RENDERER:-}" ] && bare_args+=(--renderer)

# A pixel of the lodge picture and where it lies on a 1280 x 1024 screen
# (letter-boxed at twice the size, 32 rows down).
lx=320 ly=60
colour=$(convert "$work/kvrn_bitmap132.png" -format "%[hex:p{$lx,$ly}]" info: | cut -c1-6)
sx=$((lx * 2 + 1)) sy=$((32 + ly * 2 + 1))

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
game_times=() bare_times=()
for _ in $(seq "$runs"); do
  game_times+=("$("$build/bin/watch_start" $sx $sy "$colour" --keys -- "$game_program" 2>/dev/null)")
  bare_times+=("$("$build/bin/watch_start" $sx $sy "$colour" -- \
    "$build/bin/bare_picture" "$work/lodge.bmp" "${bare_args[@]}")")
done
game_start=$(printf '%s\n' "${game_times[@]}" | median)
bare_start=$(printf '%s\n' "${bare_times[@]}" | median)
echo "start to lodge (ms): game ${game_times[*]}; bare ${bare_times[*]}"
echo "start to lodge median: game $game_start ms, bare $bare_start ms, ratio" \
  "$(awk -v a="$game_start" -v b="$bare_start" 'BEGIN {printf "%.2f", a / b}')"

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
xserver=$(pgrep -n Xvfb || true)
# idle NAME PID: the share of a core of PID (and of the X server) over 10 s.
idle() {
  local name=$1 pid=$2
  sleep 3
  local a x0 t0 b x1 t1
  a=$(cpu "$pid"); x0=$([ -n "$xserver" ] && cpu "$xserver" || echo 0); t0=$(date +%s.%N)
  sleep 10
  b=$(cpu "$pid"); x1=$([ -n "$xserver" ] && cpu "$xserver" || echo 0); t1=$(date +%s.%N)
  awk -v n="$name" -v a="$a" -v b="$b" -v x0="$x0" -v x1="$x1" -v t0="$t0" -v t1="$t1" \
    -v hz="$ticks" 'BEGIN {
      s = t1 - t0; p = (b - a) / hz / s * 100; x = (x1 - x0) / hz / s * 100
      printf "idle lodge, %s: %.1f %% of a core (with the X server %.1f %%)\n", n, p, p + x }'
}
"$game_program" >"$work/kvrn.log" 2>&1 &
game=$!
for _ in 1 2 3 4 5 6; do sleep 0.3; xdotool key space 2>/dev/null || true; done
idle game $game
kill $game; wait $game 2>/dev/null || true
"$build/bin/bare_picture" "$work/lodge.bmp" "${bare_args[@]}" --rate "${BARE_RATE:-6.6}" &
bare=$!
idle "bare at ${BARE_RATE:-6.6} pictures a second" $bare
kill $bare; wait $bare 2>/dev/null || true
