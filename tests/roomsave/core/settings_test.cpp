// The four performance settings: defaults, absent keys, saving.
#include "roomsave/core/utility_settings.h"
#include "test_store.h"

namespace {

using roomsave::GUtilitySettings;

class UtilitySettings : public StoreTest {};

// The fixture makes just the outer folder, so neither the ini file nor its parent folder exists
// here and every value has to come from the loader.
TEST_F(UtilitySettings, DefaultsWhenTheGameHasNeverRun) {
    EXPECT_EQ(roomsave::LoadUtilitySettings(store_), (GUtilitySettings{100, 2, 1, 1}));
}

TEST_F(UtilitySettings, EachAbsentOrUnreadableValueKeepsItsDefault) {
    // Each case replaces the whole file, so nothing carries over from the case before. With "Tree
    // Density=lots" the number can't be read and 100 stands, while Animals=3 from the same section
    // still counts, giving {100, 3, 1, 1}.
    const struct {
        const char* file;
        GUtilitySettings expected;
    } cases[] = {
        {"[Settings]\n", {100, 2, 1, 1}},
        {"[Settings]\nTree Density=40\n", {40, 2, 1, 1}},
        {"[Settings]\nAnimals=4\nRaining=0\n", {100, 4, 0, 1}},
        {"[Settings]\nSnowing=0\nName=Rusty Tracks\n", {100, 2, 1, 0}},
        {"[Settings]\nTree Density=lots\nAnimals=3\n", {100, 3, 1, 1}},
        {"[Bear]\nAnimals=4\n", {100, 2, 1, 1}},
        {"[settings]\ntree density=55\nANIMALS=1\nraining=0\nsnowing=0\n", {55, 1, 0, 0}},
    };
    // WriteBytes creates no folders and reports no error, so without this the cases would be read
    // from a file that isn't there.
    std::filesystem::create_directories(store_.Path().parent_path());
    for (const auto& c : cases) {
        WriteBytes(store_.Path(), c.file);
        EXPECT_EQ(roomsave::LoadUtilitySettings(store_), c.expected) << c.file;
    }
}

TEST_F(UtilitySettings, SavingCreatesTheSectionAndKeepsTheGamesValues) {
    ASSERT_TRUE(roomsave::SaveUtilitySettings(store_, {30, 4, 0, 1}));
    EXPECT_EQ(roomsave::LoadUtilitySettings(store_), (GUtilitySettings{30, 4, 0, 1}));

    // These two keys share the section with the settings; a save that rewrote the section from
    // scratch would drop them.
    ASSERT_TRUE(store_.WriteProfileString("Settings", "Name", "Ann"));
    ASSERT_TRUE(store_.WriteProfileInt("Settings", "Check", -12345));
    ASSERT_TRUE(roomsave::SaveUtilitySettings(store_, {100, 1, 1, 0}));
    EXPECT_EQ(roomsave::LoadUtilitySettings(store_), (GUtilitySettings{100, 1, 1, 0}));
    EXPECT_EQ(store_.GetProfileString("Settings", "Name"), "Ann");
    EXPECT_EQ(store_.GetProfileInt("Settings", "Check", 0), -12345);
}

TEST_F(UtilitySettings, SavingIntoAnUnwritablePlaceFails) {
    // A plain file where the parent folder belongs blocks the save even when the tests run as
    // root, which permission bits would not.
    WriteBytes(folder_ / "Brindlewick", "a file where the folder should be");
    EXPECT_FALSE(roomsave::SaveUtilitySettings(store_, {30, 4, 0, 1}));
    EXPECT_EQ(roomsave::LoadUtilitySettings(store_), (GUtilitySettings{100, 2, 1, 1}));
}

} // namespace
