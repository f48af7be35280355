// What every kind shares: its sounds live as long as it does, it rises from
// below the screen and goes down again, the aim point wraps round the
// panorama, the sway stops when switched off and a reload never waits for a
// sound for ever.

#include "engine/graphics/sprite.h"
#include "ids/weapon_frames.h"
#include "ids/weapons.h"
#include "weapon_fixture.h"
#include "weapons/rifle.h"

namespace weapontest {
namespace {

struct Kind {
    const char* name;
    std::int32_t id;
    weapon_frames::Picture picture;
    int weaponClass;
    std::vector<std::int32_t> sounds;
};

const std::vector<Kind>& Kinds() {
    using namespace weapon_sound;
    static const std::vector<Kind> kinds = {
        {"rifle", weapon_id::Rifle, weapon_frames::Rifle, 1, {RifleFire, RifleReload, SlugImpact}},
        {"shotgun",
         weapon_id::Shotgun,
         weapon_frames::Shotgun,
         0,
         {ShotgunPumpOpen, ShotgunPumpClose, SlugImpact, ShotgunFire, ShotgunReload}},
        {"bow",
         weapon_id::Bow,
         weapon_frames::Bow,
         2,
         {ArrowReleased, DrawingArrow, ArrowHitsTree}},
        {"muzzle loader",
         weapon_id::MuzzleLoader,
         weapon_frames::MuzzleLoader,
         3,
         {PowderIgnite, PowderFire, PowderReload, SlugImpact}},
        {"pistol",
         weapon_id::Pistol,
         weapon_frames::Pistol,
         4,
         {RevolverReloading, RevolverFire, RevolverCocking, RevolverDecocking}},
        {"rocket launcher",
         weapon_id::RocketLauncher,
         weapon_frames::RocketLauncher,
         0,
         {LauncherRaise, LauncherLower, LauncherFire, LauncherGroundBlast, LauncherLaugh,
          LauncherGrill, LauncherHit}},
    };
    return kinds;
}

TEST_F(WeaponTest, EachKindIsMadeWithItsPictureAndSoundsAndGivesThemBackWhenDestroyed) {
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        GHuntingWeapon& w = Make(k.id);
        EXPECT_EQ(w.WeaponId(), k.id);
        EXPECT_EQ(w.WeaponClass(), k.weaponClass);
        EXPECT_EQ(w.State(), GHuntingWeapon::Lowered);
        EXPECT_EQ(w.Result().kind, -1);
        ASSERT_NE(w.Picture(), nullptr);
        EXPECT_EQ(w.Picture()->FrameCount(), k.picture.frames);
        EXPECT_EQ(w.Picture()->AnchorX(), 320);
        EXPECT_EQ(w.Picture()->AnchorY(), 510);
        EXPECT_EQ(w.AimOffsetX(), k.picture.aim.x);
        EXPECT_EQ(w.AimOffsetY(), k.picture.aim.y);
        for (std::int32_t id : k.sounds)
            EXPECT_TRUE(Loaded(id)) << id;

        // Up, a shot on its way, and gone in the middle of it: nothing of the
        // weapon stays in the sprite lists, and its sounds are unloaded.
        AddFarSprite();
        RaiseToReady();
        FireOnce();
        for (int i = 0; i < 8; ++i)
            Frame();
        weapon.reset();
        EXPECT_EQ(overlay.Count(), 0u);
        EXPECT_EQ(background.Count(), 1u);
        for (std::int32_t id : k.sounds)
            EXPECT_FALSE(Loaded(id)) << id;
        TearDown();
    }
    EXPECT_EQ(MakeWeapon(7, context, random), nullptr);
}

TEST_F(WeaponTest, EveryKindRisesFromBelowTheScreenAndGoesDownAgain) {
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        GHuntingWeapon& w = Make(k.id);
        w.Raise();
        std::vector<int> ys;
        while (w.State() == GHuntingWeapon::Raising && ys.size() < 200) {
            ys.push_back(w.Picture()->AnchorY());
            Frame();
        }
        ASSERT_EQ(w.State(), GHuntingWeapon::Ready);
        ASSERT_GE(ys.size(), 2u);
        EXPECT_EQ(ys.front(), 506); // the first raise moved it up 4 already
        for (std::size_t i = 1; i < ys.size(); ++i)
            EXPECT_LE(ys[i], ys[i - 1]);
        const bool scoped = k.picture.HasLens();
        EXPECT_EQ(overlay.Contains(w.Picture()), !scoped);
        EXPECT_EQ(w.Scope() != nullptr, scoped);

        w.Lower();
        EXPECT_GE(FramesUntilState(GHuntingWeapon::Lowered, 100), 0);
        EXPECT_GT(w.Picture()->AnchorY(), 500);
        Frame(); // lowered: the picture leaves the overlay
        EXPECT_FALSE(overlay.Contains(w.Picture()));
        EXPECT_EQ(w.Scope(), nullptr);
        TearDown();
    }
}

