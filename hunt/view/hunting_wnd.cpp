/*
 * Runs the screen of a hunt: Create makes the window, the weather and the weapon maker, Enter
 * prepares a hunt, DrawFrame advances it and Leave takes it down. PrepareScene builds the
 * background and the zoom view that Leave drops again, so the next hunt may be in another area.
 * The devices are borrowed from the host. Whether a weapon or the binoculars are up is read off
 * the control bar, while shotPending carries a shot from the mouse handler to the frame that
 * collects its result. Create must have succeeded before Enter, which uses the weather untested.
 */
#include "hunt/view/hunting_wnd.h"

#include "animals/animal_world.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_info.h"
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
#include "hunt/dialogs/hunt_control_bar.h"
#include "hunt/instruments/binocular_picture.h"
#include "hunt/instruments/instrument_ctrl.h"
#include "hunt/instruments/zoom.h"
#include "hunt/view/nearest_species.h"
#include "hunt/view/scene_sounds.h"
#include "hunt/weather/weather_ids.h"
#include "ids/sounds.h"
#include "plat/clock.h"
#include "weapons/hunting_weapon.h"
#include "weapons/rocket_launcher.h"
#include "weapons/weapon_maker.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"
#include "world/scene/scene.h"

namespace {

constexpr plat::Rect kWholeScreen{0, 0, 640, 480};
// The part of the screen the panorama shows, above the control bar.
constexpr plat::Rect kSceneView{0, 0, 640, 407};
// The scene and the weapon, redrawn whole when a hunt is prepared.
constexpr plat::Rect kSceneArea{0, 0, 640, 425};

const char* BackgroundFile(int area) {
    switch (area) {
    case 1:
        return "\\Images\\BG01.bmp";
    case 2:
        return "\\Images\\BG02.bmp";
    case 3:
        return "\\Images\\BG03.bmp";
    case 4:
        return "\\Images\\BG04.bmp";
    default:
        // Area 5 and any number outside 1 to 4 share this picture, so the lookup itself cannot
        // fail.
        return "\\Images\\BG05.bmp";
    }
}

void LoadList(GDXSound* sound, const std::vector<std::int32_t>& ids) {
    // An empty list is skipped because its data pointer may be null.
    if (sound != nullptr && !ids.empty()) {
        sound->LoadSounds(ids.data(), static_cast<int>(ids.size()));
    }
}

void UnloadList(GDXSound* sound, const std::vector<std::int32_t>& ids) {
    if (sound != nullptr && !ids.empty()) {
        sound->UnloadSounds(ids.data(), static_cast<int>(ids.size()));
    }
}

} // namespace

GHuntingWnd::GHuntingWnd(GHuntingHost& viewHost) : host(viewHost) {}

// The game deletes the hunter and the hunting map before its screens: the
// view touches only what it owns here.
GHuntingWnd::~GHuntingWnd() {
    // The zoom view was made on the sprites and particle lists owned here, and the control bar on
    // this window as its parent, so both go while those still exist.
    binocularView.reset();
    controlBar.reset();
    weather.reset();
    DestroyWindow();
}

