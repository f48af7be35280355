// The hunting view in the real game on the headless backend with the test
// clock and a seeded generator, started straight into a hunt as the command
// line's --hunt does.

#include "animals/animal.h"
#include "animals/animal_world.h"
#include "animals/moods/moods.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/viewport.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/sound/dx_sound.h"
#include "engine/sound/dx_sound_buffer.h"
#include "engine/ui/push_button.h"
#include "hunt/dialogs/hunt_control_bar.h"
#include "hunt/instruments/zoom.h"
#include "hunt/view/hunting_wnd.h"
#include "hunt/weather/precipitation.h"
#include "hunt/weather/weather.h"
#include "ids/items.h"
#include "ids/sounds.h"
#include "ids/weapons.h"
#include "plat/cursor.h"
#include "plat/input.h"
#include "plat/keys.h"
#include "plat/message_loop.h"
#include "plat/messages.h"
#include "tests/game/startup/startup_fixture.h"
#include "weapons/hunting_weapon.h"
#include "world/geometry/angles.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

namespace startup_test {
namespace {

namespace gs = game_state;

class HuntingViewTest : public StartupFixture {
protected:
    // Starts the game straight into a hunt in the area with the weapon and
    // the items given, as "--seed 5 --hunt --area N" does.
    void StartHunt(int area, std::int32_t weapon = weapon_id::Rifle,
                   std::array<std::int32_t, 4> items = {item_id::Binoculars, 0, 0, 0}) {
        GHuntSettings& settings = GHuntSettings::Get();
        settings.chosenWeapon = weapon;
        settings.carriedItems = items;
        GRunOptions options;
        options.seed = 5;
        options.hunt = true;
        options.area = area;
        MakeApp({}, options);
        // The saved settings were read at start: keep the test's.
        GHuntSettings::Get().chosenWeapon = weapon;
        GHuntSettings::Get().carriedItems = items;
        ASSERT_TRUE(TurnUntil([&] { return game().startEntered != 0; }));
        backend->PressKey(plat::vk::Space);
        ASSERT_TRUE(TurnUntil([&] { return game().splashEntered != 0; }));
        backend->PressKey(plat::vk::Space);
        ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Hunting; }, 400))
            << "state " << game().state;
        Settle(5);
    }
    GHuntingWnd& View() { return dynamic_cast<GHuntingWnd&>(*game().huntingView); }
    GHuntControlBar& Bar() { return *View().ControlBar(); }

    bool Loaded(std::int32_t id) {
        GDXSoundBuffer* buffer = game().sound ? game().sound->Find(id) : nullptr;
        return buffer != nullptr && buffer->Buffer() != nullptr;
    }
    // Delivers every waiting message.
    static void Drain() {
        plat::Message m;
        while (plat::PeekMessage(&m)) {
            plat::TranslateMessage(m);
            plat::DispatchMessage(m);
        }
    }
    // A click on a button of the control bar, the mouse coming over it first.
    void ClickBar(GButton& button) {
        const plat::Rect r = button.GetWindowRect();
        backend->MoveMouse(r.left + r.Width() / 2, r.top + r.Height() / 2);
        Drain();
        backend->Click(r.left + r.Width() / 2, r.top + r.Height() / 2);
        Drain();
    }
    void RaiseWeapon() {
        ClickBar(*Bar().WeaponButton());
        ASSERT_TRUE(View().Aiming());
        ASSERT_TRUE(TurnUntil([&] { return game().hunter->WeaponReady() != 0; }, 500));
    }
    void LookThroughBinoculars() {
        ClickBar(*Bar().ItemButton(0));
        ASSERT_TRUE(View().BinocularsUp());
    }
    // Moves the mouse and lets the view take the move (no frame drawn, so
    // the scroll it asks for is still pending).
    void MoveMouse(int x, int y) {
        game().pendingScrollX = game().pendingScrollY = 0;
        backend->MoveMouse(x, y);
        Drain();
    }
    plat::Point Cursor() {
        plat::Point p;
        plat::GetCursorPos(&p);
        return p;
    }
    void Type(const std::string& text) {
        for (char c : text) {
            View().SendMessage(plat::msg::Char, static_cast<plat::WParam>(c), 0);
        }
    }
};

