#!/usr/bin/env bash
# `cmake --install` into a prefix registers the game for the front end; a
# staging install (DESTDIR, as packagers run it) registers nothing and says
# how to register once the package is installed.
# usage: cmake_install.sh CMAKE BUILD_DIR
set -u
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/system-config"
mkdir -p "$HOME"
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /usr >"$work/staged.txt" 2>&1 ||
  fail "the staging install failed: $(tail -5 "$work/staged.txt")"
[ -x "$work/stage/usr/bin/kvrn" ] || fail "nothing was staged"
for page in kvrn roomsave setup; do
  [ -f "$work/stage/usr/share/man/man6/$page.6" ] || fail "no manual page $page.6"
done
registered=$(grep -rs "Path" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS")
[ -z "$registered" ] || fail "a staging install registered the system: $registered"
grep -q -- "--register-only" "$work/staged.txt" || fail "no word on how to register: $(tail -5 "$work/staged.txt")"

unset DESTDIR
"$cmake" --install "$build" --prefix "$work/prefix" >"$work/installed.txt" 2>&1 ||
  fail "the install failed: $(tail -5 "$work/installed.txt")"
grep -rqs "$work/prefix/bin" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" ||
  fail "an install into a prefix was not registered"
echo "cmake --install: ok"