bool GHuntingWnd::Create() {
    devices = host.HuntDevices();
    // These two are used later without a test, so the window is refused without them. The hunter,
    // the map, the animals and the sound may be null and are tested where they are used.
    if (devices.graphics == nullptr || devices.random == nullptr) {
        return false;
    }
    weather =
        std::make_unique<GWeather>(host,
                                   GWeatherDevices{devices.graphics, devices.sound,
                                                   devices.controlSurface, devices.controlSprites},
                                   *devices.random);
    weather->NewFade();
    // Both lightning clocks start from now, so the first intervals are counted from here and not
    // from tick 0.
    weather->lightningFrameTick = weather->lightningCheckTick = plat::GetTickCount();

    // This sprite and the snow and rain pictures are made once and lent to each zoom view that
    // PrepareScene creates.
    binocularSprite = std::make_unique<GSprite>(0, 0, 1, devices.controlSurface, kBinocularFrame,
                                                devices.controlSprites);
    binocular_picture::Place(*binocularSprite);
    snowPicture = std::make_unique<GSprite>(0, 0, 0, devices.controlSurface, weather_id::kSnowSet,
                                            devices.controlSprites);
    rainPicture = std::make_unique<GSprite>(0, 0, 0, devices.controlSurface, weather_id::kRainSet,
                                            devices.controlSprites);
    // The zoom view is given the addresses of these lists. They are therefore refilled in place
    // and not replaced while a view exists.
    zoomSnow = std::make_unique<std::vector<ZoomParticle>>();
    zoomRain = std::make_unique<std::vector<ZoomParticle>>();

    const std::string className =
        plat::RegisterWindowClass(plat::cs::HRedraw | plat::cs::VRedraw, GameCursor(), true);
    if (!GWnd::Create(0, className, "Hunting", plat::ws::Popup, kWholeScreen, devices.mainWindow,
                      0)) {
        return false;
    }

    WeaponContext context;
    context.graphics = devices.graphics;
    context.sound = devices.sound;
    context.controlMap = devices.controlSprites;
    context.controlSprites = devices.controlSurface;
    context.window = this;
    // The callback captures this view, so a weapon holding it must not outlive the view.
    context.scrollPending = [this] { return host.ScrollPending(); };
    // A local copy lets the scope callback capture the device alone and not the whole view.
    GGraphics* graphics = devices.graphics;
    context.makeScope = [graphics](GSprite* picture,
                                   const plat::Rect& lens) -> std::unique_ptr<GScope> {
        return std::make_unique<GZoom>(graphics, picture, &lens);
    };
    context.world = this;
    weaponMaker = std::make_unique<GHuntingWeaponMaker>(context, *devices.random);
    if (devices.hunter != nullptr) {
        // The maker is owned here and lent to the hunter. It is handed over before the first
        // Enter, which asks the hunter to create a weapon.
        devices.hunter->SetWeaponMaker(weaponMaker.get());
        devices.hunter->SetView(this);
    }
    return true;
}

bool GHuntingWnd::Enter() {
    // Only the scene's sprites and surface are fetched again for each hunt; the other devices stay
    // as Create received them.
    const GHuntingDevices fresh = host.HuntDevices();
    devices.sceneSprites = fresh.sceneSprites;
    devices.sceneSurface = fresh.sceneSurface;
    GHuntSettings& settings = GHuntSettings::Get();
    settings.currentWeapon = settings.chosenWeapon;
    // The area is remembered so that Leave unloads the sounds of the area that was entered, even
    // if the host has moved on by then.
    enteredArea = host.Area();
    if (devices.hunter != nullptr) {
        devices.hunter->CreateWeapon();
        if (GHuntingWeapon* weapon = HuntingWeapon()) {
            weapon->Result().Clear();
        }
        devices.hunter->idleTick = 0;
    }
    if (devices.huntingMap != nullptr) {
        devices.huntingMap->ResumeClock();
    }
    shotPending = false;
    if (!PrepareScene()) {
        // Nothing of the refused hunt stays for the next, which may be
        // in another area.
        if (devices.hunter != nullptr) {
            devices.hunter->DeleteWeapon();
        }
        backgroundSurface.reset();
        background.reset();
        return false;
    }
    weather->ResumeWeather(enteredArea);
    // Set before the window is shown, so that messages caused by showing and focusing it already
    // reach the view's own handlers.
    active = true;
    ShowWindow(plat::sw::Show);
    // On the first hunt there is no bar yet; ShowControlBar makes it and refreshes its buttons
    // itself.
    if (controlBar) {
        controlBar->RefreshButtons();
    }
    ShowControlBar();
    SetFocus();
    LoadSceneSounds();
    host.AdvanceLoading(1);
    return true;
}

