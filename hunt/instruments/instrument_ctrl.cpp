/*
 * Draws the compass and the wind gauge, two child windows that each show one frame of a sprite.
 * Both share creation and drawing, and differ in how a value is turned into a frame. A new value
 * selects a frame and calls Redraw, which draws on the back surface and copies that area to the
 * primary one.
 */
#include "hunt/instruments/instrument_ctrl.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "engine/ui/game_cursor.h"

#include <array>

// Takes over the picture and fails without one. The no-direction frame is selected before the
// rectangle is measured, because the window is created with the size of that frame.
bool GInstrumentCtrl::CreateInstrument(GGraphics* device, std::unique_ptr<GSprite> picture,
                                       plat::Window* parent, int id, std::string_view windowName) {
    graphics = device;
    value = kNone;
    sprite = std::move(picture);
    if (!sprite)
        return false;
    ShowValue(kNone);
    sprite->SetViaViewport(true);
    rect = {};
    sprite->GetRect(&rect);
    const std::string className =
        plat::RegisterWindowClass(plat::cs::HRedraw | plat::cs::VRedraw, GameCursor(), false);
    return GWnd::Create(0, className, windowName, plat::ws::Child, rect, parent, id);
}

// False means there is no sprite or viewport to draw with. A hidden window or a missing surface
// counts as success, with the rectangle already updated.
bool GInstrumentCtrl::Redraw() {
    if (!sprite || sprite->Viewport() == nullptr)
        return false;
    sprite->GetRect(&rect);
    if (IsCreated())
        MoveWindow(rect, false);
    if (!IsWindowVisible() || graphics == nullptr || graphics->Back() == nullptr ||
        graphics->Primary() == nullptr)
        return true;
    GViewport* view = sprite->Viewport();
    view->SetDestination(graphics->Back());
    plat::Rect screen = rect;
    view->SourceToScreen(&screen);
    // Limits drawing to the gauge's own area; the old clip is restored straight after the draw, as
    // the viewport is not the gauge's own.
    view->SetClip(screen);
    sprite->DrawWhole();
    view->RestoreClip();
    plat::Surface* back = graphics->Back()->Raw();
    plat::Surface* primary = graphics->Primary()->Raw();
    // Cut to the primary surface, so a gauge partly off the screen copies only its visible part.
    // Source and destination share the same coordinates.
    screen = plat::Intersect(screen, plat::Rect{0, 0, primary->Width(), primary->Height()});
    if (screen.IsEmpty())
        return true;
    // If the fast copy is refused, the general Blt does the same copy.
    if (primary->BltFast(screen.left, screen.top, *back, &screen, plat::kBltFastWait) !=
        plat::kDisplayOk)
        primary->Blt(&screen, back, &screen, plat::kBltWait);
    return true;
}

plat::LResult GInstrumentCtrl::WindowProc(std::uint32_t message, plat::WParam wParam,
                                          plat::LParam lParam) {
    if (message == plat::msg::Paint)
        Redraw();
    return GWnd::WindowProc(message, wParam, lParam);
}

bool GCompassCtrl::Create(GGraphics* device, std::unique_ptr<GSprite> picture, plat::Window* parent,
                          int id) {
    return CreateInstrument(device, std::move(picture), parent, id, "GCompassCtrl Control Window");
}

// Gives a frame id, not an index: heading 2, north, gives 160. Values outside 0 to kNone give -1,
// which SetHeading ignores.
int GCompassCtrl::FrameIdFor(int heading) {
    // East, north-east, north, ... south-east; then no direction.
    static constexpr std::array<int, 9> ids = {155, 161, 160, 159, 158, 156, 162, 157, 0};
    return heading >= 0 && heading <= kNone ? ids[static_cast<std::size_t>(heading)] : -1;
}

bool GCompassCtrl::ShowValue(int v) {
    return sprite && sprite->SelectFrameById(FrameIdFor(v));
}

// Keeps the heading even when its frame is already showing, but redraws only when the frame
// changes.
void GCompassCtrl::SetHeading(int heading) {
    const int id = FrameIdFor(heading);
    if (id < 0 || !sprite)
        return;
    value = heading;
    const GFrame* shown = sprite->CurrentFrame();
    if (shown != nullptr && shown->frameId == id)
        return;
    if (sprite->SelectFrameById(id))
        Redraw();
}

bool GWindCtrl::Create(GGraphics* device, std::unique_ptr<GSprite> picture, plat::Window* parent,
                       int id) {
    return CreateInstrument(device, std::move(picture), parent, id, "GWindCtrl Control Window");
}

// Gives a position in the sprite's frame order, unlike the compass's ids: wind 1 gives frame 2,
// and anything out of range gives -1.
int GWindCtrl::FrameIndexFor(int wind) {
    static constexpr std::array<int, 9> frames = {0, 2, 1, 3, 7, 6, 4, 5, 8};
    return wind >= 0 && wind <= kNone ? frames[static_cast<std::size_t>(wind)] : -1;
}

bool GWindCtrl::ShowValue(int v) {
    return sprite && sprite->SetFrame(FrameIndexFor(v));
}

// An invalid wind leaves both the value and the picture as they were.
void GWindCtrl::SetWind(int wind) {
    const int index = FrameIndexFor(wind);
    if (index < 0 || !sprite)
        return;
    value = wind;
    if (index == sprite->FrameIndex())
        return;
    if (sprite->SetFrame(index))
        Redraw();
}
