/*
 * Keeps one cursor in a function-local static, built on first use, and gives the standard arrow
 * while it is empty.
 */
#include "engine/ui/game_cursor.h"

namespace {

plat::Cursor& Loaded() {
    static plat::Cursor cursor;
    return cursor;
}

} // namespace

void LoadGameCursor() {
    Loaded() = plat::LoadCursor(kGameCursorResource);
}

void ForgetGameCursor() {
    Loaded() = plat::Cursor{};
}

plat::Cursor GameCursor() {
    const plat::Cursor cursor = Loaded();
    return cursor ? cursor : plat::StandardArrowCursor();
}
