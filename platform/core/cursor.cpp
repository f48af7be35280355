/*
 * Keeps the program's cursor state in the window manager and tells the backend only what has to
 * change on the real cursor. Position, clip and show count live there, and reads return those
 * stored values. ClipCursor goes through SetCursorPos when a new clip leaves the cursor outside,
 * so that move is also warped and queued as a mouse move.
 */
#include "plat/cursor.h"

#include "plat/backend.h"
#include "plat/resources.h"
#include "window_manager.h"

namespace plat {

Cursor LoadCursor(int resourceId) {
    if (!FindResource(ResourceKind::Cursor, resourceId))
        return Cursor{};
    return Cursor{resourceId};
}

Cursor StandardArrowCursor() {
    return Cursor{kStandardArrowCursorId};
}

// Calls nest, and the cursor shows while the count is 0 or more. From 0, two hides give -2, and
// two shows are needed to bring it back; the backend hears only of the crossings.
int ShowCursor(bool show) {
    WindowManager& wm = WindowManager::Get();
    const bool wasVisible = wm.showCount >= 0;
    wm.showCount += show ? 1 : -1;
    const bool visible = wm.showCount >= 0;
    if (visible != wasVisible)
        GetBackend().SetCursorVisible(visible);
    return wm.showCount;
}

void ClipCursor(const Rect* rect) {
    WindowManager& wm = WindowManager::Get();
    if (rect && !rect->IsEmpty())
        wm.clip = Intersect(*rect, Rect{0, 0, kLogicalWidth, kLogicalHeight});
    else
        wm.clip.reset();
    // A rectangle wholly off the logical screen leaves an empty intersection, which is treated as
    // no clip.
    if (wm.clip && wm.clip->IsEmpty())
        wm.clip.reset();
    GetBackend().SetCursorClip(wm.clip);
    const Point inside = wm.ClampToCursorBounds(wm.cursor);
    if (inside != wm.cursor)
        SetCursorPos(inside.x, inside.y);
}

std::optional<Rect> GetClipCursor() {
    return WindowManager::Get().clip;
}

bool SetCursorPos(int x, int y) {
    WindowManager& wm = WindowManager::Get();
    const Point p = wm.ClampToCursorBounds({x, y});
    if (p == wm.cursor)
        return true;
    wm.cursor = p;
    GetBackend().WarpCursor(p);
    wm.QueueMouseMove(p);
    return true;
}

// CanReadCursor only decides whether an answer is given; on false the output is left untouched.
bool GetCursorPos(Point* point) {
    if (!point || !GetBackend().CanReadCursor())
        return false;
    *point = WindowManager::Get().cursor;
    return true;
}

} // namespace plat
