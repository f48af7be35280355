/*
 * Runs the target range as a window that is made once by Create and then opened and closed by
 * Enter and Leave. Enter gives the hunter a weapon maker of the range's own, builds the panorama
 * with its targets and shows the control bar; Leave takes these down and gives the hunter its own
 * maker back. While the range is active, the checks of the bar's buttons decide whether the mouse
 * aims, looks through the binoculars or does neither. A left click fires and sets shotPending, and
 * DrawFrame judges the shot once the weapon has a result.
 */
#include "range/target_range_wnd.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/palette.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/sound/dx_sound.h"
#include "engine/ui/game_cursor.h"
#include "engine/ui/push_button.h"
#include "hunt/instruments/binocular_picture.h"
#include "hunt/instruments/look_cursor.h"
#include "hunt/instruments/zoom.h"
#include "ids/areas.h"
#include "ids/control_sets.h"
#include "ids/range_sets.h"
#include "ids/sounds.h"
#include "ids/weapons.h"
#include "plat/clock.h"
#include "plat/cursor.h"
#include "plat/keys.h"
#include "plat/messages.h"
#include "plat/random.h"
#include "range/range_magnification.h"
#include "range/range_targets.h"
#include "range/target_control_bar_dlg.h"
#include "weapons/hunting_weapon.h"
#include "weapons/weapon_maker.h"
#include "world/hunter/hunter.h"
#include "world/scene/scene.h"

namespace {

constexpr plat::Rect kWholeScreen{0, 0, 640, 480};
constexpr plat::Rect kView{0, 0, 640, 407};
constexpr plat::Rect kRedrawn{0, 0, 640, 425};
constexpr const char* kPanorama = "Images\\BG05.bmp";
constexpr double kTargetScale = 0.5;
constexpr double kMarkScale = 0.25;
constexpr double kDepthPerUnit = 500;
// A shot's distance is its sprite's depth / 100, five times the map distance.
constexpr double kMapUnitsPerShotDistance = 0.2;

// The range's sounds: the remarks, the birds, a distant rifle and the stream.
// The lodge's nightingale is loaded for the whole run: it is played here but
// never unloaded on leaving.
constexpr std::int32_t kSounds[] = {sound_id::TheresAGoodShot,
                                    sound_id::ThatdBeAKillForSure,
                                    sound_id::NotQuiteThereYet,
                                    sound_id::IdBetterKeepPracticing,
                                    sound_id::BlackBird1,
                                    sound_id::Chipmunk1,
                                    sound_id::Crow1,
                                    sound_id::Nightingale3,
                                    sound_id::BlueJay1,
                                    sound_id::Robin5,
                                    sound_id::Skylark2,
                                    sound_id::DistantRifleFire,
                                    sound_id::Stream1};

bool IsWeaponId(int id) {
    switch (id) {
    case weapon_id::Bow:
    case weapon_id::MuzzleLoader:
    case weapon_id::Pistol:
    case weapon_id::Rifle:
    case weapon_id::Shotgun:
    case weapon_id::RocketLauncher:
        return true;
    default:
        return false;
    }
}

// The weapon the range hands out: the one chosen in the set-up. A rocket
// launcher taken up by a typed code in the hunt stays in the hunt.
std::int32_t RangeWeapon() {
    GHuntSettings& settings = GHuntSettings::Get();
    settings.currentWeapon = settings.chosenWeapon;
    return settings.chosenWeapon;
}

} // namespace

GTargetRangeWnd::GTargetRangeWnd(GTargetRangeHost& rangeHost) : host(rangeHost) {}

GTargetRangeWnd::~GTargetRangeWnd() {
    // The game releases the hunter and the sprite lists before its screens:
    // nothing of theirs is touched here.
    controlBar.reset();
    zoom.reset();
    binocularSprite.reset();
    rangeSurface.reset();
    rangePicture.reset();
    DestroyWindow();
}

