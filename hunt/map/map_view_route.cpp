// The route: dragged from the marker with the cursor held inside the map,
// then walked frame by frame while the world runs fast.

#include "hunt/map/map_rules.h"
#include "hunt/map/map_view_wnd.h"
#include "plat/clock.h"
#include "plat/cursor.h"
#include "plat/display_present.h"
#include "plat/message_loop.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

#include <algorithm>

// The 1 is taken off because right and bottom lie just outside the rectangle. This matches the
// area given to ClipCursor, whose right and bottom are outside too.
plat::Point GMapViewWnd::ClampToDragArea(plat::Point p) const {
    const plat::Rect& r = map_view::kMapRect;
    return {std::clamp(p.x, r.left + kDragMargin, r.right - kDragMargin - 1),
            std::clamp(p.y, r.top + kDragMargin, r.bottom - kDragMargin - 1)};
}

void GMapViewWnd::StartDrag(plat::Point point) {
    const plat::Rect& r = map_view::kMapRect;
    // ClipCursor works in screen coordinates, while the map rectangle is in the window's.
    const plat::Point topLeft = ClientToScreen({r.left + kDragMargin, r.top + kDragMargin});
    const plat::Point bottomRight = ClientToScreen({r.right - kDragMargin, r.bottom - kDragMargin});
    const plat::Rect area{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    plat::ShowCursor(false);
    plat::ClipCursor(&area);
    cursorHeld = true;
    // Without a hunter the route starts at the middle of the map, screen point (216, 215).
    dragStart = map_view::MapToScreen(devices.map->Hunter() ? devices.map->Hunter()->position
                                                            : GPoint(5000, 5000));
    dragEnd = ClampToDragArea(point);
    // Set before Draw, which then takes the route branch.
    dragging = true;
    PlaceMarker(dragEnd);
    Draw();
}

// Hiding and showing the cursor must stay paired. cursorHeld lets every way out of a drag call
// this, even twice in a row.
void GMapViewWnd::ReleaseCursor() {
    if (!cursorHeld)
        return;
    plat::ClipCursor(nullptr);
    plat::ShowCursor(true);
    cursorHeld = false;
}

void GMapViewWnd::CancelDrag() {
    // Cleared before Draw, or the route would be drawn again.
    dragging = false;
    PlaceMarkerOnHunter();
    Draw();
    ReleaseCursor();
}

// Walks the hunter to dragEnd and returns once he has arrived, so the caller is held here for the
// whole walk. Without a hunter the drag is cancelled.
void GMapViewWnd::Walk() {
    GHuntingMap& map = *devices.map;
    GHunter* hunter = map.Hunter();
    if (hunter == nullptr) {
        CancelDrag();
        return;
    }
    hunter->WalkTo(map_view::ScreenToMap(dragEnd));
    map.showAnimals = false;
    walking = true;
    walkFrames = 0;
    // The world runs fast while the hunter walks; each frame shows where he
    // is. The desktop's events are read meanwhile, and handled once he is
    // there; between frames the loop waits.
    std::uint32_t due = plat::GetTickCount();
    while (!hunter->Arrived()) {
        PlaceMarkerOnHunter();
        ComposeLayers();
        DrawInformation();
        // The line starts at the hunter's present spot, so it shrinks to the way still ahead.
        DrawRoute(map_view::MapToScreen(hunter->position));
        plat::PresentIfDirty();
        map.Update(1);
        ++walkFrames;
        due += kWalkFrame;
        // The signed difference stays right when the tick counter wraps. With due at 100 and the
        // clock at 90 the loop waits 10 ms; at 130 it gets -30, doesn't wait and moves due to 130,
        // so lost time is not made up by a burst of frames.
        const auto wait = static_cast<std::int32_t>(due - plat::GetTickCount());
        if (wait > 0)
            plat::Delay(static_cast<std::uint32_t>(wait));
        else
            due = plat::GetTickCount();
        plat::PumpEvents();
    }
    PlaceMarkerOnHunter();
    // A refusal belonged to the old spot, so it goes before the information picture is drawn for
    // the new one.
    standRefused = baitRefused = false;
    walking = false;
    dragging = false;
    Draw();
    ReleaseCursor();
}

void GMapViewWnd::OnLeftButton(plat::Point point) {
    if (walking)
        return;
    if (dragging) {
        // The second click's own position is not used: the walk goes to dragEnd, which is already
        // kept inside the map.
        Walk();
        return;
    }
    const plat::Rect& r = map_view::kMapRect;
    if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom)
        StartDrag(point);
}

void GMapViewWnd::OnMouseMove(plat::Point point) {
    if (!dragging || walking)
        return;
    dragEnd = ClampToDragArea(point);
    PlaceMarker(dragEnd);
    DrawRoute(dragStart);
}