TEST_F(HuntingViewTest, EachAreaOpensWithItsWrappingPanoramaAndItsSounds) {
    struct Case {
        int area;
        std::int32_t areaSound;
    };
    for (const Case c : {Case{1, sound_id::Stream1}, Case{2, sound_id::Skylark2},
                         Case{3, sound_id::Hawk1}, Case{4, sound_id::Wind2}}) {
        SCOPED_TRACE(c.area);
        app.reset();
        plat::ResetWindowSystem();
        backend = &plat::InstallHeadlessBackend();
        backend->SetClock(100000);
        StartHunt(c.area);
        ASSERT_TRUE(View().Active());
        GViewport& viewport = *game().fullViewport;
        EXPECT_EQ(viewport.Source(), View().BackgroundSurface());
        // The hunter can turn across east: the panorama wraps.
        EXPECT_TRUE(viewport.WrapX());
        EXPECT_TRUE(Loaded(c.areaSound));
        EXPECT_TRUE(Loaded(sound_id::ElkBullCall));
        EXPECT_TRUE(Loaded(sound_id::ThunderClap1));
        // Escape in free mode goes to the map; the view is left.
        backend->PressKey(plat::vk::Escape);
        Drain();
        EXPECT_EQ(game().state, gs::Map);
        EXPECT_FALSE(View().Active());
        EXPECT_EQ(View().BackgroundSurface(), nullptr);
        EXPECT_FALSE(Loaded(c.areaSound));
        // The lodge's nightingale stays for the run, also after area 2.
        EXPECT_TRUE(Loaded(sound_id::Nightingale3));
    }
}

TEST_F(HuntingViewTest, TheMouseScrollsByItsOffsetWhileAimingOrGlassing) {
    StartHunt(1);
    // Free mode: the mouse alone does not scroll or re-centre.
    MoveMouse(400, 100);
    EXPECT_EQ(game().pendingScrollX, 0);
    EXPECT_EQ(Cursor().x, 400);

    RaiseWeapon();
    EXPECT_FALSE(backend->CursorVisible());
    MoveMouse(350, 200);
    EXPECT_EQ(game().pendingScrollX, 30);
    EXPECT_EQ(game().pendingScrollY, -10);
    EXPECT_EQ(Cursor().x, 320);
    EXPECT_EQ(Cursor().y, 210);
    // The next frame turns the view by the pending scroll.
    const int left = game().fullViewport->ScrollX();
    MoveMouse(340, 210);
    ASSERT_TRUE(TurnUntil([&] { return game().pendingScrollX == 0; }));
    EXPECT_EQ(game().fullViewport->ScrollX(), (left + 20) % 2560);

    // Lowered again with the right button, then the binoculars at 4: a
    // quarter as far.
    backend->Click(320, 210, plat::input::MouseButton::Right);
    Settle(2);
    EXPECT_FALSE(View().Aiming());
    EXPECT_TRUE(backend->CursorVisible());
    LookThroughBinoculars();
    View().SendMessage(plat::msg::KeyDown, plat::vk::Prior, 0);
    View().SendMessage(plat::msg::KeyDown, plat::vk::Prior, 0);
    ASSERT_EQ(View().Magnification(), 4.0);
    MoveMouse(360, 250);
    EXPECT_EQ(game().pendingScrollX, 10);
    EXPECT_EQ(game().pendingScrollY, 10);
    // Each quarter is rounded by adding a half and truncating.
    MoveMouse(300, 204);
    EXPECT_EQ(game().pendingScrollX, -4);
    EXPECT_EQ(game().pendingScrollY, -1);
    EXPECT_EQ(Cursor().x, 320);
}

