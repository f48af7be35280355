/*
 * Hides and confines the cursor, and measures its moves from a fixed middle point that Capture and
 * Recentre put it back to.
 */
#include "hunt/instruments/look_cursor.h"

#include "engine/graphics/viewport.h"
#include "plat/cursor.h"

namespace look_cursor {

namespace {

constexpr plat::Rect kView{0, 0, 640, 407};

} // namespace

void Capture(const GViewport* view) {
    // The show state is a counter, so one call may not be enough: from 1 it takes two to get below
    // zero.
    while (plat::ShowCursor(false) >= 0) {
    }
    plat::Rect clip = kView;
    if (view != nullptr) {
        view->GetDestRect(&clip);
    }
    plat::ClipCursor(&clip);
    Recentre();
}

void Release() {
    while (plat::ShowCursor(true) < 0) {
    }
    plat::ClipCursor(nullptr);
}

plat::Point AimScroll(int x, int y) {
    return {x - kCentreX, y - kCentreY};
}

plat::Point GlassScroll(int x, int y, double magnification) {
    const plat::Point d = AimScroll(x, y);
    return {static_cast<int>(d.x / magnification + 0.5),
            static_cast<int>(d.y / magnification + 0.5)};
}

void Recentre() {
    plat::SetCursorPos(kCentreX, kCentreY);
}

} // namespace look_cursor
