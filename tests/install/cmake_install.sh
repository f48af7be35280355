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
[ -f "$work/stage/usr/share/icons/hicolor/48x48/apps/kvrn.png" ] ||
  fail "the game's icon was not staged into the icon theme"
[ ! -e "$work/stage$work" ] || fail "files were staged below the staging folder twice: $(cd "$work/stage$work" && find . -type f | head -3)"
# The data directory holds what the generators listed, and nothing else that
# lay in the build's data folder.
data=$(grep -s '^KVRN_DATA_DIR:' "$build/CMakeCache.txt" | cut -d= -f2-)
[ -d "$data/generated" ] || fail "no generated data directory at '$data'"
listed=$(cat "$data"/generated/*.list | sed '/^$/d' | sort -u)
installed=$(cd "$work/stage/usr/share/kvrn" && find . -type f | sed 's|^\./||' | sort)
[ "$listed" = "$installed" ] ||
  fail "the installed data differs from the generators' lists: $(diff <(echo "$listed") <(echo "$installed") | head -5)"
registered=$(grep -rs "Path" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS")
[ -z "$registered" ] || fail "a staging install registered the system: $registered"
grep -q -- "--register-only" "$work/staged.txt" || fail "no word on how to register: $(tail -5 "$work/staged.txt")"

unset DESTDIR
"$cmake" --install "$build" --prefix "$work/prefix" >"$work/installed.txt" 2>&1 ||
  fail "the install failed: $(tail -5 "$work/installed.txt")"
grep -rqs "$work/prefix/bin" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" ||
  fail "an install into a prefix was not registered"
echo "cmake --install: ok"
