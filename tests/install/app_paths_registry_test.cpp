// The App Paths entry an installation writes, and which removal forgets it.
#include "install/setup/app_paths_registry.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

namespace fs = std::filesystem;

namespace {

// Gives each test a config folder of its own: SetUp points both XDG variables into it, the tests
// register and unregister through registry_, RegisteredPath reads the result back, and TearDown
// restores the variables.
class AppPathsRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied because the setenv below may invalidate getenv's pointer; a variable that was not
        // set stays nullopt.
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            saved_ = old;
        if (const char* old = std::getenv("XDG_CONFIG_DIRS"))
            savedDirs_ = old;
        folder_ = fs::temp_directory_path() /
                  ("kvrn-app-paths-" + std::to_string(std::random_device{}()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
        // The machine-wide entry of an installation on this machine must not
        // answer for the user's.
        ::setenv("XDG_CONFIG_DIRS", (folder_ / "system").c_str(), 1);
    }
    void TearDown() override {
        // An unset variable is removed again, since setting it to "" would leave it defined.
        if (saved_)
            ::setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        if (savedDirs_)
            ::setenv("XDG_CONFIG_DIRS", savedDirs_->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_DIRS");
        fs::remove_all(folder_);
    }
    std::optional<std::string> RegisteredPath() const {
        const auto entry = plat::ReadAppPath();
        return entry ? std::optional(entry->path) : std::nullopt;
    }

    fs::path folder_;
    std::optional<std::string> saved_;
    std::optional<std::string> savedDirs_;
    // Made before SetUp redirects the variables, so the config folder must be looked up at each
    // call.
    const setup::GameRegistry registry_ = setup::AppPathsRegistry(plat::AppPathsScope::User);
};

TEST_F(AppPathsRegistryTest, RemovingOneInstallationKeepsAnotherOnesEntry) {
    ASSERT_TRUE(registry_.registerGame("/home/h/pA/bin"));
    ASSERT_TRUE(registry_.registerGame("/home/h/pB/bin"));
    // The second registration replaced the first, so removing pA succeeds but must leave pB's
    // entry alone.
    EXPECT_TRUE(registry_.unregisterGame("/home/h/pA/bin"));
    EXPECT_EQ(RegisteredPath(), "/home/h/pB/bin");
    EXPECT_EQ(plat::ReadAppPath()->program, "/home/h/pB/bin/kvrn");

    // The trailing slash must not make this a different folder from the registered one.
    EXPECT_TRUE(registry_.unregisterGame("/home/h/pB/bin/"));
    EXPECT_EQ(RegisteredPath(), std::nullopt);
    EXPECT_TRUE(registry_.unregisterGame("/home/h/pB/bin")) << "nothing left is no failure";
}

TEST_F(AppPathsRegistryTest, APathReachedThroughALinkIsTheSameInstallation) {
    fs::create_directories(folder_ / "real/bin");
    // link/bin resolves to real/bin, so the two spellings differ as text but name one existing
    // folder.
    fs::create_directory_symlink(folder_ / "real", folder_ / "link");
    ASSERT_TRUE(registry_.registerGame(folder_ / "real/bin"));
    EXPECT_TRUE(registry_.unregisterGame(folder_ / "link/bin"));
    EXPECT_EQ(RegisteredPath(), std::nullopt);
}

} // namespace
