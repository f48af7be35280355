#pragma once
// The game's cursor (program resource 104). The display set-up loads it once;
// every window class of the game made after that shows it, and the standard
// arrow while it is not loaded. Header-only, so that any library with windows
// can use it without linking the toolkit.

#include "plat/cursor.h"

inline constexpr int kGameCursorResource = 104;

namespace game_cursor_detail {
inline plat::Cursor loaded;
} // namespace game_cursor_detail

// Loads resource 104 as the game's cursor; an empty cursor when the program
// has no such resource (the classes then keep the arrow).
inline void LoadGameCursor() {
    game_cursor_detail::loaded = plat::LoadCursor(kGameCursorResource);
}
// Forgets the loaded cursor (a new run of the game in the same process).
inline void ForgetGameCursor() {
    game_cursor_detail::loaded = plat::Cursor{};
}

// The cursor for a window class: the loaded cursor, or the standard arrow.
inline plat::Cursor GameCursor() {
    const plat::Cursor cursor = game_cursor_detail::loaded;
    return cursor ? cursor : plat::StandardArrowCursor();
}
