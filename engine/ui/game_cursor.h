#pragma once
// The game's cursor (program resource 104), shown over every game window; the
// standard arrow while the resource is not there.

#include "plat/cursor.h"

inline constexpr int kGameCursorResource = 104;

inline plat::Cursor GameCursor() {
    const plat::Cursor cursor = plat::LoadCursor(kGameCursorResource);
    return cursor ? cursor : plat::StandardArrowCursor();
}
