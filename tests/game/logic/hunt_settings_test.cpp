// The hunt settings against a profile store in a temporary file: the
// encoding of "Weapon" and "Options", defaults, and the round trips.

#include "engine/hunt/hunt_settings.h"
#include "plat/profile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

namespace {

class HuntSettingsStore : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("kvrn-settings-test-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    plat::ProfileStore Store() { return plat::ProfileStore(dir / "Tallowmere.ini"); }

    std::filesystem::path dir;
};

TEST_F(HuntSettingsStore, AnEmptyStoreGivesTheDefaults) {
    plat::ProfileStore store = Store();
    GHuntSettings s;
    s.carriedItems = {15, 17, 18, 19};
    s.Load(store);
    EXPECT_EQ(s.currentWeapon, weapon_id::Rifle);
    EXPECT_EQ(s.chosenWeapon, weapon_id::Rifle);
    EXPECT_EQ(s.baitOption, 0);
    EXPECT_EQ(s.treeStandOption, 0);
    EXPECT_EQ(s.carriedItems, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(s.hunterName, "Rusty Tracks");
    EXPECT_EQ(s.animals, 2);
}

TEST_F(HuntSettingsStore, WeaponCodes) {
    struct Case {
        int code;
        std::int32_t current, chosen;
    };
    // The chosen weapon starts as the bow so the rocket launcher's case shows
    // that it keeps its value.
    for (const Case& c : {Case{0, 28, 28}, Case{1, 29, 29}, Case{2, 2, 2}, Case{3, 13, 13},
                          Case{4, 25, 25}, Case{5, 3000, 2}, Case{6, 28, 28}, Case{-1, 28, 28}}) {
        SCOPED_TRACE(c.code);
        plat::ProfileStore store = Store();
        store.WriteProfileInt("Settings", "Weapon", c.code);
        GHuntSettings s;
        s.chosenWeapon = weapon_id::Bow;
        s.Load(store);
        EXPECT_EQ(s.currentWeapon, c.current);
        EXPECT_EQ(s.chosenWeapon, c.chosen);
    }
}

TEST_F(HuntSettingsStore, TheRocketLauncherIsNeverSavedAsTheChoice) {
    plat::ProfileStore store = Store();
    store.WriteProfileInt("Settings", "Weapon", 3); // muzzle loader chosen
    GHuntSettings s;
    s.Load(store);
    store.WriteProfileInt("Settings", "Weapon", 5);
    s.Load(store);
    EXPECT_EQ(s.currentWeapon, weapon_id::RocketLauncher);
    EXPECT_EQ(s.chosenWeapon, weapon_id::MuzzleLoader);
    ASSERT_TRUE(s.Save(store));
    EXPECT_EQ(store.GetProfileInt("Settings", "Weapon", -1), 3);
}

TEST_F(HuntSettingsStore, OptionsBitsLoad) {
    struct Case {
        int options;
        std::int32_t treeStand, bait;
        std::array<std::int32_t, 4> items;
    };
    const Case cases[] = {
        {0x000F, 1, 2, {15, 17, 0, 0}},              // both options, the first two items
        {0x0001, 1, 0, {0, 0, 0, 0}},                //
        {0x0002, 0, 2, {0, 0, 0, 0}},                //
        {0x0800, 0, 0, {8, 0, 0, 0}},                // bit 11: the last real item
        {0x3FFC, 0, 0, {15, 17, 18, 19}},            // every item bit: the first four only
        {0x3000, 0, 0, {0, 0, 0, 0}},                // only the two empty entries
        {(1 << 4) | (1 << 10), 0, 0, {18, 24, 0, 0}} // bits 4 and 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        plat::ProfileStore store = Store();
        store.WriteProfileInt("Settings", "Options", c.options);
        GHuntSettings s;
        s.Load(store);
        EXPECT_EQ(s.treeStandOption, c.treeStand);
        EXPECT_EQ(s.baitOption, c.bait);
        EXPECT_EQ(s.carriedItems, c.items);
    }
}

TEST_F(HuntSettingsStore, ThreeItemsSaveWithTheEmptySlotBitsAndLoadBack) {
    plat::ProfileStore store = Store();
    GHuntSettings s;
    s.carriedItems = {21, 15, 24, 0};
    s.treeStandOption = 1;
    s.baitOption = 2;
    s.hunterName = "Jo \"Deadeye\" = Smith\n";
    s.chosenWeapon = weapon_id::Shotgun;
    ASSERT_TRUE(s.Save(store));
    // Options: both flags, items 15 (bit 2), 21 (bit 7), 24 (bit 10), and
    // the empty slot matching the two 0 entries (bits 12, 13).
    EXPECT_EQ(store.GetProfileInt("Settings", "Options", -1),
              1 | 2 | (1 << 2) | (1 << 7) | (1 << 10) | (1 << 12) | (1 << 13));
    EXPECT_EQ(store.GetProfileInt("Settings", "Weapon", -1), 1);

    // Loading takes the three items in table order and one empty item; the
    // fifth set bit is ignored.
    GHuntSettings back;
    back.Load(store);
    EXPECT_EQ(back.carriedItems, (std::array<std::int32_t, 4>{15, 21, 24, 0}));
    EXPECT_EQ(back.treeStandOption, 1);
    EXPECT_EQ(back.baitOption, 2);
    EXPECT_EQ(back.hunterName, s.hunterName);
    EXPECT_EQ(back.chosenWeapon, weapon_id::Shotgun);
}

TEST_F(HuntSettingsStore, SaveWritesOnlyItsThreeValues) {
    plat::ProfileStore store = Store();
    store.WriteProfileInt("Settings", "Animals", 4);
    store.WriteProfileInt("Settings", "Tree Density", 50);
    GHuntSettings s;
    s.Load(store);
    s.animals = 1;
    ASSERT_TRUE(s.Save(store));
    EXPECT_EQ(store.GetProfileInt("Settings", "Animals", -1), 4);
    EXPECT_EQ(store.GetProfileInt("Settings", "Tree Density", -1), 50);
    EXPECT_EQ(store.Entries("Settings").size(), 5u);
}

TEST(HuntSettings, ResetCheatsClearsEverySwitch) {
    GHuntSettings s;
    s.cheated = s.doubleAnimals = s.largestAnimals = 1;
    s.speciesOverride = 1;
    s.ResetCheats();
    EXPECT_EQ(s.cheated, 0);
    EXPECT_EQ(s.doubleAnimals, 0);
    EXPECT_EQ(s.largestAnimals, 0);
    EXPECT_EQ(s.speciesOverride, -1);
}

} // namespace
