// Typed codes on the lodge and the credits, F10 screenshots, help.

#include "engine/hunt/hunt_settings.h"
#include "game/tamber_game.h"
#include "plat/keys.h"
#include "tests/game/startup/startup_fixture.h"

#include <fstream>

namespace startup_test {
namespace {

namespace gs = game_state;
namespace fs = std::filesystem;

// These tests run the whole game without a real display: they start it up to the lodge, send keys
// and clicks, and read the result from the settings, the last frame or the files written. Input
// takes effect only while the game's loop turns, so each one is followed by Settle, or by
// TurnUntil when a certain state is awaited. PressKeys sends each character as a key code, which
// works for capital letters because their key codes equal their character codes; the credits code
// is sent as typed text instead.
void PressKeys(plat::HeadlessBackend& backend, const std::string& keys) {
    for (char key : keys) {
        backend.PressKey(static_cast<unsigned char>(key));
    }
}

TEST_F(StartupFixture, KeyCodesTypedAtTheLodgeChangeTheNextHunt) {
    StartToLodge();
    PressKeys(*backend, "QZMIDNIGHT");
    Settle(30);
    EXPECT_EQ(GHuntSettings::Get().speciesOverride, 2);
    EXPECT_EQ(GHuntSettings::Get().cheated, 1);
    // A broken attempt: the letter that broke it does not start a new one.
    PressKeys(*backend, "QQZLUCK");
    Settle(30);
    EXPECT_EQ(GHuntSettings::Get().doubleAnimals, 0);
    // In QQZLUCK the second Q ended the attempt, so the Z after it had nothing to continue. That
    // the full code works now shows the failed one left nothing behind.
    PressKeys(*backend, "QZLUCK");
    Settle(30);
    EXPECT_EQ(GHuntSettings::Get().doubleAnimals, 1);
    EXPECT_EQ(game().state, gs::Lodge);
}

// The credits code shows the other picture, each time it is typed; the next
// visit shows the usual one.
TEST_F(StartupFixture, TheCreditsCodeTypedTwiceShowsTheOtherPictureEachTime) {
    StartToLodge();
    const plat::Point sign = OpaquePoint(*game().creditsSignButton);
    backend->Click(sign.x, sign.y);
    // The state changes first and the entry follows in a later step, so waiting for the state
    // alone could be too early for the picture.
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Credits && game().creditsEntered; }));
    Settle();
    auto usual = Resource(161);
    auto other = Resource(269);
    const plat::Rect top{0, 0, 640, 300};
    // If both pictures were alike in this area, the checks below would pass whichever one was
    // shown.
    ASSERT_FALSE(PageShows(*backend->LastFrame(), *other, top)) << "the two pictures are alike";
    EXPECT_TRUE(PageShows(*backend->LastFrame(), *usual, top));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        backend->TypeText("qzmarvels");
        Settle(40);
        EXPECT_EQ(game().state, gs::Credits);
        EXPECT_TRUE(PageShows(*backend->LastFrame(), *other, top));
        // The switch is used up by showing the other picture, which is why the next visit gets the
        // usual one.
        EXPECT_EQ(game().altCredits, 0);
        EXPECT_NE(game().creditsButton, nullptr);
    }
    backend->PressKey(plat::vk::Escape);
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Lodge && game().lodgeEntered; }));
    Settle();
    backend->Click(sign.x, sign.y);
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Credits && game().creditsEntered; }));
    Settle();
    EXPECT_TRUE(PageShows(*backend->LastFrame(), *usual, top));
}

