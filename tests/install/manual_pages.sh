#!/usr/bin/env bash
# The manual pages format without warnings and describe every option the
# programs' own --help lists (and kvrn's page the options listed here, which
# kvrn --help is to print).
# usage: manual_pages.sh MAN_DIR ROOMSAVE SETUP KVRN
set -u
man_dir=$1
roomsave=$2
setup=$3
kvrn=$4
fail() { echo "FAIL: $*"; exit 1; }
command -v groff >/dev/null || { echo "groff is not installed"; exit 77; }

for page in kvrn roomsave setup; do
  file="$man_dir/$page.6"
  [ -f "$file" ] || fail "no $file"
  warnings=$(groff -man -Tutf8 -ww -z "$file" 2>&1)
  [ -z "$warnings" ] || fail "$page.6: $warnings"
done

# Every long option a program's help names, and the page's own text.
options_of() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }
page_text() { groff -man -Tutf8 "$man_dir/$1.6" 2>/dev/null | sed 's/.\x08//g' | tr '\n' ' '; }
check() {
  local page=$1 options=$2 text
  text=$(page_text "$page")
  for option in $options; do
    grep -q -- "$option" <<<"$text" || fail "$page.6 does not describe $option"
  done
}
check roomsave "$("$roomsave" --help | options_of)"
check setup "$("$setup" --help | options_of)"
check kvrn "--help --version --seed --hunt --area --verbose"
check kvrn "$("$kvrn" --help | options_of)"
"$roomsave" -h | grep -q -- "-h" || fail "roomsave -h"
echo "manual pages: ok"