// Makes the window without showing it; Enter does that. The binocular picture is optional: without
// the control pictures the range still opens, but BuildRange then makes no zoom and DrawFrame has
// nothing to draw for the binoculars.
bool GTargetRangeWnd::Create() {
    devices = host.RangeDevices();
    if (devices.graphics == nullptr) {
        return false;
    }
    if (devices.controlSurface != nullptr && devices.controlSprites != nullptr) {
        binocularSprite = std::make_unique<GSprite>(
            0, 0, 0, devices.controlSurface, control_set::BinocularFrame, devices.controlSprites);
        binocularSprite->SetHotspot(0, 0);
        binocular_picture::Place(*binocularSprite);
    }
    const std::string className =
        plat::RegisterWindowClass(plat::cs::HRedraw | plat::cs::VRedraw, GameCursor(), false);
    return GWnd::Create(0, className, "Target Range", plat::ws::Popup, kWholeScreen, devices.parent,
                        0);
}

GHuntingWeapon* GTargetRangeWnd::Weapon() const {
    return devices.hunter != nullptr ? dynamic_cast<GHuntingWeapon*>(devices.hunter->Weapon())
                                     : nullptr;
}

bool GTargetRangeWnd::Enter() {
    // The devices are read anew on each entry. Graphics and random are required and used unchecked
    // from here on; the hunter, the scene and the sound may be null and are tested before use.
    devices = host.RangeDevices();
    if (devices.graphics == nullptr || devices.random == nullptr) {
        return false;
    }
    const std::int32_t weaponId = RangeWeapon();
    if (devices.hunter != nullptr) {
        WeaponContext context;
        context.graphics = devices.graphics;
        context.sound = devices.sound;
        context.controlMap = devices.controlSprites;
        context.controlSprites = devices.controlSurface;
        context.window = this;
        context.scrollPending = [this] { return host.ScrollPending(); };
        GGraphics* graphics = devices.graphics;
        context.makeScope = [graphics](GSprite* picture, const plat::Rect& window) {
            return std::unique_ptr<GScope>(std::make_unique<GZoom>(graphics, picture, &window));
        };
        weaponMaker = std::make_unique<GHuntingWeaponMaker>(context, *devices.random);
        // The hunter's own maker and view are kept before they are replaced, for Leave to put
        // back. The weapon is created last, so that the range's maker makes it and it works in
        // this window.
        huntersMaker = devices.hunter->WeaponMaker();
        huntersView = devices.hunter->view;
        devices.hunter->SetWeaponMaker(weaponMaker.get());
        devices.hunter->SetView(this);
        devices.hunter->CreateWeapon();
    }
    if (GHuntingWeapon* weapon = Weapon()) {
        // A result left over in the weapon is taken and dropped, or the first shot would be judged
        // by it.
        weapon->TakeResult();
    }
    shotPending = false;
    if (!BuildRange()) {
        Leave();
        return false;
    }
    active = true;
    ShowWindow(plat::sw::Show);
    if (!controlBar) {
        controlBar = std::make_unique<GTargetControlBarDlg>(
            devices.graphics, this, devices.controlSurface, devices.controlSprites, devices.sound);
    }
    controlBar->SetWeaponButton(weaponId);
    controlBar->ShowWindow(plat::sw::Show);
    controlBar->UpdateWindow();
    SetFocus();
    if (devices.sound != nullptr) {
        devices.sound->LoadSounds(kSounds, static_cast<int>(std::size(kSounds)));
    }
    host.AdvanceLoading(1);
    return true;
}

