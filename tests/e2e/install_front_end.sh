#!/usr/bin/env bash
# End to end: the set-up installs into a temporary prefix, the front end then
# offers "play" and starts the installed game, which is closed again; the
# set-up's uninstall leaves nothing behind. Run under with-xvfb.sh.
# usage: install_front_end.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'pkill -f "$work/prefix/bin/kvrn" 2>/dev/null; rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/system-config"
mkdir -p "$HOME"
fail() { echo "FAIL: $*"; exit 1; }

# The data directory may belong to another build tree (CI's sanitizer build).
"$build/dist/setup" --prefix "$work/prefix" --data "${KVRN_DATA_DIR:-$build/data}" ||
  fail "set-up did not install"
[ -x "$work/prefix/bin/kvrn" ] || fail "no installed game"
[ -f "$work/prefix/share/applications/kvrn.desktop" ] || fail "no desktop entry"
grep -rq "$work/prefix/bin" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" 2>/dev/null ||
  fail "the installation was not recorded for the front end"

# The front end, started from its distribution folder; the installed game
# must find its own data, not the build tree's.
unset KVRN_DATA_DIR
cd "$build/dist"
./install &
front=$!
window=""
# Shown, not only created: a busy machine can take a while.
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name "^Brindlewick, Inc\.$" 2>/dev/null | head -1)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || fail "the front end's window did not appear"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "408x455+$X+$Y" "$work/front-end.png" 2>/dev/null

# Press on read-me, release on exit: nothing happens.
xdotool mousemove $((X + 250)) $((Y + 389)) mousedown 1 mousemove $((X + 360)) $((Y + 440)) mouseup 1
sleep 0.5
kill -0 "$front" 2>/dev/null || fail "the front end closed on a release elsewhere"

# The first button starts the installed game and closes the front end.
xdotool mousemove $((X + 150)) $((Y + 389)) click 1
for _ in $(seq 50); do
  kill -0 "$front" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$front" 2>/dev/null && fail "the front end stayed open after play"
game=""
for _ in $(seq 50); do
  game=$(pgrep -f "^$work/prefix/bin/kvrn" | head -1)
  [ -n "$game" ] && break
  sleep 0.2
done
[ -n "$game" ] || fail "the installed game was not started"
[ "$(readlink "/proc/$game/cwd")" = "$work/prefix/share/kvrn" ] ||
  [ "$(readlink "/proc/$game/cwd")" = "$work/prefix/bin" ] || fail "the game runs in the wrong folder"
kill "$game"
for _ in $(seq 50); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done

"$build/dist/setup" --uninstall --prefix "$work/prefix" || fail "uninstall failed"
left=$(find "$work/prefix" -type f 2>/dev/null | wc -l)
[ "$left" -eq 0 ] || fail "uninstall left $left files"
grep -rq "kvrn" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" 2>/dev/null && fail "the App Paths record stayed"
echo "install front end: passed"
