/*
 * Runs the overhead map's window from creation through repeated visits. Create is called once to
 * fetch the devices and make the window, marker and tool bar; after that, Enter and Leave bracket
 * each visit. Enter prepares the pictures, resets the drag and refusal state, sets active and
 * draws. From then on WindowProc hands mouse, keys, typed characters and button clicks to their
 * handlers, which change the map or the view's state and redraw. The active flag links these
 * parts: Draw does nothing without it.
 */
#include "hunt/map/map_view_wnd.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/button_states.h"
#include "engine/ui/game_cursor.h"
#include "hunt/map/map_layers.h"
#include "hunt/map/map_rules.h"
#include "hunt/map/map_toolbar_dlg.h"
#include "ids/control_sets.h"
#include "ids/items.h"
#include "ids/map_items.h"
#include "plat/display.h"
#include "plat/messages.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

#include <algorithm>

namespace {

constexpr plat::Rect kWholeScreen{0, 0, 640, 480};

bool Carries(const GHuntSettings& settings, std::int32_t item) {
    return std::find(settings.carriedItems.begin(), settings.carriedItems.end(), item) !=
           settings.carriedItems.end();
}

// Looks through the features by type, so a bait or stand already on the map is noticed when it is
// entered again.
bool MapHas(const GHuntingMap& map, std::int32_t type) {
    for (const auto& f : map.Features())
        if (f->type == type)
            return true;
    return false;
}

} // namespace

GMapViewWnd::GMapViewWnd(GMapViewHost& viewHost) : host(viewHost) {}

// The cursor comes first, because a clip left behind would hold the mouse after the window is
// gone. The tool bar was created with this window as its owner, so it goes before DestroyWindow.
GMapViewWnd::~GMapViewWnd() {
    ReleaseCursor();
    toolbar.reset();
    marker.reset();
    mapSurface.reset();
    mapImage.reset();
    screenSurface.reset();
    screenImage.reset();
    DestroyWindow();
}

// Graphics, map, random source and settings are required. The control pictures are not: without
// them there is no marker and the bar comes up without buttons.
bool GMapViewWnd::Create() {
    devices = host.MapDevices();
    if (devices.graphics == nullptr || devices.map == nullptr || devices.random == nullptr ||
        devices.settings == nullptr)
        return false;
    if (devices.controlSurface != nullptr && devices.controlSprites != nullptr) {
        marker = std::make_unique<GSprite>(0, 0, 0, devices.controlSurface,
                                           control_set::HunterMarker, devices.controlSprites);
        // The hotspot goes to the middle of the frame, so PlaceMarker centres the marker on its
        // point.
        if (const GFrame* frame = marker->CurrentFrame())
            marker->SetHotspot(frame->rect.Width() / 2, frame->rect.Height() / 2);
    }
    const std::string className = plat::RegisterWindowClass(0, GameCursor(), false);
    if (!GWnd::Create(0, className, "Map View", plat::ws::Popup, kWholeScreen, devices.parent, 0))
        return false;
    // Made after the window, since the bar takes it as its owner.
    toolbar = std::make_unique<GMapToolbarDlg>(devices.graphics, this, devices.controlSurface,
                                               devices.controlSprites, devices.sound);
    return true;
}

// Opens the map for a visit. On a failed load it returns false before active is set, so the view
// stays hidden and Draw keeps doing nothing.
bool GMapViewWnd::Enter() {
    GGraphics* graphics = devices.graphics;
    // The screen picture is kept between visits. Both parts are built in locals and stored when
    // complete, so after a failure screenSurface is still null and the next Enter tries again.
    if (!screenSurface) {
        auto image = std::make_unique<GImage>();
        auto surface = std::make_unique<GSurface>();
        if (!image->LoadResource(kScreenResource) ||
            !surface->CreateFromImage(graphics, image.get(), false))
            return false;
        screenImage = std::move(image);
        screenSurface = std::move(surface);
    }
    // The map picture is loaded afresh for each visit, because BuildTerrainLayer draws into it and
    // would otherwise paint over the cells of the last visit.
    mapImage = std::make_unique<GImage>();
    mapSurface = std::make_unique<GSurface>();
    if (!mapImage->Load(kMapPicture) ||
        !mapSurface->CreateFromImage(graphics, mapImage.get(), false)) {
        mapImage.reset();
        mapSurface.reset();
        return false;
    }
    // The sprite file is read once: the sprites made from it keep its surface.
    if (!icons.Loaded() && !icons.Load(graphics))
        return false;
    // The terrain goes into the map picture first, then the picture into the
    // screen, so that the cells and trees show.
    map_view::BuildTerrainLayer(*devices.map, icons, mapSurface.get(), *devices.random);
    const plat::Rect whole{0, 0, mapSurface->Width(), mapSurface->Height()};
    // Copied at its own size to (29, 28), covering the map of an earlier visit in the kept screen
    // picture.
    screenSurface->Raw()->BltFast(map_view::kMapRect.left, map_view::kMapRect.top,
                                  *mapSurface->Raw(), &whole, plat::kBltFastWait);
    // The world runs while the map is up (the hunt start paused it).
    if (devices.map->paused)
        devices.map->ResumeClock();
    PlaceMarkerOnHunter();
    // Nothing of the last visit's refusals or drag may carry over, as Draw reads all of these
    // flags.
    standRefused = baitRefused = false;
    dragging = walking = false;
    // Must come before Draw, which returns at once while the view is not active.
    active = true;
    ShowWindow(plat::sw::Show);
    SetFocus();
    if (toolbar)
        toolbar->ShowWindow(plat::sw::Show);
    SetToolStates();
    Draw();
    host.RestartFrameTimer();
    return true;
}

