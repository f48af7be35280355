// The whole program on the headless backend: the application's start-up,
// the main window it makes, and a run that ends with the display failure of
// a build without a display device.

#include "app/tamber_app.h"
#include "engine/hunt/hunt_settings.h"
#include "game/tamber_game.h"
#include "plat/clock.h"
#include "plat/headless_backend.h"
#include "plat/keys.h"
#include "plat/message_box.h"
#include "plat/profile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace {

// Gives each test a fresh headless backend, an application that has not been started and a private
// settings directory. The application object is built before SetUp runs, so tests call
// InitInstance themselves, after arranging the display or the stored settings.
class Application : public ::testing::Test {
protected:
    void SetUp() override {
        backend = &plat::InstallHeadlessBackend();
        backend->SetDesktopSize({1366, 768});
        // A fixed clock start makes the elapsed times measured in the tests independent of the
        // machine's uptime.
        backend->SetClock(50000);
        // The random suffix keeps test processes running side by side out of each other's
        // settings.
        dir = std::filesystem::temp_directory_path() /
              ("kvrn-app-test-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        // This must be set before InitInstance, which reads the settings; otherwise the user's own
        // configuration directory would be used.
        setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    }
    void TearDown() override {
        // The application owns the main window and the game, so it goes before the window system
        // is reset beneath them.
        app.reset();
        plat::ResetWindowSystem();
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing out of TearDown.
        std::filesystem::remove_all(dir, ignored);
    }

    plat::HeadlessBackend* backend = nullptr;
    std::unique_ptr<GTamberApp> app = std::make_unique<GTamberApp>();
    std::filesystem::path dir;
};

TEST_F(Application, StartUpMakesAFullScreenMainWindowLinkedToTheGame) {
    ASSERT_TRUE(app->InitInstance());
    GTamberWnd& w = *app->mainWindow;
    EXPECT_TRUE(w.IsCreated());
    EXPECT_EQ(w.GetWindowRect(), (plat::Rect{0, 0, 1366, 768}));
    EXPECT_EQ(w.GetWindowText(), "Corvanna");
    // Masking with both bits checks that Popup is set and Child is clear; testing Popup alone
    // would accept a window with both.
    EXPECT_EQ(w.GetStyle() & (plat::ws::Popup | plat::ws::Child), plat::ws::Popup);
    EXPECT_EQ(w.GetExStyle() & plat::ws_ex::TopMost, plat::ws_ex::TopMost);
    EXPECT_TRUE(w.IsWindowVisible());
    EXPECT_EQ(backend->WindowTitle(), "Corvanna");
    EXPECT_EQ(w.game, app->game.get());
    EXPECT_EQ(app->game->mainWindow, &w);
    EXPECT_EQ(app->game->state, game_state::Start);
    // The profile store is the application's, under its company key.
    EXPECT_EQ(plat::ApplicationProfile().Path(), dir / "Brindlewick" / "Tallowmere.ini");
}

// A start-up that fails ends the run as a failure (status 1).
TEST_F(Application, ARunWithoutADisplayEndsWithTheDisplayFailureAndExitCodeOne) {
    ASSERT_TRUE(app->InitInstance());
    backend->FocusGained();
    // Taken after InitInstance, so the bounds below measure the run and not the start-up.
    const std::uint32_t start = plat::GetTickCount();

    EXPECT_EQ(app->Run(), 1);

    // The start (500 ms) and the splash (5000 ms) ran their course.
    EXPECT_GE(plat::GetTickCount() - start, 5500u);
    // The upper bound leaves 1500 ms beyond the two timed screens for the steps between them.
    EXPECT_LT(plat::GetTickCount() - start, 7000u);
    // An ASSERT, because the lines below index the first box and must not run on an empty list.
    ASSERT_EQ(backend->MessageBoxes().size(), 1u);
    EXPECT_EQ(backend->MessageBoxes()[0].text,
              "ERROR: Graphics initialization failed.\n Invalid Graphics Object.");
    EXPECT_EQ(backend->MessageBoxes()[0].type, plat::mb::Ok | plat::mb::IconExclamation);
    EXPECT_FALSE(app->mainWindow->IsWindowVisible());
    EXPECT_EQ(app->game->state, game_state::Quit);
}

TEST_F(Application, KeysSkipTheStartAndTheSplash) {
    ASSERT_TRUE(app->InitInstance());
    backend->FocusGained();
    // Both keys are queued before Run, and each ends one screen. The run then takes under 100 ms
    // instead of at least 5500, and the display failure still being reached shows that Escape did
    // not quit.
    backend->PressKey(plat::vk::Escape); // ends the start, does not quit
    backend->PressKey('A');              // ends the splash
    const std::uint32_t start = plat::GetTickCount();

    EXPECT_EQ(app->Run(), 1); // the display then fails

    EXPECT_LT(plat::GetTickCount() - start, 100u);
    EXPECT_EQ(backend->MessageBoxes().size(), 1u);
}

TEST_F(Application, TheGameReadsTheStoredSettingsWhenItIsMade) {
    // The values go to the same file that the application's profile uses, and must be written
    // before InitInstance makes the game that reads them.
    plat::ProfileStore stored(dir / "Brindlewick" / "Tallowmere.ini");
    stored.WriteProfileInt("Settings", "Snowing", 0);
    stored.WriteProfileInt("Settings", "Raining", 0);
    stored.WriteProfileInt("Settings", "Weapon", 4);
    stored.WriteProfileString("Settings", "Name", "Mattie");
    ASSERT_TRUE(app->InitInstance());
    EXPECT_EQ(app->game->snowing, 0);
    EXPECT_EQ(app->game->raining, 0);
    EXPECT_EQ(GHuntSettings::Get().hunterName, "Mattie");
    // The stored number 4 selects the pistol, which is also its weapon index in the trophy word.
    EXPECT_EQ(GHuntSettings::Get().chosenWeapon, weapon_id::Pistol);
}

// Snow and rain are on unless the settings say otherwise, each on its own.
TEST_F(Application, SnowAndRainAreOnByDefault) {
    struct Case {
        const char* stored; // the settings file's text
        int snowing;
        int raining;
    };
    const Case cases[] = {
        {"", 1, 1},
        {"[Settings]\nWeapon=4\n", 1, 1},
        {"[Settings]\nRaining=0\n", 1, 0},
        {"[Settings]\nSnowing=0\n", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // An ofstream does not create missing directories, so without this the text would be lost
        // and every row would see the defaults.
        std::filesystem::create_directories(dir / "Brindlewick");
        std::ofstream(dir / "Brindlewick" / "Tallowmere.ini") << c.stored;
        // Settings are read when the game is made, so each row needs its own application, torn
        // down again at the end of the loop as in TearDown.
        app = std::make_unique<GTamberApp>();
        ASSERT_TRUE(app->InitInstance());
        EXPECT_EQ(app->game->snowing, c.snowing);
        EXPECT_EQ(app->game->raining, c.raining);
        app.reset();
        plat::ResetWindowSystem();
    }
}

TEST_F(Application, TheGameIsPublishedOnlyWhileItLives) {
    ASSERT_TRUE(app->InitInstance());
    // Creating the game does not publish it; that takes a separate call to Publish.
    EXPECT_EQ(GTamberGame::Published(), nullptr);
    app->game->Publish();
    EXPECT_EQ(GTamberGame::Published(), app->game.get());
    app.reset();
    // Destroying the application destroys the game, which withdraws the published pointer so that
    // no caller is left with a dangling one.
    EXPECT_EQ(GTamberGame::Published(), nullptr);
}

TEST_F(Application, WithoutARealWindowTheRunStillEnds) {
    // Set before InitInstance so that creating the window fails. Start-up still succeeds, and the
    // failure surfaces later in Run as one message box and status 1.
    backend->SetDisplayAvailable(false);
    ASSERT_TRUE(app->InitInstance());
    EXPECT_FALSE(app->mainWindow->IsCreated());
    EXPECT_EQ(app->Run(), 1);
    EXPECT_EQ(backend->MessageBoxes().size(), 1u);
}

} // namespace
