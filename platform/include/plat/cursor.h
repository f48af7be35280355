#pragma once
// The mouse cursor: shapes, the show count, the clip rectangle and the
// position, all in the 640 x 480 logical screen.

#include "plat/geometry.h"

#include <optional>

namespace plat {

// A cursor shape: a cursor resource id, or the standard arrow. A default
// Cursor is "no cursor" (the backend then shows the arrow).
struct Cursor {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const Cursor&, const Cursor&) = default;
};

inline constexpr int kStandardArrowCursorId = 32512;

// The program's cursor resource with this id; an empty Cursor when no such
// resource is registered.
Cursor LoadCursor(int resourceId);
// The system's standard arrow.
Cursor StandardArrowCursor();

// Adds one to (show) or subtracts one from (hide) the show counter and returns
// the new count. The cursor is visible while the count is 0 or more.
int ShowCursor(bool show);

// Keeps the cursor inside rect (screen coordinates, right and bottom
// exclusive); nullptr removes the clip. The cursor is moved inside at once.
void ClipCursor(const Rect* rect);
std::optional<Rect> GetClipCursor();

// Moves the cursor (clamped to the clip and the screen). When the position
// really changes, a mouse move at the new position is queued.
bool SetCursorPos(int x, int y);

// The cursor position in screen coordinates; false when it cannot be read
// (no display window, or the backend says so).
bool GetCursorPos(Point* point);

} // namespace plat
