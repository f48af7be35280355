#!/usr/bin/env bash
# Fails when an SDL, GTK, X11 or POSIX header is included outside platform/
# (and outside tests/platform, whose tests may start processes and the like).
# The companions' desktop dialogs (roomsave/gtk, install/gtk) are toolkit code
# and may include GTK, nothing else; so may their tests (tests/roomsave/gtk,
# tests/install/gtk). bench/xvfb holds the bare SDL and X11 programs the game
# is measured against, deliberately written without the platform layer.
set -u
forbidden='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL2?/|SDL[_.]|gtk|gtkmm|gdk|glib|X11/|unistd\.h|fcntl\.h|dirent\.h|dlfcn\.h|poll\.h|pthread\.h|pwd\.h|signal\.h|spawn\.h|termios\.h|sys/|linux/)'
toolkit='^[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](gtk|gtkmm|gdk|glib)'

scan() {
  local root=$1 bad=0
  while IFS= read -r -d '' file; do
    rel=${file#"$root"/}
    case $rel in
      platform/*|tests/platform/*|bench/xvfb/*|build*/*|.git/*) continue ;;
      roomsave/gtk/*|install/gtk/*|tests/roomsave/gtk/*|tests/install/gtk/*)
        hits=$(grep -nE "$forbidden" "$file" | grep -vE "$toolkit" || true) ;;
      *) hits=$(grep -nE "$forbidden" "$file" || true) ;;
    esac
    if [ -n "$hits" ]; then
      echo "$rel: platform header outside platform/:"
      echo "$hits"
      bad=1
    fi
  done < <(find "$root" \( -path "$root/build*" -o -path "$root/.git" \) -prune -o \
             -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' \) -print0)
  return $bad
}

if [ "${1:-}" = "--self-test" ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  mkdir -p "$tmp/platform/sdl" "$tmp/game" "$tmp/roomsave/gtk"
  echo '#include <SDL2/SDL.h>' > "$tmp/platform/sdl/ok.cpp"
  echo '#include <gtkmm.h>' > "$tmp/roomsave/gtk/ok.cpp"
  echo '#include <vector>' > "$tmp/game/ok.cpp"
  scan "$tmp" >/dev/null || { echo "self-test: allowed includes were refused"; exit 1; }
  for stray in '#include <SDL.h>' '#  include "unistd.h"' '#include <sys/stat.h>' '#include <gtk/gtk.h>'; do
    echo "$stray" > "$tmp/game/bad.cpp"
    if scan "$tmp" >/dev/null; then echo "self-test: missed $stray"; exit 1; fi
  done
  echo '#include <unistd.h>' > "$tmp/game/bad.cpp"
  rm "$tmp/game/bad.cpp"
  echo '#include <unistd.h>' > "$tmp/roomsave/gtk/bad.cpp"
  if scan "$tmp" >/dev/null; then echo "self-test: missed POSIX in toolkit code"; exit 1; fi
  echo "self-test passed"
  exit 0
fi

scan "${1:-.}"