TEST_F(HuntingViewTest, EscapeAndTheRightButtonActByMode) {
    StartHunt(1);
    // Still rising: Escape does nothing.
    ClickBar(*Bar().WeaponButton());
    ASSERT_TRUE(View().Aiming());
    ASSERT_FALSE(game().hunter->WeaponReady());
    backend->PressKey(plat::vk::Escape);
    Settle(1);
    EXPECT_TRUE(View().Aiming());
    EXPECT_EQ(game().state, gs::Hunting);
    // Ready: Escape lowers it and the view stays.
    ASSERT_TRUE(TurnUntil([&] { return game().hunter->WeaponReady() != 0; }, 500));
    backend->PressKey(plat::vk::Escape);
    Settle(1);
    EXPECT_FALSE(View().Aiming());
    EXPECT_EQ(game().state, gs::Hunting);
    ASSERT_TRUE(TurnUntil([&] { return game().hunter->WeaponLowered() != 0; }, 500));
    // The binoculars: Escape puts them down.
    LookThroughBinoculars();
    backend->PressKey(plat::vk::Escape);
    Settle(1);
    EXPECT_FALSE(View().BinocularsUp());
    EXPECT_EQ(game().state, gs::Hunting);
    // Free: a right click does nothing, Escape goes to the map.
    backend->Click(320, 210, plat::input::MouseButton::Right);
    Drain();
    EXPECT_EQ(game().state, gs::Hunting);
    backend->PressKey(plat::vk::Escape);
    Drain();
    EXPECT_EQ(game().state, gs::Map);
}

TEST_F(HuntingViewTest, TheMagnificationKeysStepBetweenTwoAndFour) {
    StartHunt(1);
    LookThroughBinoculars();
    ASSERT_EQ(View().Magnification(), 2.0);
    auto press = [&](int key) {
        View().SendMessage(plat::msg::KeyDown, static_cast<plat::WParam>(key), 0);
        return View().Magnification();
    };
    EXPECT_EQ(press(plat::vk::Prior), 3.0);
    EXPECT_EQ(press(plat::vk::Prior), 4.0);
    EXPECT_EQ(press(plat::vk::Prior), 4.0);
    EXPECT_EQ(press(plat::vk::Next), 3.0);
    EXPECT_EQ(press(plat::vk::Next), 2.0);
    EXPECT_EQ(press(plat::vk::Next), 2.0);
    EXPECT_DOUBLE_EQ(press(plat::vk::Add), 2.2);
    EXPECT_DOUBLE_EQ(press(plat::vk::Subtract), 2.0);
    EXPECT_DOUBLE_EQ(press(plat::vk::Subtract), 2.0);
    // The zoom takes the middle 1 / m of its window.
    EXPECT_DOUBLE_EQ(View().BinocularView()->Inset(), 0.5 - 0.5 / 2.0);
}

TEST_F(HuntingViewTest, AClickFiresOnlyAReadyWeapon) {
    StartHunt(1);
    ClickBar(*Bar().WeaponButton());
    ASSERT_FALSE(game().hunter->WeaponReady());
    backend->Click(320, 210);
    Drain();
    EXPECT_FALSE(View().ShotPending());
    ASSERT_TRUE(TurnUntil([&] { return game().hunter->WeaponReady() != 0; }, 500));
    backend->Click(320, 210);
    Drain();
    EXPECT_TRUE(View().ShotPending());
    const auto* weapon = dynamic_cast<const GHuntingWeapon*>(game().hunter->Weapon());
    ASSERT_NE(weapon, nullptr);
    EXPECT_NE(weapon->State(), GHuntingWeapon::Ready);
    // The shot ends (a miss here, into the open) and the view forgets it.
    ASSERT_TRUE(TurnUntil([&] { return !View().ShotPending(); }, 500));
}

// The result of the shot just fired, as the weapon's trace would leave it,
// for the view to handle on the next frame.
void Strike(GHuntingWeapon& weapon, int kind, GSprite* sprite, int x, int y, int distance) {
    ShotResult& r = weapon.Result();
    r.kind = kind;
    r.sprite = sprite;
    r.x = x;
    r.y = y;
    r.distance = distance;
}