void GMapViewWnd::Leave() {
    // A drag is ended while the view is still active, so the cursor is freed and the marker goes
    // back to the hunter.
    if (dragging)
        CancelDrag();
    ReleaseCursor();
    if (toolbar)
        toolbar->ShowWindow(plat::sw::Hide);
    ShowWindow(plat::sw::Hide);
    // The map picture is dropped, as Enter loads a new one. The screen picture and the icons stay
    // for the next visit.
    mapSurface.reset();
    mapImage.reset();
    active = false;
}

// Bait and stand need their option switched on and none of their kind on the map yet; with one
// already there the button comes up greyed. Show animals and marker depend on what the hunter
// carries.
void GMapViewWnd::SetToolStates() {
    if (!toolbar)
        return;
    const GHuntSettings& s = *devices.settings;
    const GHuntingMap& map = *devices.map;
    auto set = [&](int id, bool usable) {
        if (GButton* b = toolbar->Button(id))
            b->SetState(usable ? button_state::Normal : button_state::Disabled);
    };
    set(GMapToolbarDlg::baitId, s.baitOption != 0 && !MapHas(map, map_item::BearBait));
    set(GMapToolbarDlg::standId, s.treeStandOption != 0 && !MapHas(map, map_item::TreeStand));
    set(GMapToolbarDlg::showAnimalsId, Carries(s, item_id::OverheadItemA));
    set(GMapToolbarDlg::markerId, Carries(s, item_id::OverheadItemB));
    for (int id : {GMapToolbarDlg::huntHereId, GMapToolbarDlg::lodgeId})
        set(id, true);
}

// The button's state is the record of whether a tool may be used, so greying a button is enough to
// block its command. An id without a button counts as not usable.
bool GMapViewWnd::ToolUsable(int id) const {
    const GButton* b = toolbar ? toolbar->Button(id) : nullptr;
    return b != nullptr && b->State() != button_state::Disabled;
}

plat::LResult GMapViewWnd::WindowProc(std::uint32_t message, plat::WParam wParam,
                                      plat::LParam lParam) {
    const plat::Point point{plat::PointParamX(lParam), plat::PointParamY(lParam)};
    switch (message) {
    case plat::msg::LButtonDown:
        OnLeftButton(point);
        return 0;
    case plat::msg::MouseMove:
        OnMouseMove(point);
        return 0;
    case plat::msg::RButtonDown:
        // A right click gives up a drag, but not a walk that has begun.
        if (dragging && !walking)
            CancelDrag();
        return 0;
    case plat::msg::KeyDown:
        OnKey(static_cast<int>(wParam));
        return 0;
    case plat::msg::Char:
        OnCharacter(static_cast<unsigned>(wParam));
        return 0;
    case plat::msg::Notify:
        if (lParam != 0) {
            const auto* notice = reinterpret_cast<const plat::NotifyHeader*>(lParam);
            if (notice->code == plat::notify::Click) {
                OnCommand(static_cast<int>(notice->idFrom));
                // The click may have moved the focus to the bar, so it is taken back for the keys.
                // The command may also have closed the map, and then the focus is left alone.
                if (active)
                    SetFocus();
            }
        }
        return 0;
    case plat::msg::SysKeyDown:
    case plat::msg::ActivateApp:
    case plat::msg::Activate:
        host.ForwardToMainWindow(message, wParam, lParam);
        return 0;
    case plat::msg::Paint:
        // Present puts the picture on the screen, so nothing is painted here. The area must still
        // be marked valid, or Windows would keep sending paint messages.
        ValidateRect();
        return 0;
    case plat::msg::EraseBackground:
        // Tells Windows the background is done, so it doesn't fill the window over the map.
        return 1;
    default:
        break;
    }
    return DefWindowProc(message, wParam, lParam);
}
