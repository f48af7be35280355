# Sourced first by the end-to-end tests that run the game, with the build
# folder as its argument: sets build, a private work folder ($work) holding
# the game's home and settings, and a clean-up on exit that stops the game
# (its pid in $game) and removes the work folder unless KVRN_E2E_KEEP is set.
build=$(cd "$1" && pwd)
work=$(mktemp -d)
game=""
cleanup() {
  # The game must be gone before the X server is: a program whose X
  # connection breaks while it closes its window can hang in the X library.
  if [ -n "$game" ]; then
    kill "$game" 2>/dev/null
    for _ in $(seq 25); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
    kill -9 "$game" 2>/dev/null
  fi
  if [ -n "${KVRN_E2E_KEEP:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"
unset XDG_DATA_HOME
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Brindlewick"
# The game's settings file.
settings="$XDG_CONFIG_HOME/Brindlewick/Tallowmere.ini"
