#include "hunt/map/map_view_wnd.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/button_states.h"
#include "engine/ui/game_cursor.h"
#include "hunt/instruments/instrument_ctrl.h"
#include "hunt/map/map_layers.h"
#include "hunt/map/map_rules.h"
#include "hunt/map/map_toolbar_dlg.h"
#include "ids/control_sets.h"
#include "ids/items.h"
#include "ids/map_items.h"
#include "ids/overhead_sets.h"
#include "ids/remarks.h"
#include "plat/clock.h"
#include "plat/cursor.h"
#include "plat/display.h"
#include "plat/keys.h"
#include "plat/message_loop.h"
#include "plat/messages.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr plat::Rect kWholeScreen{0, 0, 640, 480};
constexpr double kTreeNear = 100;
constexpr int kCheatRemarkChance = 25;

bool Carries(const GHuntSettings& settings, std::int32_t item) {
    return std::find(settings.carriedItems.begin(), settings.carriedItems.end(), item) !=
           settings.carriedItems.end();
}

bool MapHas(const GHuntingMap& map, std::int32_t type) {
    for (const auto& f : map.Features())
        if (f->type == type)
            return true;
    return false;
}

} // namespace

GMapViewWnd::GMapViewWnd(GMapViewHost& viewHost) : host(viewHost) {}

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

bool GMapViewWnd::Create() {
    devices = host.MapDevices();
    if (devices.graphics == nullptr || devices.map == nullptr || devices.random == nullptr ||
        devices.settings == nullptr)
        return false;
    if (devices.controlSurface != nullptr && devices.controlSprites != nullptr) {
        marker = std::make_unique<GSprite>(0, 0, 0, devices.controlSurface,
                                           control_set::HunterMarker, devices.controlSprites);
        if (const GFrame* frame = marker->CurrentFrame())
            marker->SetHotspot(frame->rect.Width() / 2, frame->rect.Height() / 2);
    }
    const std::string className = plat::RegisterWindowClass(0, GameCursor(), false);
    if (!GWnd::Create(0, className, "Map View", plat::ws::Popup, kWholeScreen, devices.parent, 0))
        return false;
    toolbar = std::make_unique<GMapToolbarDlg>(devices.graphics, this, devices.controlSurface,
                                               devices.controlSprites, devices.sound);
    return true;
}

bool GMapViewWnd::Enter() {
    GGraphics* graphics = devices.graphics;
    if (!screenSurface) {
        auto image = std::make_unique<GImage>();
        auto surface = std::make_unique<GSurface>();
        if (!image->LoadResource(kScreenResource) ||
            !surface->CreateFromImage(graphics, image.get(), false))
            return false;
        screenImage = std::move(image);
        screenSurface = std::move(surface);
    }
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
    screenSurface->Raw()->BltFast(map_view::kMapRect.left, map_view::kMapRect.top,
                                  *mapSurface->Raw(), &whole, plat::kBltFastWait);
    // The world runs while the map is up (the hunt start paused it).
    if (devices.map->paused)
        devices.map->ResumeClock();
    PlaceMarkerOnHunter();
    standRefused = baitRefused = false;
    dragging = walking = false;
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
    if (dragging)
        CancelDrag();
    ReleaseCursor();
    if (toolbar)
        toolbar->ShowWindow(plat::sw::Hide);
    ShowWindow(plat::sw::Hide);
    mapSurface.reset();
    mapImage.reset();
    active = false;
}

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

bool GMapViewWnd::ToolUsable(int id) const {
    const GButton* b = toolbar ? toolbar->Button(id) : nullptr;
    return b != nullptr && b->State() != button_state::Disabled;
}

// ---- drawing ----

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

void GMapViewWnd::ComposeLayers() {
    GSurface* back = devices.graphics->Back();
    if (back == nullptr)
        return;
    back->Raw()->BltFast(0, 0, *screenSurface->Raw(), &kViewRect, plat::kBltFastWait);
    map_view::DrawFeatureLayer(*devices.map, icons, back);
    map_view::DrawAnimalLayer(*devices.map, icons, back);
}

void GMapViewWnd::DrawInformation() {
    informationFrame = map_view::InformationFrameAt(*devices.map, standRefused, baitRefused);
    GSprite* picture = icons.Icon(overhead_set::InformationPicture);
    GSurface* back = devices.graphics->Back();
    if (picture == nullptr || back == nullptr || !picture->SelectFrameById(informationFrame))
        return;
    picture->AttachTo(back, nullptr);
    int hotX = 0, hotY = 0;
    picture->GetHotspot(&hotX, &hotY);
    picture->MoveTo(kInformationAt.x + hotX, kInformationAt.y + hotY);
    picture->Draw(nullptr, nullptr, false);
}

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
        int error = dx + dy;
        for (;;) {
            if (x >= 0 && y >= 0 && x < back->Width() && y < back->Height())
                bits[y * pitch + x] = static_cast<std::uint8_t>(kRouteColour);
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
    primary->Raw()->BltFast(0, 0, *back->Raw(), &kViewRect, plat::kBltFastWait);
}

void GMapViewWnd::PlaceMarker(plat::Point at) {
    if (!marker)
        return;
    marker->AttachTo(devices.graphics->Back(), nullptr);
    marker->MoveTo(at.x, at.y);
}

void GMapViewWnd::PlaceMarkerOnHunter() {
    if (const GHunter* hunter = devices.map->Hunter())
        PlaceMarker(map_view::MapToScreen(hunter->position));
}

// ---- the route ----