// Prepares the picture, the surface and the targets in that order. Only a picture or surface that
// can't be made causes a failure; without the scene or its sprites the range opens with no
// targets.
bool GTargetRangeWnd::BuildRange() {
    if (!rangePicture) {
        // Kept local until it has loaded, so a failure leaves rangePicture null and the next entry
        // tries again.
        auto picture = std::make_unique<GImage>();
        if (!picture->Load(kPanorama)) {
            return false;
        }
        rangePicture = std::move(picture);
        // The panorama's colours are the game's own; they are put up here
        // too, since the range may be the first screen of a run (a hunt
        // started from the command line never passes the lodge).
        auto colours = std::make_unique<GPalette>();
        if (rangePicture->Dib() != nullptr && colours->CreateFromImage(*rangePicture->Dib())) {
            devices.graphics->SetPalette(colours.get());
            palette = std::move(colours);
        }
    }
    if (devices.scene != nullptr) {
        // Set before the targets are placed, since the panorama's width and MapToScreen are taken
        // from the scene below.
        devices.scene->SetArea(area_id::TargetRange);
    }
    if (!rangeSurface) {
        auto surface = std::make_unique<GSurface>();
        if (!surface->CreateFromImage(devices.graphics, rangePicture.get(), false)) {
            return false;
        }
        rangeSurface = std::move(surface);
    }
    GViewport* view = devices.fullViewport;
    if (view != nullptr) {
        view->Attach(rangeSurface.get(), devices.graphics->Back(), &kView, 0, 0);
        // The panorama wraps sideways but not up and down, so the view can turn past its edge.
        view->SetWrap(true, false);
    }
    if (!zoom && binocularSprite) {
        zoom = std::make_unique<GZoom>(devices.graphics, binocularSprite.get(),
                                       &binocular_picture::kLens);
    }
    host.AdvanceLoading(1);
    targets.fill(nullptr);
    if (devices.scene != nullptr && devices.sceneSprites != nullptr &&
        devices.sceneSurface != nullptr && devices.backgroundSprites != nullptr) {
        const int width = static_cast<int>(devices.scene->panoramaWidth);
        for (int i = 0; i < kTargetCount; ++i) {
            const RangeTarget& t = RangeTargets()[static_cast<std::size_t>(i)];
            const GScene::ScreenPoint p = devices.scene->MapToScreen(t.bearing, t.distance);
            auto target =
                std::make_unique<GScaledSprite>(0, 0, static_cast<int>(t.distance * kDepthPerUnit),
                                                devices.sceneSurface, t.set, devices.sceneSprites);
            if (!target->SetFrame(0)) {
                // The slot stays null and BullseyeStruck passes over it.
                continue;
            }
            const GFrame* frame = target->CurrentFrame();
            const int w = frame->rect.Width();
            const int h = frame->rect.Height();
            // Half the frame's unscaled width is taken off the projected point, and a left edge
            // off the panorama wraps round to its far end. With p.x 30 and a frame 100 wide, x is
            // -20, which becomes 1980 in a panorama 2000 wide.
            int x = p.x - w / 2;
            if (x < 0) {
                x += width;
            }
            // The height is taken at the projected scale, before kTargetScale halves the drawing.
            // A frame 200 high at scale 0.4 starts 80 pixels above p.y and is drawn 40 high, so it
            // ends 40 above.
            int y = p.y - static_cast<int>(h * p.scale);
            if (i == 2 || i == 3) {
                y += 10;
            }
            target->AttachTo(rangeSurface.get(), view);
            target->SetWrap(true, false);
            target->SetScale(p.scale * kTargetScale);
            target->SetHotspot(0, 0);
            target->MoveTo(x, y);
            target->SetSpriteKind(0);
            // A target lives in the panorama, as scenery does: drawn into it
            // once, nearer targets over farther ones.
            target->Draw(nullptr, devices.graphics->Scratch(), false);
            target->SetViaViewport(true);
            targets[static_cast<std::size_t>(i)] = target.get();
            // The list owns the target from here on; targets keeps a bare pointer for the bullseye
            // test, valid until Leave empties the list.
            devices.backgroundSprites->Add(target.release());
        }
    }
    devices.graphics->AddDirty(&kRedrawn);
    if (view != nullptr) {
        view->Scroll(0, kViewDown);
    }
    host.AdvanceLoading(1);
    return true;
}