TEST_F(HuntingViewTest, AShotIntoAnAnimalsVitalsKillsItAndTheHunterFindsItFacingIt) {
    StartHunt(1);
    RaiseWeapon();
    // The nearest animal of a loaded species, put 100 units in front of the
    // hunter, standing still and calm, until its picture is in the scene.
    GHunter& hunter = *game().hunter;
    GAnimalWorld& world = *dynamic_cast<GStartupSubsystems&>(game().Subsystems()).Animals(game());
    GAnimal* animal = nullptr;
    for (const auto& a : game().huntingMap->Animals()) {
        if (auto* candidate = dynamic_cast<GAnimal*>(a.get());
            candidate != nullptr && world.Sprites().Loaded(candidate->SpeciesOf())) {
            animal = candidate;
            break;
        }
    }
    ASSERT_NE(animal, nullptr);
    const GVector ahead = OctantVector(hunter.facingOctant).Scaled(100);
    animal->position = GPoint{hunter.position.x + ahead.x, hunter.position.y + ahead.y};
    ASSERT_TRUE(TurnUntil(
        [&] {
            return animal->sprite != nullptr &&
                   game().backgroundSprites->Contains(animal->sprite) &&
                   animal->VitalZone(animal->action, animal->view, animal->animKind);
        },
        200, 28));
    // Fired, and the trace ends in the heart-lung rectangle of the picture.
    backend->Click(320, 210);
    Drain();
    ASSERT_TRUE(View().ShotPending());
    GScaledSprite& picture = *animal->sprite;
    const vital_zone::Zone zone =
        *animal->VitalZone(animal->action, animal->view, animal->animKind);
    plat::Rect r{};
    picture.GetRect(&r);
    const int width = picture.CurrentFrame()->rect.Width();
    const int u = picture.MirrorX() ? width - 1 - zone.CentreX() : zone.CentreX();
    auto& weapon = dynamic_cast<GHuntingWeapon&>(*hunter.Weapon());
    Strike(weapon, picture.SpriteKind(), &picture,
           r.left + static_cast<int>((u + 0.5) * picture.Scale()),
           r.top + static_cast<int>((zone.CentreY() + 0.5) * picture.Scale()), 1);
    ASSERT_TRUE(TurnUntil([&] { return !View().ShotPending(); }, 20, 28));
    // The result is used up; a hit in the vitals leaves at most a seventh of
    // the animal's health, and it goes down until the animal falls.
    EXPECT_FALSE(weapon.Result().IsHit());
    EXPECT_LT(animal->health, 15u);
    EXPECT_TRUE(TurnUntil(
        [&] {
            return animal->action == animal_action::Dead ||
                   animal->nextAction == animal_action::Dead;
        },
        3000, 28));
    EXPECT_EQ(game().pendingKill, animal);

    // Turned away, the hunter does not find it; facing it again (within 300
    // units), the game goes to the trophy room.
    game().pendingScrollX += 1280;
    ASSERT_TRUE(TurnUntil([&] { return animal->IsDeadAndSettled(); }, 3000, 28));
    Settle(3);
    EXPECT_EQ(game().state, gs::Hunting);
    game().pendingScrollX += 1280;
    EXPECT_TRUE(TurnUntil([&] { return game().state == gs::TrophyRoom; }, 20, 28));
}

TEST_F(HuntingViewTest, AnArrowInATreeIsHeardOnlyFromTheBow) {
    for (const std::int32_t kind : {weapon_id::Bow, weapon_id::Rifle}) {
        SCOPED_TRACE(kind);
        app.reset();
        plat::ResetWindowSystem();
        backend = &plat::InstallHeadlessBackend();
        backend->SetClock(100000);
        StartHunt(1, kind);
        RaiseWeapon();
        backend->Click(320, 210);
        Drain();
        ASSERT_TRUE(View().ShotPending());
        auto& weapon = dynamic_cast<GHuntingWeapon&>(*game().hunter->Weapon());
        Strike(weapon, 0, nullptr, 1900, 400, 3);
        ASSERT_TRUE(TurnUntil([&] { return !View().ShotPending(); }, 20, 28));
        EXPECT_EQ(SoundPlaying(sound_id::ArrowHitsTree), kind == weapon_id::Bow);
    }
}

