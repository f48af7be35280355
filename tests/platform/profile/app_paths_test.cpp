// The App Paths store: per-user entries win over the machine-wide ones, and
// writes and removals touch only their own scope.
#include "plat/app_paths.h"
#include "plat/profile.h"
#include "temp_folder.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Points the XDG variables into a test folder for the test's duration.
class AppPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must happen before the variables are overwritten, or TearDown would put the test's own
        // values back.
        Save("XDG_CONFIG_HOME", savedHome_);
        Save("XDG_CONFIG_DIRS", savedDirs_);
        ::setenv("XDG_CONFIG_HOME", (folder_.Path() / "home").c_str(), 1);
        // Three entries: a first folder, a relative one that has to be skipped, and a later folder
        // for the search test.
        const std::string dirs = (folder_.Path() / "etc-xdg").string() +
                                 ":relative:" + (folder_.Path() / "vendor").string();
        ::setenv("XDG_CONFIG_DIRS", dirs.c_str(), 1);
    }
    void TearDown() override {
        Restore("XDG_CONFIG_HOME", savedHome_);
        Restore("XDG_CONFIG_DIRS", savedDirs_);
    }
    // A variable that was not set leaves the slot empty, and Restore then removes it instead of
    // setting it to an empty text.
    static void Save(const char* name, std::optional<std::string>& slot) {
        if (const char* value = std::getenv(name))
            slot = value;
    }
    static void Restore(const char* name, const std::optional<std::string>& slot) {
        if (slot)
            ::setenv(name, slot->c_str(), 1);
        else
            ::unsetenv(name);
    }

    // Declared as a member, so the folder exists before SetUp builds paths from it and lasts until
    // after TearDown.
    TempFolder folder_;
    std::optional<std::string> savedHome_, savedDirs_;
};

TEST_F(AppPathsTest, FilesFollowTheXdgFolders) {
    EXPECT_EQ(plat::AppPathsFile(plat::AppPathsScope::User),
              folder_.Path() / "home" / "Brindlewick" / "AppPaths.ini");
    // Of several system folders, the first one is where the machine-wide file belongs.
    EXPECT_EQ(plat::AppPathsFile(plat::AppPathsScope::System),
              folder_.Path() / "etc-xdg" / "Brindlewick" / "AppPaths.ini");
    ::unsetenv("XDG_CONFIG_DIRS");
    EXPECT_EQ(plat::AppPathsFile(plat::AppPathsScope::System), "/etc/xdg/Brindlewick/AppPaths.ini");
}

TEST_F(AppPathsTest, PerUserEntryWinsOverTheMachineWideOne) {
    // Neither scope has a file yet, and that reads as no entry rather than as an error.
    EXPECT_EQ(plat::ReadAppPath(), std::nullopt);

    const plat::AppPathEntry system{"/usr/games/corvanna", "/usr/games/corvanna/kvrn"};
    ASSERT_TRUE(plat::WriteAppPath(plat::AppPathsScope::System, plat::kGameProgramName, system));
    auto found = plat::ReadAppPath();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, system.path);
    EXPECT_EQ(found->program, system.program);

    const plat::AppPathEntry user{"/home/h/Games/Corvanna", "/home/h/Games/Corvanna/kvrn"};
    // Written as KVRN.EXE and read as kvrn.exe: program names are matched without regard to case.
    ASSERT_TRUE(plat::WriteAppPath(plat::AppPathsScope::User, "KVRN.EXE", user));
    found = plat::ReadAppPath("kvrn.exe");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, user.path);

    // Removing the user's entry uncovers the machine-wide one, which shows that it was hidden and
    // not overwritten.
    ASSERT_TRUE(plat::RemoveAppPath(plat::AppPathsScope::User, plat::kGameProgramName));
    found = plat::ReadAppPath();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, system.path);
    ASSERT_TRUE(plat::RemoveAppPath(plat::AppPathsScope::System, plat::kGameProgramName));
    EXPECT_EQ(plat::ReadAppPath(), std::nullopt);
}

TEST_F(AppPathsTest, LaterSystemFoldersAreSearchedAndOtherProgramsIgnored) {
    // Written through ProfileStore directly, because WriteAppPath puts system entries in the first
    // folder, etc-xdg, and this one has to sit in a later folder.
    plat::ProfileStore vendor(folder_.Path() / "vendor" / "Brindlewick" / "AppPaths.ini");
    ASSERT_TRUE(vendor.WriteBatch({{"kvrn.exe", "Path", std::string("/opt/corvanna")},
                                   {"kvrn.exe", "", std::string("/opt/corvanna/kvrn")}}));
    // Gives the first folder a file without an entry for the game. The search must go on to the
    // vendor folder instead of stopping at the first file it finds.
    ASSERT_TRUE(plat::WriteAppPath(plat::AppPathsScope::System, "other.exe", {"/x", "/x/other"}));
    const auto found = plat::ReadAppPath();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, "/opt/corvanna");
    EXPECT_EQ(found->program, "/opt/corvanna/kvrn");
}

TEST_F(AppPathsTest, AnUnwritableLocationReportsFailure) {
    // A plain file now stands where the config home should be, so no folder can be made below it.
    WriteText(folder_.Path() / "home", "a file, not a folder");
    EXPECT_FALSE(
        plat::WriteAppPath(plat::AppPathsScope::User, plat::kGameProgramName, {"/a", "/a/kvrn"}));
    // Removal must also report failure here, while reading simply finds nothing.
    EXPECT_FALSE(plat::RemoveAppPath(plat::AppPathsScope::User, plat::kGameProgramName));
    EXPECT_EQ(plat::ReadAppPath(), std::nullopt);
}

} // namespace
