#!/usr/bin/env bash
# kvrn cannot start: it says why, naming the file or the data directories it
# searched, and exits with 1; without a usable display it says so instead of
# running where nobody sees it. SDL's offscreen driver, chosen explicitly,
# still runs (it can show no message box, so the message goes to standard
# error).
# usage: kvrn_start_failures.sh KVRN
set -u
kvrn=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME" "$work/empty"
fail() { echo "FAIL: $*"; exit 1; }
run() { timeout 30 "$@" >"$work/out" 2>"$work/err"; status=$?; }

run env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy KVRN_DATA_DIR="$work/nowhere" "$kvrn"
[ $status -eq 1 ] || fail "a missing data directory exited $status: $(cat "$work/err")"
grep -q "$work/nowhere" "$work/err" || fail "the searched directory was not named: $(cat "$work/err")"

run env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy KVRN_DATA_DIR="$work/empty" "$kvrn"
[ $status -eq 1 ] || fail "an empty data directory exited $status: $(cat "$work/err")"
grep -q "control.spf" "$work/err" || fail "the missing file was not named: $(cat "$work/err")"
grep -q "$work/empty" "$work/err" || fail "the data directory was not named: $(cat "$work/err")"

# No display at all, and no driver asked for.
run env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u KVRN_VIDEO SDL_AUDIODRIVER=dummy \
  KVRN_DATA_DIR="$work/empty" "$kvrn"
[ $status -eq 124 ] && fail "without a display kvrn ran on unseen"
[ $status -eq 1 ] || fail "without a display kvrn exited $status: $(cat "$work/err")"
grep -qi "no usable display" "$work/err" || fail "no word about the display: $(cat "$work/err")"
echo "start-up failures: ok"