plat::Point GMapViewWnd::ClampToDragArea(plat::Point p) const {
    const plat::Rect& r = map_view::kMapRect;
    return {std::clamp(p.x, r.left + kDragMargin, r.right - kDragMargin - 1),
            std::clamp(p.y, r.top + kDragMargin, r.bottom - kDragMargin - 1)};
}

void GMapViewWnd::StartDrag(plat::Point point) {
    const plat::Rect& r = map_view::kMapRect;
    const plat::Point topLeft = ClientToScreen({r.left + kDragMargin, r.top + kDragMargin});
    const plat::Point bottomRight = ClientToScreen({r.right - kDragMargin, r.bottom - kDragMargin});
    const plat::Rect area{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    plat::ShowCursor(false);
    plat::ClipCursor(&area);
    cursorHeld = true;
    dragStart = map_view::MapToScreen(devices.map->Hunter() ? devices.map->Hunter()->position
                                                            : GPoint(5000, 5000));
    dragEnd = ClampToDragArea(point);
    dragging = true;
    PlaceMarker(dragEnd);
    Draw();
}

void GMapViewWnd::ReleaseCursor() {
    if (!cursorHeld)
        return;
    plat::ClipCursor(nullptr);
    plat::ShowCursor(true);
    cursorHeld = false;
}

void GMapViewWnd::CancelDrag() {
    dragging = false;
    PlaceMarkerOnHunter();
    Draw();
    ReleaseCursor();
}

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
        DrawRoute(map_view::MapToScreen(hunter->position));
        map.Update(1);
        ++walkFrames;
        due += kWalkFrame;
        const auto wait = static_cast<std::int32_t>(due - plat::GetTickCount());
        if (wait > 0)
            plat::Delay(static_cast<std::uint32_t>(wait));
        else
            due = plat::GetTickCount();
        plat::PumpEvents();
        plat::RunPresentHook();
    }
    PlaceMarkerOnHunter();
    standRefused = baitRefused = false;
    walking = false;
    dragging = false;
    Draw();
    ReleaseCursor();
}

// ---- commands ----

void GMapViewWnd::HuntHere() {
    GHuntingMap& map = *devices.map;
    if (map.ClosestFeatureType() == map_item::TreeStand)
        map_view::MoveHunterToStand(map);
    host.StartHunt(map_view::AreaAtHunter(map));
}

void GMapViewWnd::PlaceAtTree(std::int32_t type, int buttonId) {
    GHuntingMap& map = *devices.map;
    const GHunter* hunter = map.Hunter();
    const GMapItem* tree = hunter ? map.NearestCover(hunter->position) : nullptr;
    const bool fits = tree != nullptr && Distance(tree->centre, hunter->position) < kTreeNear &&
                      map.TerrainAt(hunter->position) != map_item::HighGround;
    if (fits) {
        map.AddMapItem(tree->centre, type);
        if (GButton* b = toolbar ? toolbar->Button(buttonId) : nullptr)
            b->SetState(button_state::Disabled);
        standRefused = baitRefused = false;
    } else {
        standRefused = type == map_item::TreeStand;
        baitRefused = type == map_item::BearBait;
    }
}

void GMapViewWnd::OnCommand(int id) {
    switch (id) {
    case GMapToolbarDlg::huntHereId:
        HuntHere();
        return;
    case GMapToolbarDlg::lodgeId:
        host.RequestLodge(true);
        return;
    case control_set::LodgeHelp:
        host.OpenHelp();
        return;
    default:
        break;
    }
    // A tool shown as not usable does nothing.
    if (!ToolUsable(id))
        return;
    GHuntingMap& map = *devices.map;
    switch (id) {
    case GMapToolbarDlg::baitId:
        PlaceAtTree(map_item::BearBait, id);
        break;
    case GMapToolbarDlg::standId:
        PlaceAtTree(map_item::TreeStand, id);
        break;
    case GMapToolbarDlg::markerId:
        if (map.Hunter())
            map.AddMapItem(map.Hunter()->position, map_item::Marker);
        break;
    case GMapToolbarDlg::showAnimalsId:
        map.ShowAnimalsBriefly();
        break;
    default:
        return;
    }
    Draw();
}

void GMapViewWnd::OnCharacter(unsigned character) {
    const int code = codes.Feed(character);
    if (code < 0)
        return;
    GHuntingMap& map = *devices.map;
    GHunter* hunter = map.Hunter();
    switch (code) {
    case 0:
        map.showAllAnimals = !map.showAllAnimals;
        break;
    case 1:
        if (hunter)
            hunter->teleportSwitch = !hunter->teleportSwitch;
        break;
    case 2:
        if (hunter)
            hunter->exposureSwitch = !hunter->exposureSwitch;
        break;
    case 3:
        map.showTracks = !map.showTracks;
        break;
    default:
        return;
    }
    devices.settings->cheated = 1;
    host.Speak(remark::CheatUsed, kCheatRemarkChance);
    Draw();
}

void GMapViewWnd::OnKey(int key) {
    if (key == plat::vk::Return) {
        if (dragging) {
            if (!walking)
                Walk();
        } else {
            // The hunt starts in the area of the hunter's spot, as with the
            // hunt-here button (no area has been chosen before the first).
            HuntHere();
        }
    } else if (key == plat::vk::Escape) {
        if (dragging)
            CancelDrag();
        else
            host.RequestLodge(false);
    }
}

void GMapViewWnd::OnLeftButton(plat::Point point) {
    if (walking)
        return;
    if (dragging) {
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
        ValidateRect();
        return 0;
    case plat::msg::EraseBackground:
        return 1;
    default:
        break;
    }
    return DefWindowProc(message, wParam, lParam);
}