bool GHuntingWnd::PrepareScene() {
    LoadNearestSpecies();
    host.AdvanceLoading(1);
    // Leave and a refused Enter both drop the picture, so it is normally loaded afresh for the
    // entered area.
    if (!background) {
        // The picture is loaded into a local first, so a failure leaves the member null and not
        // half made.
        auto picture = std::make_unique<GImage>();
        if (!picture->Load(BackgroundFile(enteredArea))) {
            return false;
        }
        background = std::move(picture);
        auto colours = std::make_unique<GPalette>();
        // A picture that yields no palette does not stop the hunt; the palette in use simply
        // stays.
        if (background->Dib() != nullptr && colours->CreateFromImage(*background->Dib())) {
            devices.graphics->SetPalette(colours.get());
            // The old palette is freed by this assignment, after the device has been given the new
            // one.
            palette = std::move(colours);
        }
    }
    if (!backgroundSurface) {
        auto surface = std::make_unique<GSurface>();
        if (!surface->CreateFromImage(devices.graphics, background.get(), false)) {
            return false;
        }
        backgroundSurface = std::move(surface);
    }
    if (devices.fullViewport != nullptr) {
        devices.fullViewport->Attach(backgroundSurface.get(), devices.graphics->Back(), &kSceneView,
                                     kStartScrollX, kStartScrollY);
        // The panorama goes all the way round: turning past east goes on.
        devices.fullViewport->SetWrap(true, false);
    }
    if (devices.hunter != nullptr) {
        // The heading is the panorama column at the middle of the view, hence the scroll position
        // plus the half-view offset.
        devices.hunter->SetHeading(kStartScrollX + kCentreX);
    }
    if (devices.scene != nullptr) {
        devices.scene->SetArea(enteredArea);
        // The scenery is built with the background surface, so this must come after that surface
        // has been made and the area set.
        devices.scene->BuildScenery(devices.graphicsInfo, devices.sceneSprites,
                                    devices.sceneSurface, backgroundSurface.get());
    }
    // Leave drops the zoom view, so each hunt begins at a new view's own magnification and not at
    // the last one used.
    if (!binocularView) {
        binocularView = std::make_unique<GZoom>(devices.graphics, binocularSprite.get(),
                                                &binocular_picture::kLens);
        binocularView->SetSnow({snowPicture.get(), zoomSnow.get()});
        binocularView->SetRain({rainPicture.get(), zoomRain.get()});
    }
    devices.graphics->AddDirty(&kSceneArea);
    host.AdvanceLoading(1);
    return true;
}

void GHuntingWnd::LoadNearestSpecies() {
    // Without a map or animals the hunt still goes ahead, only with no species loaded.
    if (devices.huntingMap == nullptr || devices.animals == nullptr) {
        return;
    }
    devices.animals->Sprites().Load(NearestSpeciesOrder(*devices.huntingMap),
                                    GHuntSettings::Get().animals, devices.graphics);
}

void GHuntingWnd::LoadSceneSounds() {
    LoadList(devices.sound, hunt_sounds::AreaSounds(enteredArea));
    LoadList(devices.sound, hunt_sounds::CommonSounds());
}

void GHuntingWnd::UnloadSceneSounds() {
    if (devices.sound == nullptr) {
        return;
    }
    devices.sound->Enable(false);
    devices.sound->Enable(true);
    // The area's unload list is a different one from the list used for loading. When an area sound
    // is added or removed, look at both.
    UnloadList(devices.sound, hunt_sounds::AreaSoundsToUnload(enteredArea));
    UnloadList(devices.sound, hunt_sounds::CommonSounds());
}

void GHuntingWnd::Leave() {
    ShowWindow(plat::sw::Hide);
    // From here on messages go to the base window, so no input can reach the parts taken down
    // below.
    active = false;
    GHuntSettings& settings = GHuntSettings::Get();
    if (settings.currentWeapon == weapon_id::RocketLauncher) {
        // The explosion sprite is reached through the launcher, so it has to leave the list before
        // DeleteWeapon. Otherwise DeleteAll further down would meet a sprite that is not the
        // list's to delete.
        auto* launcher = dynamic_cast<GRocketLauncher*>(HuntingWeapon());
        if (launcher != nullptr && launcher->Explosion() != nullptr &&
            devices.backgroundSprites != nullptr &&
            devices.backgroundSprites->Contains(launcher->Explosion())) {
            devices.backgroundSprites->Remove(launcher->Explosion());
        }
    }
    if (devices.hunter != nullptr) {
        devices.hunter->DeleteWeapon();
    }
    binocularView.reset();
    FreeCursor();
    if (controlBar && controlBar->BinocularsUp()) {
        controlBar->PutBinocularsDown();
    }
    if (devices.huntingMap != nullptr) {
        // The animals are told before the sprite list is emptied, while the sprites in it still
        // exist.
        devices.huntingMap->AnimalsLeaveView();
    }
    // The lightning belongs to the weather, not to the list emptied next.
    WithdrawLightning();
    if (devices.backgroundSprites != nullptr) {
        devices.backgroundSprites->DeleteAll();
    }
    // The viewport is shared. It is detached only if it still shows this background, and before
    // the surface is freed, so that it is not left pointing at a dead one.
    if (devices.fullViewport != nullptr &&
        devices.fullViewport->Source() == backgroundSurface.get()) {
        devices.fullViewport->Attach(nullptr, devices.graphics->Back(), &kWholeScreen, 0, 0);
    }
    backgroundSurface.reset();
    background.reset();
    HideControlBar();
    if (devices.sound != nullptr) {
        devices.sound->Stop(sound_id::RamWalking);
        devices.sound->Stop(sound_id::RamRunning);
    }
    UnloadSceneSounds();
    // The rainfall itself stays with the host and may go on into the next hunt; only its sound is
    // stopped and unloaded here.
    if (host.Rainfall() && devices.sound != nullptr) {
        const std::int32_t rain = weather_id::kRainSound;
        devices.sound->Stop(rain);
        devices.sound->UnloadSounds(&rain, 1);
    }
}

