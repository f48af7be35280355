/*
 * Builds small directory trees under the temporary folder and checks how the game's data is
 * located in them: first the data directory, from the executable's path or an override, then
 * single files inside it by the names the game uses. Entering the directory changes the process's
 * current directory, so that test puts back what it changed.
 */
#include "plat/data_directory.h"
#include "plat/files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace plat {
namespace {

namespace fs = std::filesystem;

// Gives each test its own empty tree, named after the test. Leftovers from an interrupted run are
// removed first, since a stray folder could turn an expected "not found" into a hit.
class TempTree : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("kvrn-core-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    void Touch(const fs::path& p) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
    }
    fs::path root;
};

TEST_F(TempTree, DataDirectoryFromTheExecutableOrTheOverride) {
    fs::create_directories(root / "build/bin");
    fs::create_directories(root / "build/data");
    fs::create_directories(root / "usr/bin");
    fs::create_directories(root / "usr/share/kvrn");
    fs::create_directories(root / "lonely/bin");
    fs::create_directories(root / "other");

    // Both candidates lie beside the executable's bin folder: data is tried first, then
    // share/kvrn. The lonely tree has neither, so nothing is found.
    EXPECT_EQ(DataDirectoryFor(root / "build/bin/kvrn", nullptr), root / "build/data");
    EXPECT_EQ(DataDirectoryFor(root / "usr/bin/kvrn", nullptr), root / "usr/share/kvrn");
    EXPECT_EQ(DataDirectoryFor(root / "lonely/bin/kvrn", nullptr), std::nullopt);
    EXPECT_EQ(DataDirectoryFor(root / "usr/bin/kvrn", (root / "other").c_str()), root / "other");
    // An empty override counts as none, and the search by executable goes ahead.
    EXPECT_EQ(DataDirectoryFor(root / "usr/bin/kvrn", ""), root / "usr/share/kvrn");
    // An override that does not exist is an error, not a reason to look elsewhere.
    EXPECT_EQ(DataDirectoryFor(root / "usr/bin/kvrn", (root / "missing").c_str()), std::nullopt);

    // What a failure names as searched.
    EXPECT_EQ(DataDirectoryCandidates(root / "usr/bin/kvrn", nullptr),
              (std::vector<fs::path>{root / "usr/data", root / "usr/share/kvrn"}));
    EXPECT_EQ(DataDirectoryCandidates(root / "usr/bin/kvrn", (root / "missing").c_str()),
              std::vector<fs::path>{root / "missing"});
}

TEST_F(TempTree, EnteringTheDataDirectoryMakesItCurrent) {
    const fs::path before = fs::current_path();
    fs::create_directories(root / "data");
    const char* old = std::getenv("KVRN_DATA_DIR");
    // Copied into a string because the setenv calls below may invalidate the pointer getenv
    // returned. Whether the variable was set at all is kept in old, so that it can be removed
    // again rather than left empty.
    const std::string saved = old ? old : "";
    setenv("KVRN_DATA_DIR", (root / "data").c_str(), 1);
    EXPECT_TRUE(EnterDataDirectory());
    // Compared in canonical form, as the temporary folder may itself be reached through a symbolic
    // link.
    EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(root / "data"));
    setenv("KVRN_DATA_DIR", (root / "nowhere").c_str(), 1);
    EXPECT_FALSE(EnterDataDirectory());
    // Must happen before TearDown, which deletes the tree the process is standing in. Later tests
    // in the same process would also inherit the changed directory.
    fs::current_path(before);
    if (old)
        setenv("KVRN_DATA_DIR", saved.c_str(), 1);
    else
        unsetenv("KVRN_DATA_DIR");
    ASSERT_TRUE(ExecutablePath().has_value());
    EXPECT_TRUE(fs::exists(*ExecutablePath()));
}

TEST_F(TempTree, GameFileNamesMatchCaseAndSeparatorsButNeverLeave) {
    Touch(root / "Images/BG01.bmp");
    Touch(root / "sound/Rifle fire.wav");
    Touch(root / "Colorado.map");
    Touch(root / "secret.txt");
    fs::create_directories(root / "inner");
    struct Case {
        const char* name;
        const char* found; // relative to root; null: not found
    };
    // A leading backslash means the data directory, not the root of the disk. Any ".." in these
    // names is refused, even in "Images/../Colorado.map", which would end up inside the tree
    // again.
    const Case cases[] = {
        {"\\Images\\BG01.bmp", "Images/BG01.bmp"},
        {"\\images\\bg01.BMP", "Images/BG01.bmp"},
        {"sound\\rifle fire.wav", "sound/Rifle fire.wav"},
        {"colorado.map", "Colorado.map"},
        {"Images/../Colorado.map", nullptr},
        {"..\\secret.txt", nullptr},
        {"inner\\..\\..\\secret.txt", nullptr},
        {"sound\\missing.wav", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const auto found = FindGameFile(c.name, root);
        if (c.found) {
            ASSERT_TRUE(found.has_value()) << c.name;
            // The result carries the spelling on disk, not the one asked for.
            EXPECT_EQ(*found, root / c.found) << c.name;
        } else {
            EXPECT_FALSE(found.has_value()) << c.name;
        }
    }
}

} // namespace
} // namespace plat
