#pragma once
// The game's cursor (program resource 104). The display set-up loads it once;
// every window class of the game made after that shows it, and the standard
// arrow while it is not loaded.

#include "plat/cursor.h"

inline constexpr int kGameCursorResource = 104;

// Loads resource 104 as the game's cursor; an empty cursor when the program
// has no such resource (the classes then keep the arrow).
void LoadGameCursor();
// Forgets the loaded cursor (a new run of the game in the same process).
void ForgetGameCursor();

// The cursor for a window class: the loaded cursor, or the standard arrow.
plat::Cursor GameCursor();