void GTargetRangeWnd::Leave() {
    // Enter calls this before active is set when BuildRange fails, so weaponMaker is tested as
    // well: the hunter must get its own maker back then too.
    if (!active && !weaponMaker) {
        return; // left already
    }
    ShowWindow(plat::sw::Hide);
    active = false;
    if (devices.hunter != nullptr) {
        // The weapon is deleted while the maker that made it still exists. The hunter's own maker
        // and view go back only if the range's maker is still in place, so a maker set by others
        // in the meantime is kept.
        devices.hunter->DeleteWeapon();
        if (weaponMaker && devices.hunter->WeaponMaker() == weaponMaker.get()) {
            devices.hunter->SetWeaponMaker(huntersMaker);
            devices.hunter->SetView(huntersView);
        }
    }
    weaponMaker.reset();
    zoom.reset();
    // ShowCursor returns a counter, and the pointer is visible from 0 up. A counter at -2 takes
    // two calls, returning -1 and 0, so a pointer hidden more than once still comes back.
    while (plat::ShowCursor(true) < 0) {
    }
    plat::ClipCursor(nullptr);
    if (controlBar) {
        if (controlBar->BinocularButton() != nullptr) {
            controlBar->BinocularButton()->SetCheck(false);
        }
        if (controlBar->WeaponButton() != nullptr) {
            controlBar->WeaponButton()->SetCheck(false);
        }
    }
    // The targets, holes and arrows go with the list's other sprites.
    if (devices.backgroundSprites != nullptr) {
        devices.backgroundSprites->DeleteAll();
    }
    // targets and marks only point at sprites that DeleteAll has just freed, so both are emptied
    // at once.
    targets.fill(nullptr);
    marks.clear();
    shotPending = false;
    // The viewport lets go of the panorama before the surface is freed; if it shows another source
    // by now, it is left alone.
    if (devices.fullViewport != nullptr && devices.fullViewport->Source() == rangeSurface.get()) {
        devices.fullViewport->Attach(nullptr, devices.graphics->Back(), &kView, 0, 0);
    }
    rangeSurface.reset();
    rangePicture.reset();
    if (controlBar) {
        controlBar->ShowWindow(plat::sw::Hide);
    }
    if (devices.sound != nullptr) {
        devices.sound->Enable(false);
        devices.sound->Enable(true);
        // Everything but the nightingale, which the lodge plays all run long.
        std::vector<std::int32_t> unload;
        for (std::int32_t id : kSounds) {
            if (id != sound_id::Nightingale3) {
                unload.push_back(id);
            }
        }
        devices.sound->UnloadSounds(unload.data(), static_cast<int>(unload.size()));
    }
}

void GTargetRangeWnd::DrawFrame() {
    if (!active || !controlBar) {
        return;
    }
    // Through the binoculars only the zoom is drawn, and a pending shot waits: it is judged only
    // while the weapon is up.
    if (controlBar->Glassing()) {
        if (zoom) {
            zoom->Draw();
        }
        return;
    }
    if (controlBar->Aiming() && shotPending) {
        HandleShot();
    }
}

// Called on each frame while a shot is pending and the player aims. A hit is marked and remarked
// on, a weapon with nothing in flight has missed, and a shot still in flight changes nothing, so
// the next frame asks again.
void GTargetRangeWnd::HandleShot() {
    GHuntingWeapon* weapon = Weapon();
    if (weapon == nullptr) {
        shotPending = false;
        return;
    }
    if (weapon->Result().IsHit()) {
        MarkHit(*weapon);
        Restart(sound_id::SlugImpact);
        const ShotResult& hit = weapon->Result();
        const int struck = BullseyeStruck(hit.x, hit.y);
        if (struck >= 0) {
            plat::Delay(kComplimentPause);
            Restart(RangeTargets()[static_cast<std::size_t>(struck)].remark);
        } else if (devices.random->Next() % 100 < kReproachChance) {
            // A hit outside the bullseyes is reproached only by chance, in percent: a chance of 30
            // would let remainders 0 to 29 through. A clean miss, below, is always reproached.
            Reproach();
        }
        shotPending = false;
        weapon->TakeResult();
    } else if (!weapon->InFlight()) {
        Reproach();
        shotPending = false;
    }
}

void GTargetRangeWnd::MarkHit(GHuntingWeapon& weapon) {
    const ShotResult& hit = weapon.Result();
    if (devices.scene == nullptr || devices.sceneSprites == nullptr ||
        devices.backgroundSprites == nullptr) {
        return;
    }
    // A shot that strikes a target at depth 150000 reports 1500, which gives map distance 300
    // again. The mark's depth then comes to 149999, one in front of the target's.
    const double distance = hit.distance * kMapUnitsPerShotDistance;
    // Only the scale of this point is used, so bearing 0 will do.
    const GScene::ScreenPoint p = devices.scene->MapToScreen(0, distance);
    const bool arrow = weapon.WeaponClass() == 2;
    auto mark = std::make_unique<GScaledSprite>(
        0, 0, static_cast<int>(distance * kDepthPerUnit) - 1, devices.sceneSurface,
        arrow ? range_set::Arrow : range_set::BulletHole, devices.sceneSprites);
    if (arrow) {
        if (!mark->SetFrame(range_set::ArrowFrame)) {
            return;
        }
        mark->SetHotspot(range_set::ArrowTipX, range_set::ArrowTipY);
    } else {
        if (!mark->SetFrame(0)) {
            return;
        }
        const plat::Rect& frame = mark->CurrentFrame()->rect;
        mark->SetHotspot(frame.Width() / 2, frame.Height() / 2);
    }
    // Unlike a target, a mark isn't painted into the panorama here, so deleting it brings the bare
    // target back.
    mark->AttachTo(nullptr, devices.fullViewport);
    mark->SetViaViewport(true);
    mark->SetWrap(true, false);
    mark->SetScale(p.scale * kMarkScale);
    mark->MoveTo(hit.x, hit.y);
    mark->SetSpriteKind(kMarkKind);
    GScaledSprite* placed = mark.get();
    devices.backgroundSprites->Add(mark.release());
    marks.push_back(placed);
    plat::Rect screen{};
    placed->GetRect(&screen);
    if (devices.fullViewport != nullptr) {
        devices.fullViewport->SourceToScreen(&screen);
    }
    devices.graphics->AddDirtyAfterNext(&screen);
    devices.graphics->AddDirtyNext(&screen);
}

