/*
 * Puts the whole game under a test's control: SetUp() prepares the environment, the headless
 * backend and the process-wide settings, MakeApp() builds the application on top of them, and
 * TearDown() takes it apart in reverse. Time moves only when a test or a helper advances the
 * backend's clock, which the turn helpers do after each turn. The remaining helpers find pixels to
 * click and read back sounds and pictures. MakeApp() or StartToLodge() must come before anything
 * that uses game().
 */
#include "tests/game/startup/startup_fixture.h"

#include "engine/graphics/sprite.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/sound/dx_sound.h"
#include "game/typed_codes.h"
#include "plat/audio.h"
#include "plat/audio_device.h"
#include "plat/display_present.h"
#include "plat/keys.h"
#include "plat/random.h"
#include "plat/resources.h"
#include "plat/window.h"
#include "tools/assetgen/resources/program_resources.h"

#include <cstdlib>
#include <random>

namespace startup_test {

void StartupFixture::SetUp() {
    // A fatal failure here skips the test body, but TearDown() still runs with home and
    // oldDirectory empty. Its calls take an error_code so that they don't throw then.
    const char* data = std::getenv("KVRN_DATA_DIR");
    ASSERT_NE(data, nullptr) << "KVRN_DATA_DIR is not set";
    dataDir = data;
    oldDirectory = std::filesystem::current_path();
    // The random number keeps test processes that run at the same time out of each other's
    // folders.
    home = std::filesystem::temp_directory_path() /
           ("kvrn-startup-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(home / ".config");
    // Must be set before the application is made, so that folders looked up through these
    // variables lie in home and not in the real user's.
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    plat::RegisterResources(KvrnResources());
    plat::SetSoundPlatformFamily(plat::kPlatformWindows95Family);
    backend = &plat::InstallHeadlessBackend();
    backend->SetClock(100000);
    // The settings and the code matcher outlive a fixture, so values from an earlier test in the
    // same process would otherwise carry over.
    GHuntSettings::Get() = GHuntSettings{};
    KeyCodeMatcher().Reset();
}

void StartupFixture::MakeApp(const std::filesystem::path& directory, GRunOptions options,
                             plat::Random* random) {
    std::filesystem::current_path(directory.empty() ? dataDir : directory);
    auto subsystems = std::make_unique<GStartupSubsystems>();
    // documentsOpen is read at each call, not copied here, so a test may change it after
    // MakeApp().
    subsystems->openDocument = [this](const std::filesystem::path& document) {
        opened.push_back(document);
        return documentsOpen;
    };
    app = std::make_unique<GTamberApp>(std::move(subsystems), options,
                                       random != nullptr ? *random : plat::GameRandom());
    app->InitInstance();
    backend->FocusGained();
}

void StartupFixture::TearDown() {
    // The application goes while the window system it runs on is still there.
    app.reset();
    plat::ResetWindowSystem();
    plat::SetSoundPlatformFamily(plat::kPlatformWindows95Family);
    plat::SetDisplayModeHandler(nullptr);
    std::error_code ignored;
    // Leaves home before deleting it, as a test may have made a folder inside it the current
    // directory.
    std::filesystem::current_path(oldDirectory, ignored);
    std::filesystem::remove_all(home, ignored);
}

// The condition is tested before each turn and once more after the last, so a limit of 0 only
// tests it. The defaults allow 2000 turns of 5 ms, ten seconds on the test clock.
bool StartupFixture::TurnUntil(const std::function<bool()>& done, int limit, std::uint32_t step) {
    for (int i = 0; i < limit; ++i) {
        if (done()) {
            return true;
        }
        game().Turn();
        backend->AdvanceClock(step);
    }
    return done();
}

void StartupFixture::StartToLodge() {
    MakeApp();
    // Each key waits for its screen's entered flag, so that it is pressed on the screen it is
    // meant to skip.
    ASSERT_TRUE(TurnUntil([&] { return game().startEntered != 0; }));
    backend->PressKey(plat::vk::Space);
    ASSERT_TRUE(TurnUntil([&] { return game().splashEntered != 0; }));
    backend->PressKey(plat::vk::Space);
    ASSERT_TRUE(
        TurnUntil([&] { return game().state == game_state::Lodge && game().lodgeEntered; }));
    Settle();
}

void StartupFixture::Settle(int turns) {
    for (int i = 0; i < turns; ++i) {
        game().Turn();
        backend->AdvanceClock(20);
    }
}

plat::Point StartupFixture::OpaquePoint(GButton& button) {
    const plat::Rect r = button.SpriteRect();
    // Scan from the middle row outwards: the label sits in the middle.
    for (int dy = 0; dy < r.Height(); ++dy) {
        // Alternates above and below the middle and reaches every row once. With top 100 and
        // height 10 the rows are 105, 104, 106, 103, 107 and so on to 100.
        const int y = r.top + r.Height() / 2 + ((dy % 2) ? -(dy + 1) / 2 : dy / 2);
        // Only the half from the middle column to the right is searched, so a picture opaque on
        // its left alone counts as having no opaque pixel.
        for (int x = r.left + r.Width() / 2; x < r.right; ++x) {
            if (button.Sprite()->HitTest(x, y)) {
                return {x, y};
            }
        }
    }
    // Not fatal, because a value must be returned: the test is marked failed and goes on with the
    // corner.
    ADD_FAILURE() << "button without an opaque pixel";
    return {r.left, r.top};
}

std::optional<plat::Point> StartupFixture::TransparentPoint(GButton& button) {
    const plat::Rect r = button.SpriteRect();
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            if (!button.Sprite()->HitTest(x, y)) {
                return plat::Point{x, y};
            }
        }
    }
    return std::nullopt;
}

bool StartupFixture::SoundPlaying(int id) {
    // Starting from 0 makes a query that writes nothing count as not playing.
    std::uint32_t status = 0;
    if (!game().sound) {
        return false;
    }
    game().sound->GetStatus(id, &status);
    return (status & plat::kStatusPlaying) != 0;
}

bool StartupFixture::PageShows(const plat::HeadlessBackend::Frame& frame, GImage& picture,
                               const plat::Rect& area) {
    // The same coordinates are used in the frame and in the picture, so the picture must be laid
    // out as the screen is. An empty area matches.
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (frame.At(x, y) != *picture.PixelAddress(x, y)) {
                return false;
            }
        }
    }
    return true;
}

std::unique_ptr<GImage> Resource(int id) {
    auto image = std::make_unique<GImage>();
    EXPECT_TRUE(image->LoadResource(id)) << id;
    return image;
}

} // namespace startup_test