TEST_F(StartupFixture, F10WritesTheScreenAsABmpUnderTheFirstFreeName) {
    StartToLodge();
    const fs::path folder = home / ".local" / "share" / "kvrn" / "screenshots";
    fs::create_directories(folder);
    // Two names are taken beforehand, so the first free one is scnshot2.bmp.
    std::ofstream(folder / "scnshot.bmp") << "mine";
    std::ofstream(folder / "scnshot1.bmp") << "mine too";
    backend->PressKey(plat::vk::F10);
    Settle(5);
    const fs::path shot = folder / "scnshot2.bmp";
    ASSERT_TRUE(fs::exists(shot));
    // Still the 4 bytes of "mine", so the existing file was not overwritten.
    EXPECT_EQ(fs::file_size(folder / "scnshot.bmp"), 4u);
    EXPECT_FALSE(fs::exists(dataDir / "scnshot.bmp")) << "written into the installation";

    std::ifstream in(shot, std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    // 54 bytes of headers, 256 colours of 4 bytes and 640 * 480 pixels of one byte: 54 + 1024 +
    // 307200 = 308278.
    ASSERT_EQ(bytes.size(), 308278u);
    // Numbers in a BMP are stored with the lowest byte first.
    auto at32 = [&](std::size_t offset) {
        return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
               bytes[offset + 3] << 24;
    };
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(at32(2), 308278);
    // The pixels start after the headers and colours: 54 + 1024 = 1078.
    EXPECT_EQ(at32(10), 1078);
    EXPECT_EQ(at32(18), 640);
    EXPECT_EQ(at32(22), 480);
    const auto& frame = *backend->LastFrame();
    // Colour entries as blue, green, red, 0.
    for (int i : {0, 77, 200}) {
        // Entry 77, for example, starts at 54 + 4 * 77 = 362.
        EXPECT_EQ(bytes[54 + 4 * i], frame.palette[i].blue);
        EXPECT_EQ(bytes[54 + 4 * i + 1], frame.palette[i].green);
        EXPECT_EQ(bytes[54 + 4 * i + 2], frame.palette[i].red);
        EXPECT_EQ(bytes[54 + 4 * i + 3], 0);
    }
    // The file's first row is the screen's last.
    for (int x : {0, 320, 639}) {
        EXPECT_EQ(bytes[1078 + x], frame.At(x, 479));
        // The last row of the file starts at 1078 + 479 * 640. No padding is needed, as 640 is
        // already a multiple of 4.
        EXPECT_EQ(bytes[1078 + 479 * 640 + x], frame.At(x, 0));
    }
    backend->PressKey(plat::vk::F10);
    Settle(5);
    EXPECT_TRUE(fs::exists(folder / "scnshot3.bmp"));
}

TEST_F(StartupFixture, TheScreenshotGoesToTheDesktopsPicturesFolder) {
    // The desktop's setting is written before the game starts. With it the shot goes to a kvrn
    // folder under Pictures, without the "screenshots" level of the other test.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n";
    StartToLodge();
    backend->PressKey(plat::vk::F10);
    Settle(5);
    EXPECT_TRUE(fs::exists(home / "Pictures" / "kvrn" / "scnshot.bmp"));
}

TEST_F(StartupFixture, HelpMinimisesTheGameAndActivationBringsTheLodgeBack) {
    StartToLodge();
    const plat::Point help = OpaquePoint(*game().helpButton);
    backend->Click(help.x, help.y);
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Inactive; }));
    EXPECT_EQ(game().resumeState, gs::Lodge);
    EXPECT_EQ(backend->WindowState(), plat::RealWindowState::Minimized);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(fs::equivalent(opened[0], dataDir / "kvrn.html"));
    // Losing and regaining the focus plays the player going to the help and coming back, which
    // resumes the state kept in resumeState.
    backend->FocusLost();
    Settle(5);
    backend->FocusGained();
    ASSERT_TRUE(TurnUntil([&] { return game().state == gs::Lodge && game().lodgeEntered; }));
    Settle();
    // Leaving the lodge hid these buttons, so its entry has to show them again.
    for (GButton* button : game().lodgeButtons) {
        EXPECT_TRUE(button->IsWindowVisible());
    }
    EXPECT_TRUE(PageShows(*backend->LastFrame(), *Resource(132), {300, 420, 360, 470}));
}

TEST_F(StartupFixture, HelpThatNothingCanOpenNamesItsFileAndComesBack) {
    documentsOpen = false;
    StartToLodge();
    const plat::Point help = OpaquePoint(*game().helpButton);
    backend->Click(help.x, help.y);
    // The attempt is recorded even when it fails, so this waits until the game has tried.
    ASSERT_TRUE(TurnUntil([&] { return !opened.empty(); }));
    Settle(5);
    ASSERT_EQ(backend->MessageBoxes().size(), 1u) << "a help that did not open went unsaid";
    const std::string& text = backend->MessageBoxes()[0].text;
    // The path is compared in its canonical form, with links resolved.
    EXPECT_NE(text.find((fs::canonical(dataDir) / "kvrn.html").string()), std::string::npos)
        << text;
    EXPECT_NE(backend->WindowState(), plat::RealWindowState::Minimized);
}

} // namespace
} // namespace startup_test