// Returns the index into RangeTargets(), or -1. x and y are panorama coordinates, as are the
// targets' rectangles. Where two squares overlap, the earlier and so farther target counts.
int GTargetRangeWnd::BullseyeStruck(int x, int y) const {
    for (int i = 0; i < kTargetCount; ++i) {
        const GScaledSprite* target = targets[static_cast<std::size_t>(i)];
        if (target == nullptr) {
            continue;
        }
        plat::Rect rect{};
        target->GetRect(&rect);
        const RangeTarget& t = RangeTargets()[static_cast<std::size_t>(i)];
        if (BullseyeHit(rect, target->Scale(), t.bullseyeX, t.bullseyeY, x, y)) {
            return i;
        }
    }
    return -1;
}

void GTargetRangeWnd::Restart(std::int32_t sound) const {
    if (devices.sound != nullptr) {
        // Stopped and rewound first, so a sound still playing starts over.
        devices.sound->Stop(sound);
        devices.sound->SetPosition(sound, 0);
        devices.sound->Play(sound, 0);
    }
}

void GTargetRangeWnd::Reproach() const {
    Restart(devices.random->Next() % 2 != 0 ? sound_id::IdBetterKeepPracticing
                                            : sound_id::NotQuiteThereYet);
}

void GTargetRangeWnd::ClearHoles() {
    // Only the marks of shots: another sprite of a higher kind (a blast)
    // belongs to its weapon.
    for (GScaledSprite* mark : marks) {
        std::unique_ptr<GScaledSprite> gone(mark); // leaves the list as it goes
    }
    marks.clear();
    if (devices.fullViewport != nullptr) {
        plat::Rect rect{};
        devices.fullViewport->GetDestRect(&rect);
        devices.graphics->AddDirtyAfterNext(&rect);
        devices.graphics->AddDirtyNext(&rect);
    }
}

void GTargetRangeWnd::CaptureMouse() {
    look_cursor::Capture(devices.fullViewport);
}

void GTargetRangeWnd::ReleaseMouse() {
    look_cursor::Release();
}

// Called only while Aiming() holds, which proves that the bar and its weapon button exist.
// Dropping the check makes Aiming() false, so mouse moves stop scrolling the view.
void GTargetRangeWnd::PutDownWeapon() {
    ReleaseMouse();
    controlBar->WeaponButton()->SetCheck(false);
    if (devices.hunter != nullptr) {
        devices.hunter->LowerWeapon();
    }
}

void GTargetRangeWnd::PutDownBinoculars() {
    ReleaseMouse();
    controlBar->BinocularButton()->SetCheck(false);
}

void GTargetRangeWnd::OnEscape() {
    // Escape steps back one stage at a time: the weapon or the binoculars first, the lodge only
    // with neither up. While a raised weapon isn't ready, the key does nothing.
    if (controlBar && controlBar->Aiming()) {
        if (devices.hunter != nullptr && devices.hunter->WeaponReady()) {
            PutDownWeapon();
        }
    } else if (controlBar && controlBar->Glassing()) {
        PutDownBinoculars();
    } else {
        host.RequestLodge();
    }
}

void GTargetRangeWnd::OnMouseMove(int x, int y) {
    if (!controlBar) {
        return;
    }
    plat::Point scroll;
    if (controlBar->Aiming()) {
        scroll = look_cursor::AimScroll(x, y);
    } else if (controlBar->Glassing()) {
        scroll = look_cursor::GlassScroll(x, y, zoom ? zoom->Magnification() : 1);
    } else {
        return;
    }
    host.ScrollView(scroll.x, scroll.y);
    // The pointer goes back after each move, so the next one is measured from the same place and
    // turning has no limit at the screen's edge.
    look_cursor::Recentre();
}

