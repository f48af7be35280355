#!/usr/bin/env bash
# The set-up program as a user runs it: refused command lines change nothing,
# --version answers, PATH is checked, and removing one installation keeps the
# registration of another.
# usage: setup_program.sh SETUP DATA_DIR
set -u
setup=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/system-config"
mkdir -p "$HOME"
fail() { echo "FAIL: $*"; exit 1; }

# A forgotten or empty prefix is an error, never the default prefix.
for args in "--prefix" "--prefix=" "--uninstall --prefix" "--prefix --uninstall"; do
  out=$("$setup" $args 2>&1) && fail "setup $args succeeded"
  grep -q "needs a" <<<"$out" || fail "setup $args did not say what is wrong: $out"
done
out=$("$setup" --prefix "" 2>&1) && fail "setup --prefix '' succeeded"
grep -q "needs a folder" <<<"$out" || fail "setup --prefix '' said: $out"
[ -e "$HOME/.local" ] && fail "a refused command line installed into ~/.local"

"$setup" --version | grep -Eq '^setup \(Corvanna\) [0-9]' || fail "no version"

# Two installations; removing the first keeps the second one registered.
PATH=/usr/bin:/bin "$setup" --prefix "$work/pA" --data "$data" >"$work/out" || fail "install pA"
grep -q "$work/pA/bin is not on your PATH" "$work/out" || fail "no PATH hint: $(cat "$work/out")"
PATH="$work/pB/bin:/usr/bin:/bin" "$setup" --prefix "$work/pB" --data "$data" >"$work/out" ||
  fail "install pB"
grep -q "not on your PATH" "$work/out" && fail "PATH hint although pB/bin is on PATH"
for page in kvrn roomsave setup; do
  [ -f "$work/pB/share/man/man6/$page.6" ] || fail "the manual page $page.6 was not installed"
done
"$setup" --prefix "$work/pA" --uninstall >/dev/null || fail "uninstall pA"
grep -rqs "$work/pB/bin" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" || fail "removing pA forgot the registration of pB"
[ -e "$work/pA" ] && fail "the uninstall left folders it created: $(find "$work/pA")"
"$setup" --prefix "$work/pB" --uninstall >/dev/null || fail "uninstall pB"
grep -rqs "$work/pB/bin" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" && fail "pB's registration outlived it"
echo "setup program: ok"
