// Each failure of the start-up shows its message and ends the program.

#include "game/tamber_game.h"
#include "plat/audio_device.h"
#include "plat/display_present.h"
#include "tests/game/startup/startup_fixture.h"

#include <fstream>

namespace startup_test {
namespace {

namespace fs = std::filesystem;

TEST_F(StartupFixture, EachStartUpFailureShowsItsMessageAndQuits) {
    struct Case {
        const char* what;
        std::function<fs::path(plat::HeadlessBackend&, const fs::path& home)> arrange;
        const char* message;
    };
    const Case cases[] = {
        {"no display mode",
         [](plat::HeadlessBackend&, const fs::path&) {
             // The screen refuses the game's mode.
             plat::SetDisplayModeHandler([](bool) { return false; });
             return fs::path{};
         },
         "ERROR: Graphics initialization failed.\nUnable to set Display Mode."},
        {"no sound for the platform",
         [](plat::HeadlessBackend&, const fs::path&) {
             plat::SetSoundPlatformFamily(plat::kPlatformWindowsNt);
             return fs::path{};
         },
         "ERROR: Sound initialization failed."},
        {"no control sprite file",
         [](plat::HeadlessBackend&, const fs::path& home) {
             // A folder with nothing in it: no splash, no sounds, no controls.
             const fs::path empty = home / "empty";
             fs::create_directories(empty);
             return empty;
         },
         "ERROR: Controls initialization failed."},
        {"a broken control sprite file",
         [](plat::HeadlessBackend&, const fs::path& home) {
             const fs::path broken = home / "broken";
             fs::create_directories(broken);
             std::ofstream(broken / "control.spf") << "not a sprite file";
             return broken;
         },
         "ERROR: Controls initialization failed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        MakeApp(c.arrange(*backend, home));
        // The start-up runs on its own: the start, the splash, then the set-up.
        ASSERT_TRUE(TurnUntil([&] { return game().state >= game_state::Lodge; }, 4000));
        ASSERT_EQ(game().state, game_state::Quit);
        EXPECT_NE(game().Run(), 0) << "a failed start-up ends as a failure";
        ASSERT_EQ(backend->MessageBoxes().size(), 1u);
        const std::string& text = backend->MessageBoxes()[0].text;
        EXPECT_EQ(text.rfind(c.message, 0), 0u) << text;
        if (std::string(c.message).find("Controls") != std::string::npos) {
            // The file, and the data directory it was looked for in.
            EXPECT_NE(text.find("control.spf"), std::string::npos) << text;
            EXPECT_NE(text.find(fs::current_path().string()), std::string::npos) << text;
        } else {
            EXPECT_EQ(text, c.message);
        }
        EXPECT_EQ(backend->MessageBoxes()[0].caption, "Tallowmere");
        EXPECT_EQ(backend->MessageBoxes()[0].type, 0x30u);
        EXPECT_EQ(game().state, game_state::Quit);
        EXPECT_EQ(game().graphics, nullptr);
        EXPECT_EQ(game().sound, nullptr);
    }
}

} // namespace
} // namespace startup_test