TEST_F(HuntingViewTest, CallsScentsAndTheBarsOtherCommandsReachTheGame) {
    StartHunt(1, weapon_id::Rifle,
              {item_id::ElkCowCall, item_id::ElkScent, item_id::CoverScent, item_id::MooseCall});
    GAnimalWorld& world = *dynamic_cast<GStartupSubsystems&>(game().Subsystems()).Animals(game());
    GMoods& moods = world.Moods();
    const std::int32_t cows = moods.Counter(GCall::ElkCow);
    std::uint32_t own = 0;
    ASSERT_TRUE(game().sound->SetFrequency(sound_id::ElkCowCall, 0) >= 0);
    game().sound->GetFrequency(sound_id::ElkCowCall, &own);
    ASSERT_GT(own, 0u);
    ClickBar(*Bar().ItemButton(0));
    EXPECT_TRUE(SoundPlaying(sound_id::ElkCowCall));
    EXPECT_EQ(moods.Counter(GCall::ElkCow), cows + GMoods::kCallUse);
    // Played at a random pitch within 2000 of its own.
    std::uint32_t pitch = 0;
    game().sound->GetFrequency(sound_id::ElkCowCall, &pitch);
    EXPECT_NE(pitch, own) << "a pitch of its own is one draw in 4000";
    EXPECT_LT(static_cast<int>(pitch) - static_cast<int>(own), 2000);
    EXPECT_GT(static_cast<int>(pitch) - static_cast<int>(own), -2000);

    ClickBar(*Bar().ItemButton(1));
    EXPECT_EQ(moods.ElkScent(), GMoods::kFreshScent);
    EXPECT_TRUE(SoundPlaying(280));
    ClickBar(*Bar().ItemButton(2));
    EXPECT_EQ(game().hunter->CoverStrength(), GHunter::kFreshCoverScent);
    const std::int32_t moose = moods.Counter(GCall::Moose);
    ClickBar(*Bar().ItemButton(3));
    EXPECT_EQ(moods.Counter(GCall::Moose), moose + GMoods::kCallUse);
    EXPECT_TRUE(SoundPlaying(sound_id::MooseCowCall));
    EXPECT_EQ(game().state, gs::Hunting);

    // The map button goes to the map.
    ClickBar(*Bar().MapButton());
    EXPECT_EQ(game().state, gs::Map);
}

TEST_F(HuntingViewTest, QuittingTheHuntLeavesItsWeatherBehindAndHelpOpens) {
    auto click = [&](int id) {
        plat::NotifyHeader header{&View(), static_cast<std::uintptr_t>(id), plat::notify::Click};
        View().SendMessage(plat::msg::Notify, static_cast<plat::WParam>(id),
                           reinterpret_cast<plat::LParam>(&header));
    };
    StartHunt(1);
    click(31);
    EXPECT_EQ(game().state, gs::Inactive);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].filename(), "kvrn.html");

    app.reset();
    plat::ResetWindowSystem();
    backend = &plat::InstallHeadlessBackend();
    backend->SetClock(100000);
    StartHunt(1);
    Type("QZCOBBLER");
    ASSERT_TRUE(TurnUntil([&] { return game().rainfall.get() != nullptr; }, 400, 28));
    click(26);
    EXPECT_EQ(game().state, gs::Lodge);
    EXPECT_EQ(game().rainfall.get(), nullptr);
    EXPECT_FALSE(View().Active());
}

TEST_F(HuntingViewTest, AClickThroughTheBinocularsJudgesTheCentredAnimal) {
    StartHunt(1);
    GHunter& hunter = *game().hunter;
    auto* animal = dynamic_cast<GAnimal*>(game().huntingMap->Animals().front().get());
    ASSERT_NE(animal, nullptr);
    const GVector ahead = OctantVector(hunter.facingOctant).Scaled(120);
    animal->position = GPoint{hunter.position.x + ahead.x, hunter.position.y + ahead.y};
    Settle(2);
    ASSERT_EQ(game().huntingMap->MostCentredAnimal(), animal);
    LookThroughBinoculars();
    EXPECT_TRUE(Loaded(sound_id::ThatsARealMonsterThere));
    backend->Click(320, 210);
    Drain();
    EXPECT_TRUE(SoundPlaying(animal->TrophyRemark()));
    // Put down: the remarks are unloaded again.
    backend->PressKey(plat::vk::Escape);
    Drain();
    EXPECT_FALSE(Loaded(sound_id::ThatsARealMonsterThere));
}

