// The weapons in the hunter's hands: the hunter's weapon maker builds the kind
// the hunt settings name, the hunter raises, fires and lowers it through the
// world's weapon seam, and a rocket's blast reaches the map's animals through
// the scene's inverse projection.

#include "engine/hunt/hunt_settings.h"
#include "ids/weapons.h"
#include "tests/world/world_fixtures.h"
#include "weapon_fixture.h"
#include "weapons/bow.h"
#include "weapons/muzzle_loader.h"
#include "weapons/pistol.h"
#include "weapons/rifle.h"
#include "weapons/rocket_launcher.h"
#include "weapons/scene_blast.h"
#include "weapons/shotgun.h"
#include "weapons/weapon_maker.h"
#include "world/scene/scene.h"

#include <filesystem>

namespace weapontest {
namespace {

class HunterSeamTest : public WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        dir = worldtest::FreshTestFolder("weapons_tests");
        profile = std::make_unique<plat::ProfileStore>(dir / "profile.ini");
        map.SetMapFile("Colorado.map", dir);
        map.SetProfile(profile.get());
        map.SetWildlife(&wildlife);
        hunter.map = &map;
        hunter.SetWeaponMaker(&maker);
        scene.SetArea(1);
        maker.Context() = context; // the fixture's context is complete only now
        maker.Context().world = &blast;
    }
    void TearDown() override {
        hunter.DeleteWeapon();
        WeaponTest::TearDown();
    }

    // Loads a map without scenery and with animals at the points.
    std::vector<worldtest::FakeAnimal*> LoadAnimals(const std::vector<GPoint>& points) {
        worldtest::WriteMapBytes(dir, world::EncodeMapFile(map_file::kMarker, {}));
        for (const GPoint& p : points)
            wildlife.population.push_back({p});
        EXPECT_EQ(map.Load(), 1);
        std::vector<worldtest::FakeAnimal*> out;
        for (const auto& a : map.Animals())
            out.push_back(static_cast<worldtest::FakeAnimal*>(a.get()));
        return out;
    }

    // A frame of the hunt while the overhead map is not shown.
    void HuntFrame() {
        hunter.Update(0);
        backend->AdvanceClock(kFrameMs);
    }
    int HuntFramesUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int n = 0; n <= limit; ++n) {
            if (done())
                return n;
            HuntFrame();
        }
        return -1;
    }

    std::filesystem::path dir;
    std::unique_ptr<plat::ProfileStore> profile;
    worldtest::FakeHost host;
    worldtest::FakeWildlife wildlife;
    GHunter hunter{&host, nullptr};
    GHuntingMap map{&host, &hunter, random};
    GScene scene{&background, &map};
    GSceneBlast blast{&scene, &map};
    GHuntingWeaponMaker maker{context, random};
};

template <typename T> bool Is(GWeapon* w) {
    return dynamic_cast<T*>(w) != nullptr;
}

TEST_F(HunterSeamTest, TheHunterCarriesTheWeaponTheSettingsName) {
    struct Case {
        std::int32_t id;
        bool (*kind)(GWeapon*);
    };
    const Case cases[] = {
        {weapon_id::Bow, Is<GBow>},         {weapon_id::MuzzleLoader, Is<GMuzzleLoader>},
        {weapon_id::Pistol, Is<GPistol>},   {weapon_id::Rifle, Is<GRifle>},
        {weapon_id::Shotgun, Is<GShotgun>}, {weapon_id::RocketLauncher, Is<GRocketLauncher>},
    };
    AddFarSprite();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        GHuntSettings::Get().currentWeapon = c.id;
        EXPECT_EQ(hunter.CreateWeapon(), 1);
        ASSERT_NE(hunter.Weapon(), nullptr);
        EXPECT_TRUE(c.kind(hunter.Weapon()));
        EXPECT_EQ(hunter.WeaponLowered(), 1);
        EXPECT_EQ(hunter.RaiseWeapon(), 1);
        EXPECT_GE(HuntFramesUntil([&] { return hunter.WeaponReady() == 1; }), 0);
        EXPECT_EQ(hunter.FireWeapon(), 1);
        HuntFrame();
        EXPECT_EQ(hunter.WeaponReady(), 0);
        EXPECT_EQ(hunter.WeaponLowered(), 0);
        EXPECT_GE(HuntFramesUntil([&] { return hunter.WeaponReady() == 1; }), 0);
        // (The launcher cannot go down while its explosion shows.)
        auto* launcher = dynamic_cast<GRocketLauncher*>(hunter.Weapon());
        EXPECT_GE(HuntFramesUntil([&] { return launcher == nullptr || !launcher->Exploding(); }),
                  0);
        EXPECT_EQ(hunter.LowerWeapon(), 1);
        EXPECT_GE(HuntFramesUntil([&] { return hunter.WeaponLowered() == 1; }, 400), 0);
    }
    GHuntSettings::Get().currentWeapon = 7;
    hunter.CreateWeapon();
    EXPECT_EQ(hunter.Weapon(), nullptr);
    GHuntSettings::Get().currentWeapon = weapon_id::Rifle;
}

TEST_F(HunterSeamTest, ARocketBlastKillsTheAnimalWithinFiftyUnitsOfIt) {
    // The hunter at the centre of the map, the view on the ground ahead.
    auto animals = LoadAnimals({{1000, 1000}, {1000, 1000}});
    ASSERT_EQ(animals.size(), 2u);
    GHuntSettings::Get().currentWeapon = weapon_id::RocketLauncher;
    hunter.CreateWeapon();
    auto* launcher = static_cast<GRocketLauncher*>(hunter.Weapon());
    launcher->SetSwayOn(false);
    auto shoot = [&] {
        hunter.RaiseWeapon();
        ASSERT_GE(HuntFramesUntil([&] { return hunter.WeaponReady() == 1; }), 0);
        hunter.FireWeapon();
        ASSERT_GE(HuntFramesUntil([&] { return !launcher->InFlight(); }), 0);
        ASSERT_GE(HuntFramesUntil([&] { return hunter.WeaponReady() && !launcher->Exploding(); }),
                  0);
    };
    shoot();
    EXPECT_TRUE(host.sounds.empty());
    // Where that rocket came down on the map; the same shot again, with one
    // animal 49 units from there and another 51.
    const plat::Rect probe = launcher->Flight().probe;
    const GScene::MapPoint ground = scene.ScreenToMap(probe.left, probe.top);
    animals[0]->position = GPoint(ground.point.x + 49, ground.point.y);
    animals[1]->position = GPoint(ground.point.x, ground.point.y - 51);
    shoot();
    EXPECT_EQ(launcher->Flight().probe, probe);
    EXPECT_EQ(animals[0]->deaths, 1);
    EXPECT_EQ(animals[1]->deaths, 0);
    ASSERT_EQ(host.sounds.size(), 1u);
    EXPECT_TRUE(host.sounds[0] == weapon_sound::LauncherHit ||
                host.sounds[0] == weapon_sound::LauncherGrill);
    GHuntSettings::Get().currentWeapon = weapon_id::Rifle;
}

} // namespace
} // namespace weapontest