void GHuntingWnd::WithdrawLightning() {
    if (weather) {
        weather->WithdrawLightning();
    }
}

void GHuntingWnd::RefreshControlBar() {
    if (controlBar) {
        controlBar->RefreshButtons();
    }
}

void GHuntingWnd::EmptyBackgroundSprites(GSpriteList* list) {
    // The same order as in Leave: the weather's lightning has to be out before the list deletes
    // what it holds.
    WithdrawLightning();
    if (list != nullptr) {
        list->DeleteAll();
    }
}

void GHuntingWnd::DrawFrame() {
    if (!active) {
        return;
    }
    DrawWeatherParticles();
    weather->WeatherStep(enteredArea);
    if (devices.huntingMap != nullptr && devices.hunter != nullptr &&
        devices.huntingMap->animalNear) {
        // While an animal is near, the hunter's idle count is put back on every frame.
        devices.hunter->idleTick = 0;
    }
    if (controlBar) {
        if (GWindCtrl* gauge = controlBar->WindGauge(); gauge && devices.huntingMap) {
            gauge->SetWind(devices.huntingMap->WindRelative());
        }
        if (GCompassCtrl* compass = controlBar->Compass(); compass && devices.hunter) {
            compass->SetHeading(devices.hunter->facingOctant);
        }
    }
    // The particles are copied after the weather step, so the glasses show this frame's positions.
    // A shot's result is not looked at while the binoculars are up.
    if (BinocularsUp() && binocularView) {
        FeedZoomParticles();
        binocularView->Draw();
        return;
    }
    // The result is collected only while aiming with a shot outstanding; otherwise the frame ends
    // and the flag stays as it is.
    if (!Aiming() || !shotPending) {
        return;
    }
    HandleShotResult();
}

void GHuntingWnd::DrawWeatherParticles() {
    const std::uint32_t now = plat::GetTickCount();
    if (GSnowfall* snow = host.Snowfall().get()) {
        for (int layer = 0; layer < GPrecipitation::kLayers; ++layer) {
            snow->DrawLayer(layer);
        }
        // The particles move after they are drawn, so a step made now shows on the next frame.
        snow->Update(now);
    }
    if (GRainfall* rain = host.Rainfall().get()) {
        for (int layer = 0; layer < GPrecipitation::kLayers; ++layer) {
            rain->DrawLayer(layer);
        }
        rain->Update(now);
    }
}

void GHuntingWnd::FeedZoomParticles() {
    auto copy = [](const GPrecipitation* effect, std::vector<ZoomParticle>& out) {
        // Clearing comes before the null test, so snow or rain that has ended also disappears from
        // the glasses. The lists keep their memory from frame to frame.
        out.clear();
        if (effect == nullptr) {
            return;
        }
        out.reserve(effect->particles.size());
        for (const GParticle& p : effect->particles) {
            out.push_back({static_cast<int>(p.x), static_cast<int>(p.y), p.layer});
        }
    };
    copy(host.Snowfall().get(), *zoomSnow);
    copy(host.Rainfall().get(), *zoomRain);
}

