#!/usr/bin/env bash
# kvrn answers --help and --version on standard output with status 0, and an
# option it does not understand on standard error with status 2, without
# opening a window.
set -u
kvrn=$1
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$kvrn" --help >"$out" 2>"$err"; status=$?
[ $status -eq 0 ] || fail "--help exited $status"
grep -q '^Usage: kvrn \[OPTION\]\.\.\.' "$out" || fail "--help printed no usage line"
[ -s "$err" ] && fail "--help wrote to standard error"

"$kvrn" --version >"$out" 2>"$err"; status=$?
[ $status -eq 0 ] || fail "--version exited $status"
grep -q '^kvrn (Corvanna) [0-9]' "$out" || fail "--version printed no version line"

"$kvrn" --bogus >"$out" 2>"$err"; status=$?
[ $status -eq 2 ] || fail "an unknown option exited $status"
grep -q "^kvrn: unrecognized option '--bogus'" "$err" || fail "the unknown option was not named"
grep -q "Try 'kvrn --help'" "$err" || fail "no pointer to --help"
[ -s "$out" ] && fail "the refusal wrote to standard output"

"$kvrn" --seed nope >"$out" 2>"$err"; status=$?
[ $status -eq 2 ] || fail "a bad seed exited $status"
echo "command line answers passed"
