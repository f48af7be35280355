#pragma once
// A hunting screen for one weapon: the display device at 640 x 480 with a
// 2560 x 800 panorama shown through the wrapping full viewport, the upper
// viewport of the overlay, the generated control sprite file, a sound system
// with the weapons' sounds from the generated data (no audio device: nothing
// pulls the mixer, so a started sound stays playing), the test clock and a
// seeded generator. Scopes and the world of the rocket's blasts are fakes that
// record what they are asked.

#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_info.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "engine/sound/dx_sound.h"
#include "ids/weapon_sounds.h"
#include "plat/audio_device.h"
#include "plat/clock.h"
#include "plat/headless_backend.h"
#include "tests/weapons/weapon_devices.h"
#include "weapons/blast_world.h"
#include "weapons/make_weapon.h"
#include "weapons/sound_wait.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace weapontest {

inline std::string DataDir() {
    const char* dir = std::getenv("KVRN_DATA_DIR");
    return dir != nullptr ? dir : "";
}

inline std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SoundRow {
    std::int32_t id;
    const char* file;
};

// The weapons' rows of the game's sound table.
inline const std::vector<SoundRow>& WeaponSoundRows() {
    using namespace weapon_sound;
    static const std::vector<SoundRow> rows = {
        {ShotgunFire, "Shotgun fire.wav"},
        {ShotgunPumpOpen, "Shotgun pump open.wav"},
        {ShotgunPumpClose, "Shotgun pump close.wav"},
        {SlugImpact, "Slug impact.wav"},
        {ArrowReleased, "Arrow released.wav"},
        {RifleFire, "Rifle fire.wav"},
        {RifleReload, "Rifle reload.wav"},
        {DrawingArrow, "Drawing arrow.wav"},
        {LauncherLaugh, "evil laugh.wav"},
        {LauncherHit, "boom theres a hit.wav"},
        {LauncherGrill, "wont have to fire up the grill.wav"},
        {ArrowHitsTree, "Arrow hits tree.wav"},
        {PowderIgnite, "black powder ignite.wav"},
        {PowderFire, "black powder fire.wav"},
        {PowderReload, "black powder reload.wav"},
        {LauncherRaise, "crow 2.wav"},
        {LauncherLower, "crow 3.wav"},
        {LauncherFire, "crow 4.wav"},
        {LauncherGroundBlast, "crow 5.wav"},
        {RevolverReloading, "revolver reloading.wav"},
        {RevolverFire, "revolver fire.wav"},
        {RevolverCocking, "revolver cocking.wav"},
        {RevolverDecocking, "revolver decocking.wav"},
        {ShotgunReload, "Shotgun reload.wav"},
    };
    return rows;
}

// Binds the picture to a surface of its own, as the hunting screen's zoom does.
class FakeScope : public GScope {
public:
    FakeScope(GGraphics* g, GSprite* p, const plat::Rect& w, int* draws)
        : picture(p), window(w), draws(draws) {
        own.Create(g, 8, 8);
        p->AttachTo(&own, p->Viewport());
        p->SetViaViewport(false);
    }
    void Draw() override { ++*draws; }
    GSprite* picture;
    plat::Rect window;
    int* draws;
    GSurface own;
};

class FakeWorld : public GBlastWorld {
public:
    struct Kill {
        double x, y;
    };
    GroundPoint ScreenToMap(int x, int y) override {
        asked.push_back({x, y});
        return {x * 0.5, y * 0.25, 0.75, groundDepth};
    }
    void KillAnimalNear(double x, double y) override { kills.push_back({x, y}); }
    int groundDepth = 10000000; // no ground within any range
    std::vector<plat::Point> asked;
    std::vector<Kill> kills;
};

class WeaponTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t kFrameMs = 33;
    static constexpr int kViewTop = 200; // the panorama row at the top of the view

    void SetUp() override {
        ASSERT_FALSE(DataDir().empty()) << "KVRN_DATA_DIR is not set";
        backend = &plat::InstallHeadlessBackend();
        backend->SetClock(100000);
        ASSERT_TRUE(graphics.Initialize(nullptr, 640, 480, 8));
        ASSERT_TRUE(controlMap.LoadFromBytes(ReadFile(DataDir() + "/control.spf")));
        ASSERT_TRUE(controlSprites.CreateFromSpriteMap(&graphics, &controlMap));
        ASSERT_TRUE(panorama.Create(&graphics, 2560, 800));
        panorama.Fill(nullptr, 40);
        full.SetWrap(true, false);
        const plat::Rect view{0, 0, 640, 407};
        full.Attach(&panorama, graphics.Back(), &view, 0, kViewTop);
        ASSERT_TRUE(GiveHuntingViews(graphics, full, upper, background, overlay));

        ASSERT_EQ(CreateGameSound(sound, DataDir(), WeaponSoundRows(), &SoundRow::file), 1);

        context.graphics = &graphics;
        context.sound = &sound;
        context.controlMap = &controlMap;
        context.controlSprites = &controlSprites;
        context.scrollPending = [this] { return scrolling; };
        context.makeScope = [this](GSprite* picture, const plat::Rect& window) {
            ++scopesMade;
            auto s = std::make_unique<FakeScope>(&graphics, picture, window, &scopeDraws);
            lastScope = s.get();
            return std::unique_ptr<GScope>(std::move(s));
        };
        context.world = &world;
    }

    void TearDown() override {
        weapon.reset();
        for (auto& s : scenery)
            background.Remove(s.get());
        scenery.clear();
    }

    GHuntingWeapon& Make(std::int32_t id) {
        weapon = MakeWeapon(id, context, random);
        EXPECT_NE(weapon, nullptr);
        return *weapon;
    }

    // One drawn frame: the weapon's step, then the clock moves on.
    void Frame() {
        weapon->Update();
        backend->AdvanceClock(kFrameMs);
    }

    // Frames until the condition holds (checked before each frame); the
    // number of frames run, or -1 when it never held within the limit.
    int FramesUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int n = 0; n <= limit; ++n) {
            if (done())
                return n;
            Frame();
        }
        return -1;
    }
    int FramesUntilState(int state, int limit = 2000) {
        return FramesUntil([&] { return weapon->State() == state; }, limit);
    }

    // Raises the weapon from lowered until it is ready.
    void RaiseToReady() {
        weapon->Raise();
        ASSERT_GE(FramesUntilState(GHuntingWeapon::Ready), 0);
    }

    // The hunter's fire: only from ready.
    void FireOnce() {
        ASSERT_EQ(weapon->State(), GHuntingWeapon::Ready);
        weapon->Fire();
    }

    // A scenery sprite of the control file standing far behind everything:
    // the list then never runs out during a flight.
    GScaledSprite* AddFarSprite(int depth = 100000000) {
        auto s = std::make_unique<GScaledSprite>(2000, 0, depth, &controlSprites, 57, &controlMap);
        GScaledSprite* raw = s.get();
        background.Add(raw);
        scenery.push_back(std::move(s));
        return raw;
    }

    bool Playing(std::int32_t id) { return SoundPlaying(&sound, id); }
    bool Loaded(std::int32_t id) {
        GDXSoundBuffer* b = sound.Find(id);
        return b != nullptr && b->Loaded();
    }

    plat::HeadlessBackend* backend = nullptr;
    GGraphics graphics;
    GSpriteMap controlMap;
    GSurface controlSprites;
    GSurface panorama;
    GViewport full{&graphics};
    GViewport upper{&graphics};
    GSpriteList background;
    GSpriteList overlay;
    GDXSound sound;
    FakeWorld world;
    plat::Random random{12345};
    bool scrolling = false;
    int scopesMade = 0;
    int scopeDraws = 0;
    FakeScope* lastScope = nullptr;
    WeaponContext context;
    std::vector<std::unique_ptr<GScaledSprite>> scenery;
    std::unique_ptr<GHuntingWeapon> weapon;
};

} // namespace weapontest