TEST_F(WeaponTest, TheAimPointPastThePanoramaEdgeWrapsToItsStart) {
    struct Case {
        int scrollX;
        int expectedX;
    };
    // The rifle's aim on the screen is its anchor x (hotspot and aim offset
    // share their x); screen x 320 + scroll.
    for (const Case& c : {Case{0, 320}, Case{2000, 2320}, Case{2400, 160}, Case{2559, 319}}) {
        SCOPED_TRACE(c.scrollX);
        const plat::Rect view{0, 0, 640, 407};
        full.Attach(&panorama, graphics.Back(), &view, c.scrollX, kViewTop);
        GHuntingWeapon& w = Make(weapon_id::Rifle);
        RaiseToReady();
        const int screenX = w.Picture()->AnchorX();
        w.BeginShot();
        EXPECT_EQ(w.AimX(), screenX);
        EXPECT_EQ(w.Flight().probe.left, c.expectedX + (screenX - 320));
        EXPECT_EQ(w.Flight().probe.top, w.AimY() + kViewTop);
        EXPECT_EQ(w.Flight().probe.Width(), 1);
        TearDown();
    }
}

TEST_F(WeaponTest, WithTheSwayOffThePictureStaysWhereItsLastSwayLeftIt) {
    GHuntingWeapon& w = Make(weapon_id::Shotgun);
    RaiseToReady();
    std::vector<plat::Point> moving;
    for (int i = 0; i < 12; ++i) {
        Frame();
        moving.push_back({w.Picture()->AnchorX(), w.Picture()->AnchorY()});
    }
    EXPECT_NE(moving.front(), moving.back());
    w.SetSwayOn(false);
    const plat::Point held{w.Picture()->AnchorX(), w.Picture()->AnchorY()};
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ((plat::Point{w.Picture()->AnchorX(), w.Picture()->AnchorY()}), held);
}

TEST_F(WeaponTest, TheSwayKeepsToTheStillBoxAndWhileScrollingToTheWiderOne) {
    GHuntingWeapon& w = Make(weapon_id::Shotgun);
    RaiseToReady();
    auto bounds = [&](int frames) {
        plat::Rect r{1000, 1000, -1000, -1000};
        for (int i = 0; i < frames; ++i) {
            Frame();
            const int x = w.Picture()->AnchorX(), y = w.Picture()->AnchorY();
            r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x),
                 std::max(r.bottom, y)};
        }
        return r;
    };
    bounds(60); // settle into the box
    EXPECT_EQ(bounds(120), (plat::Rect{318, 433, 322, 440}));
    scrolling = true;
    bounds(60);
    EXPECT_EQ(bounds(120), (plat::Rect{317, 431, 323, 442}));
    EXPECT_EQ(w.LastX(), w.Picture()->AnchorX());
    EXPECT_EQ(w.LastY(), w.Picture()->AnchorY());
}

TEST_F(WeaponTest, AReloadEndsWhateverBecomesOfItsSound) {
    // The rifle waits for its reload sound. Its length rules the wait when
    // nothing plays it (no device pulls the mixer here, so a started sound
    // would stay "playing" for ever) and when the sound system is switched off;
    // a sound that could not be loaded has no length and is over at once.
    const std::uint32_t length = SoundLength(&sound, weapon_sound::RifleReload);
    EXPECT_EQ(length, 0u); // not loaded before a rifle is made
    struct Case {
        const char* name;
        bool switchedOff;
        bool unloaded;
    };
    for (const Case& c : {Case{"no device", false, false}, Case{"switched off", true, false},
                          Case{"failed to load", false, true}}) {
        SCOPED_TRACE(c.name);
        GHuntingWeapon& w = Make(weapon_id::Rifle);
        const std::uint32_t reloadMs = SoundLength(&sound, weapon_sound::RifleReload);
        ASSERT_GT(reloadMs, 300u);
        sound.Enable(!c.switchedOff);
        if (c.unloaded) {
            const std::int32_t id[] = {weapon_sound::RifleReload};
            sound.UnloadSounds(id, 1);
        }
        RaiseToReady();
        FireOnce();
        ASSERT_GE(FramesUntil([&] {
                      return w.State() == GHuntingWeapon::Reloading &&
                             w.ReloadPhaseValue() == GHuntingWeapon::Down;
                  }),
                  0);
        const std::uint32_t start = plat::GetTickCount();
        ASSERT_GE(FramesUntilState(GHuntingWeapon::Raising, 1000), 0);
        const std::uint32_t waited = plat::GetTickCount() - start;
        if (c.unloaded) {
            EXPECT_LE(waited, 2 * kFrameMs);
        } else {
            EXPECT_GE(waited, reloadMs);
            EXPECT_LE(waited, reloadMs + 2 * kFrameMs);
        }
        sound.Enable(true);
        TearDown();
    }
}

TEST_F(WeaponTest, AShotIntoAnEmptySceneEndsWithoutAHit) {
    // No sprite at all in the scene: every kind reports its miss (the rifle,
    // the shotgun and the muzzle loader too, rather than keeping the shot in
    // flight for an animal that comes into view later).
    for (std::int32_t id : {weapon_id::Rifle, weapon_id::Shotgun, weapon_id::MuzzleLoader,
                            weapon_id::Bow, weapon_id::Pistol}) {
        SCOPED_TRACE(id);
        random.Seed(2); // its first draw is no misfire
        GHuntingWeapon& w = Make(id);
        RaiseToReady();
        FireOnce();
        const int frames = FramesUntil([&] { return w.ShotEnded(); }, 20);
        EXPECT_GE(frames, 0);
        EXPECT_FALSE(w.InFlight());
        EXPECT_EQ(w.Result().kind, -1);
        EXPECT_EQ(w.Result().sprite, nullptr);
        TearDown();
    }
}

} // namespace
} // namespace weapontest