// Works whether or not the binoculars are up, since it asks only for the zoom; the value stays
// with the zoom until Leave drops it.
void GTargetRangeWnd::ChangeMagnification(int key) {
    if (!zoom) {
        return;
    }
    MagnificationKey which = MagnificationKey::PageUp;
    switch (key) {
    case plat::vk::Prior:
        which = MagnificationKey::PageUp;
        break;
    case plat::vk::Next:
        which = MagnificationKey::PageDown;
        break;
    case plat::vk::Add:
        which = MagnificationKey::Plus;
        break;
    case plat::vk::Subtract:
        which = MagnificationKey::Minus;
        break;
    default:
        return;
    }
    const double m = NextMagnification(which, zoom->Magnification());
    // Comparing doubles exactly works here, because NextMagnification returns m itself when the
    // key changes nothing.
    if (m != zoom->Magnification()) {
        zoom->SetMagnification(m);
    }
}

void GTargetRangeWnd::OnClick(int id) {
    if (!controlBar) {
        return;
    }
    if (controlBar->WeaponButton() != nullptr &&
        id == controlBar->WeaponButton()->GetDialogControlId() && IsWeaponId(id)) {
        // The mouse is taken only if the click leaves the button checked, and the weapon is raised
        // only from its lowered state, so one already up isn't raised again.
        if (controlBar->Aiming()) {
            CaptureMouse();
            if (devices.hunter != nullptr && devices.hunter->WeaponLowered()) {
                devices.hunter->RaiseWeapon();
            }
        }
    } else if (id == control_set::Binoculars) {
        if (controlBar->Glassing()) {
            CaptureMouse();
        }
    } else if (id == control_set::RangeMap) {
        host.RequestMap();
    } else if (id == control_set::ClearHoles) {
        ClearHoles();
    }
}

plat::LResult GTargetRangeWnd::WindowProc(std::uint32_t message, plat::WParam wParam,
                                          plat::LParam lParam) {
    // A closed range leaves its messages to the default handling, so late ones can't fire, scroll
    // or ask for the lodge.
    if (!active) {
        return DefWindowProc(message, wParam, lParam);
    }
    switch (message) {
    case plat::msg::Paint:
        // The area is only marked as painted; left invalid, it would bring Paint again and again.
        ValidateRect();
        return 0;
    case plat::msg::EraseBackground:
        return 1;
    case plat::msg::ActivateApp:
        host.ForwardToMainWindow(message, wParam, lParam);
        return 0;
    case plat::msg::Notify: {
        const auto* notice = reinterpret_cast<const plat::NotifyHeader*>(lParam);
        if (notice != nullptr && notice->code == plat::notify::Click) {
            OnClick(static_cast<int>(notice->idFrom));
        }
        break;
    }
    case plat::msg::KeyDown:
        if (static_cast<int>(wParam) == plat::vk::Escape) {
            OnEscape();
        } else {
            ChangeMagnification(static_cast<int>(wParam));
        }
        break;
    case plat::msg::SysKeyDown:
        if (static_cast<int>(wParam) == plat::vk::F10) {
            host.ForwardToMainWindow(message, wParam, lParam);
        }
        break;
    case plat::msg::MouseMove:
        OnMouseMove(plat::PointParamX(lParam), plat::PointParamY(lParam));
        break;
    case plat::msg::LButtonDown:
        if (controlBar && controlBar->Aiming() && devices.hunter != nullptr &&
            devices.hunter->WeaponReady()) {
            // Set before firing, and only when the weapon is ready, so a click at another moment
            // leaves no shot to judge.
            shotPending = true;
            devices.hunter->FireWeapon();
        }
        break;
    case plat::msg::RButtonUp:
        if (controlBar && controlBar->Aiming()) {
            if (devices.hunter != nullptr && devices.hunter->WeaponReady()) {
                PutDownWeapon();
            }
        } else if (controlBar && controlBar->Glassing()) {
            PutDownBinoculars();
        }
        break;
    default:
        break;
    }
    return DefWindowProc(message, wParam, lParam);
}
