// The map view's drawing: the layers, the information picture, the route
// and the marker onto the back page, then the view's part onto the screen.

#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "hunt/instruments/instrument_ctrl.h"
#include "hunt/map/map_layers.h"
#include "hunt/map/map_rules.h"
#include "hunt/map/map_toolbar_dlg.h"
#include "hunt/map/map_view_wnd.h"
#include "ids/overhead_sets.h"
#include "plat/display.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

#include <cstdlib>

// Draws the whole view, and does nothing until Enter has set active. During a drag it hands over
// to DrawRoute, since a plain redraw would wipe the route line.
void GMapViewWnd::Draw() {
    if (!active || !screenSurface)
        return;
    if (dragging && !walking) {
        DrawRoute(dragStart);
        return;
    }
    if (toolbar && toolbar->WindGauge())
        toolbar->WindGauge()->SetWind(devices.map->windDirection);
    ComposeLayers();
    DrawInformation();
    if (marker)
        marker->Draw(nullptr, nullptr, false);
    Present();
}

// Starts from the clean screen picture, which wipes the icons, route and marker of the last frame.
// Animals come after the features and so lie on top of them.
void GMapViewWnd::ComposeLayers() {
    GSurface* back = devices.graphics->Back();
    if (back == nullptr)
        return;
    // A normal blit: the pages may carry a clipper, which a fast blit refuses.
    back->Raw()->Blt(&kViewRect, screenSurface->Raw(), &kViewRect, plat::kBltWait, nullptr);
    map_view::DrawFeatureLayer(*devices.map, icons, back);
    map_view::DrawAnimalLayer(*devices.map, icons, back);
}

void GMapViewWnd::DrawInformation() {
    informationFrame = map_view::InformationFrameAt(*devices.map, standRefused, baitRefused);
    GSprite* picture = icons.Icon(overhead_set::InformationPicture);
    GSurface* back = devices.graphics->Back();
    // If the picture or the frame is missing, nothing is drawn and the screen picture shows
    // through.
    if (picture == nullptr || back == nullptr || !picture->SelectFrameById(informationFrame))
        return;
    picture->AttachTo(back, nullptr);
    int hotX = 0, hotY = 0;
    picture->GetHotspot(&hotX, &hotY);
    // A sprite is placed by its hotspot, so adding the hotspot puts the picture's top left corner
    // at kInformationAt.
    picture->MoveTo(kInformationAt.x + hotX, kInformationAt.y + hotY);
    picture->Draw(nullptr, nullptr, false);
}

// Redraws the frame with a line from the given point to dragEnd. If the page can't be locked, the
// line is left out, but the marker and the rest still appear.
void GMapViewWnd::DrawRoute(plat::Point from) {
    ComposeLayers();
    DrawInformation();
    GSurface* back = devices.graphics->Back();
    if (back != nullptr && back->Lock() == plat::kDisplayOk) {
        std::uint8_t* bits = back->LockedBits();
        const int pitch = back->Pitch();
        // One pixel wide, from the start to the end.
        int x = from.x, y = from.y;
        const int dx = std::abs(dragEnd.x - x), sx = x < dragEnd.x ? 1 : -1;
        const int dy = -std::abs(dragEnd.y - y), sy = y < dragEnd.y ? 1 : -1;
        // Bresenham's line: error tells which axis steps next, in whole numbers. From (0, 0) to
        // (3, 1), dx is 3, dy is -1 and error starts at 2; the pixels set are (0, 0), (1, 0), (2,
        // 1) and (3, 1).
        int error = dx + dy;
        for (;;) {
            // The bytes are written directly, one per pixel, so points off the page must be
            // skipped. Rows are pitch bytes apart, which may be more than the width.
            if (x >= 0 && y >= 0 && x < back->Width() && y < back->Height())
                bits[y * pitch + x] = static_cast<std::uint8_t>(kRouteColour);
            // Tested after the pixel is set, so the end point is drawn and a route of no length
            // gives one pixel.
            if (x == dragEnd.x && y == dragEnd.y)
                break;
            const int e2 = 2 * error;
            if (e2 >= dy) {
                error += dy;
                x += sx;
            }
            if (e2 <= dx) {
                error += dx;
                y += sy;
            }
        }
        // The page must be unlocked before the marker and Present use it again.
        back->Unlock();
    }
    if (marker)
        marker->Draw(nullptr, nullptr, false);
    Present();
}

void GMapViewWnd::Present() {
    GSurface* back = devices.graphics->Back();
    GSurface* primary = devices.graphics->Primary();
    if (back == nullptr || primary == nullptr)
        return;
    // The view's part only: the tool bar below keeps what it drew itself.
    primary->Raw()->Blt(&kViewRect, back->Raw(), &kViewRect, plat::kBltWait, nullptr);
}

// Moves the marker on the back page without showing it; it appears with the next Draw or
// DrawRoute. The point is the marker's centre, as Create put the hotspot there.
void GMapViewWnd::PlaceMarker(plat::Point at) {
    if (!marker)
        return;
    marker->AttachTo(devices.graphics->Back(), nullptr);
    marker->MoveTo(at.x, at.y);
}

void GMapViewWnd::PlaceMarkerOnHunter() {
    // Without a hunter the marker stays where it was.
    if (const GHunter* hunter = devices.map->Hunter())
        PlaceMarker(map_view::MapToScreen(hunter->position));
}