TEST_F(HuntingViewTest, F10TakesAScreenshotFromTheView) {
    StartHunt(1);
    const std::filesystem::path folder = home / ".local" / "share" / "kvrn" / "screenshots";
    View().SendMessage(plat::msg::SysKeyDown, plat::vk::F10, 0);
    ASSERT_TRUE(std::filesystem::exists(folder));
    EXPECT_FALSE(std::filesystem::is_empty(folder));
}

TEST_F(HuntingViewTest, AMissingPanoramaSendsTheGameBackToTheLodge) {
    // The data directory without the valley's picture.
    const std::filesystem::path data = home / "data";
    std::filesystem::create_directories(data / "Images");
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        if (entry.path().filename() != "Images") {
            std::filesystem::create_symlink(entry.path(), data / entry.path().filename());
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "Images")) {
        if (entry.path().filename() != "BG01.bmp") {
            std::filesystem::create_symlink(entry.path(),
                                            data / "Images" / entry.path().filename());
        }
    }
    GRunOptions options;
    options.seed = 5;
    options.hunt = true;
    options.area = 1;
    MakeApp(data, options);
    ASSERT_TRUE(TurnUntil([&] { return game().startEntered != 0; }));
    backend->PressKey(plat::vk::Space);
    ASSERT_TRUE(TurnUntil([&] { return game().splashEntered != 0; }));
    backend->PressKey(plat::vk::Space);
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Lodge && game().lodgeEntered; }, 400));
    // The view was made and asked to open, and refused.
    EXPECT_TRUE(View().Created());
    EXPECT_FALSE(View().Active());
    EXPECT_EQ(View().BackgroundSurface(), nullptr);
    EXPECT_EQ(game().loadingShown, 0);
    EXPECT_EQ(game().hunter->Weapon(), nullptr);
}

TEST_F(HuntingViewTest, LosingTheActivationLeavesTheViewAndRegainingItReopensIt) {
    StartHunt(3);
    RaiseWeapon();
    backend->FocusLost();
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Inactive; }, 50));
    EXPECT_FALSE(View().Active());
    // The cursor is the desktop's again while the game is away.
    EXPECT_TRUE(backend->CursorVisible());
    EXPECT_FALSE(backend->CursorClip().has_value());
    backend->FocusGained();
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Hunting; }, 200));
    EXPECT_TRUE(View().Active());
    EXPECT_FALSE(View().Aiming());
    EXPECT_EQ(game().fullViewport->Source(), View().BackgroundSurface());
    EXPECT_FALSE(game().huntingMap->paused);
}

TEST_F(HuntingViewTest, TheLauncherCodeWorksOnlyWithTheWeaponLowered) {
    StartHunt(1, weapon_id::Bow);
    RaiseWeapon();
    Type("qztimpanis");
    EXPECT_EQ(GHuntSettings::Get().currentWeapon, weapon_id::Bow);
    EXPECT_EQ(GHuntSettings::Get().cheated, 0);
    backend->PressKey(plat::vk::Escape);
    Settle(1);
    ASSERT_TRUE(TurnUntil([&] { return game().hunter->WeaponLowered() != 0; }, 500));
    Type("QZTIMPANIS");
    EXPECT_EQ(GHuntSettings::Get().currentWeapon, weapon_id::RocketLauncher);
    EXPECT_EQ(GHuntSettings::Get().cheated, 1);
    const auto* weapon = dynamic_cast<const GHuntingWeapon*>(game().hunter->Weapon());
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->WeaponId(), weapon_id::RocketLauncher);
    EXPECT_EQ(Bar().WeaponButton()->GetDialogControlId(), weapon_id::RocketLauncher);
    // The next hunt starts with the chosen weapon again.
    backend->PressKey(plat::vk::Escape);
    Drain();
    ASSERT_EQ(game().state, gs::Map);
    ASSERT_TRUE(View().Enter());
    EXPECT_EQ(GHuntSettings::Get().currentWeapon, weapon_id::Bow);
    weapon = dynamic_cast<const GHuntingWeapon*>(game().hunter->Weapon());
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->WeaponId(), weapon_id::Bow);
    EXPECT_EQ(Bar().WeaponButton()->GetDialogControlId(), weapon_id::Bow);
    View().Leave();
}

} // namespace
} // namespace startup_test