void GHuntingWnd::HandleShotResult() {
    GHuntingWeapon* weapon = HuntingWeapon();
    if (weapon == nullptr) {
        shotPending = false;
        return;
    }
    ShotResult& result = weapon->Result();
    // A negative kind means nothing has been hit yet. While the shot is in flight the flag stays
    // for the next frame; once it is not, the shot counts as a miss and the waiting ends.
    if (result.kind < 0) {
        if (!weapon->InFlight()) {
            shotPending = false;
        }
        return;
    }
    if (result.kind == 0) {
        if (devices.sound != nullptr) {
            devices.sound->Stop(sound_id::ArrowHitsTree);
            devices.sound->SetPosition(sound_id::ArrowHitsTree, 0);
            // The farther the tree, the lower the adjustment: a distance of 300 gives -600.
            devices.sound->PlayAdjusted(sound_id::ArrowHitsTree, 1, -2 * result.distance, 0);
        }
    } else if (devices.huntingMap != nullptr) {
        devices.huntingMap->HitAnimal(result.sprite, result.x, result.y);
    }
    shotPending = false;
    // The result is a reference into the weapon's own record, so it is cleared only after the hit
    // has been passed on, and cannot be counted twice.
    result.Clear();
}

GHuntingWeapon* GHuntingWnd::HuntingWeapon() const {
    // Null covers three cases: no hunter, no weapon, or a weapon of another kind. Callers have to
    // test for it.
    return devices.hunter != nullptr ? dynamic_cast<GHuntingWeapon*>(devices.hunter->Weapon())
                                     : nullptr;
}

void GHuntingWnd::ShowControlBar() {
    // The bar is made on the first hunt and only hidden between hunts, so later entries find it
    // here and just bring its gauges up to date.
    if (!controlBar) {
        controlBar = std::make_unique<GHuntControlBar>(
            devices.graphics, this, devices.controlSurface, devices.controlSprites, devices.sound,
            GHuntSettings::Get());
        controlBar->RefreshButtons();
    }
    if (GWindCtrl* gauge = controlBar->WindGauge(); gauge && devices.huntingMap) {
        gauge->SetWind(devices.huntingMap->WindRelative());
    }
    if (GCompassCtrl* compass = controlBar->Compass(); compass && devices.hunter) {
        compass->SetHeading(devices.hunter->facingOctant);
    }
    if (GPushButton* weaponButton = controlBar->WeaponButton()) {
        // Unchecking the button makes Aiming false, so a hunt begins with the weapon down.
        weaponButton->SetCheck(false);
    }
    controlBar->ShowWindow(plat::sw::Show);
    controlBar->UpdateWindow();
}

void GHuntingWnd::HideControlBar() {
    if (!controlBar) {
        return;
    }
    if (GPushButton* weaponButton = controlBar->WeaponButton()) {
        weaponButton->SetCheck(false);
    }
    controlBar->ShowWindow(plat::sw::Hide);
}

bool GHuntingWnd::Aiming() const {
    // The button's check mark is the only record of aiming, so code that raises or lowers the
    // weapon must keep it in step.
    return controlBar && controlBar->WeaponButton() && controlBar->WeaponButton()->IsChecked();
}

bool GHuntingWnd::BinocularsUp() const {
    // The weapon wins: if both buttons were down, the view would count as aiming and not as
    // looking through the glasses.
    return !Aiming() && controlBar && controlBar->BinocularsUp();
}

double GHuntingWnd::Magnification() const {
    // Without a zoom view the lowest stop of the zoom keys is reported.
    return binocularView ? binocularView->Magnification() : 2.0;
}

GroundPoint GHuntingWnd::ScreenToMap(int x, int y) {
    GroundPoint ground;
    // Weapons reach the scene and the map through this view, given to them as the context's world.
    // Without a scene the point is returned as it was default-made.
    if (devices.scene != nullptr) {
        const GScene::MapPoint p = devices.scene->ScreenToMap(x, y);
        ground.x = p.point.x;
        ground.y = p.point.y;
        ground.scale = p.scale;
        ground.depth = p.depthKey;
    }
    return ground;
}

void GHuntingWnd::KillAnimalNear(double x, double y) {
    if (devices.huntingMap != nullptr) {
        devices.huntingMap->KillAnimalNear(GPoint{x, y});
    }
}