namespace startup_test {
namespace {

class HuntingWeatherTest : public HuntingViewTest {
protected:
    GWeather& Weather() { return *View().Weather(); }
    // Frames of the view, the clock moving ms after each.
    void Frames(int count, std::uint32_t ms = 28) {
        for (int i = 0; i < count; ++i) {
            game().Turn();
            backend->AdvanceClock(ms);
        }
    }
    // Starts rain at once with the weather code and waits for it.
    void StartRain() {
        Type("QZCOBBLER");
        ASSERT_TRUE(Weather().weatherStarting);
        ASSERT_TRUE(TurnUntil([&] { return game().rainfall.get() != nullptr; }, 400, 28));
    }
    void Reenter(int area) {
        View().Leave();
        game().area = area;
        ASSERT_TRUE(View().Enter());
    }
};

TEST_F(HuntingWeatherTest, WithBothSettingsOffTheWeatherNeverSteps) {
    StartHunt(1);
    game().raining = 0;
    game().snowing = 0;
    Weather().weatherWait = 0;
    Weather().weatherChance = 100;
    const std::uint32_t check = Weather().weatherCheckStart;
    Frames(50, 60000);
    EXPECT_EQ(Weather().weatherCheckStart, check);
    EXPECT_FALSE(Weather().weatherStarting);
    EXPECT_EQ(game().rainfall.get(), nullptr);
    EXPECT_EQ(game().snowfall.get(), nullptr);
}

TEST_F(HuntingWeatherTest, TheWeatherCodeBringsRainWhoseDropsReachTheScreen) {
    StartHunt(1);
    StartRain();
    EXPECT_TRUE(SoundPlaying(sound_id::Rain1));
    EXPECT_FALSE(game().rainfall->particles.empty());
    EXPECT_EQ(GHuntSettings::Get().cheated, 0);
    // The drops change the picture from one frame to the next while the view
    // stands still.
    Frames(3);
    ASSERT_TRUE(backend->LastFrame().has_value());
    const auto before = backend->LastFrame()->pixels;
    Frames(3);
    EXPECT_NE(backend->LastFrame()->pixels, before);
}

TEST_F(HuntingWeatherTest, RainLeftInOneAreaGoesWithTheHighCountryAndResumesInTheValley) {
    StartHunt(2);
    StartRain();
    Reenter(4);
    EXPECT_EQ(game().rainfall.get(), nullptr);

    Reenter(2);
    StartRain();
    // Falling (a strength of 0 would be rain that has died down).
    game().rainfall->maxParticles = 100;
    View().Leave();
    EXPECT_FALSE(SoundPlaying(sound_id::Rain1));
    game().area = 1;
    ASSERT_TRUE(View().Enter());
    ASSERT_NE(game().rainfall.get(), nullptr);
    EXPECT_TRUE(SoundPlaying(sound_id::Rain1));
}

TEST_F(HuntingWeatherTest, LeavingDuringAFlashKeepsTheLightningForTheNextHunt) {
    StartHunt(1);
    StartRain();
    // Half a minute between the chances of a flash; the seeded run gets one.
    ASSERT_TRUE(TurnUntil([&] { return Weather().lightningOn; }, 400, 30000 / 4));
    GSprite* lightning = Weather().LightningSprite();
    ASSERT_TRUE(game().backgroundSprites->Contains(lightning));
    View().Leave();
    EXPECT_FALSE(game().backgroundSprites->Contains(lightning));
    // The same sprite flashes again in the next hunt, and the game's end
    // deletes it once.
    ASSERT_TRUE(View().Enter());
    Weather().lightningOn = false;
    ASSERT_TRUE(TurnUntil([&] { return Weather().lightningOn; }, 400, 30000 / 4));
    EXPECT_EQ(Weather().LightningSprite(), lightning);
    EXPECT_TRUE(game().backgroundSprites->Contains(lightning));
}

} // namespace
} // namespace startup_test
