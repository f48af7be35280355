#pragma once
// The real game — its start-up, lodge and credits subsystems — on the headless
// backend with the test clock, in the generated data directory, with the
// program's resources registered and the user's folders in a temporary home.

#include "app/tamber_app.h"
#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "game/startup_subsystems.h"
#include "game/tamber_game.h"
#include "plat/headless_backend.h"
#include "plat/random.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace startup_test {

class StartupFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the application in directory (the data directory by default). The
    // run draws from the given generator, or from the program-wide one, which
    // the tests seed.
    void MakeApp(const std::filesystem::path& directory = {}, GRunOptions options = {},
                 plat::Random* random = nullptr);
    GTamberGame& game() { return *app->game; }

    // Runs turns of the main loop, the clock moving step ms after each, until
    // done holds; false when it did not within limit turns.
    bool TurnUntil(const std::function<bool()>& done, int limit = 2000, std::uint32_t step = 5);
    // Skips the start and the splash with key presses and waits for the lodge.
    void StartToLodge();
    // Waits until the current screen's entry actions have run.
    void Settle(int turns = 20);

    // The centre of an opaque pixel of the button, in screen coordinates.
    static plat::Point OpaquePoint(GButton& button);
    // A point inside the button's rectangle over a transparent pixel, if any.
    static std::optional<plat::Point> TransparentPoint(GButton& button);

    bool SoundPlaying(int id);
    // The visible page matches the picture at the rectangle's pixels.
    static bool PageShows(const plat::HeadlessBackend::Frame& frame, GImage& picture,
                          const plat::Rect& area);

    std::filesystem::path dataDir;
    std::filesystem::path home;
    std::filesystem::path oldDirectory;
    plat::HeadlessBackend* backend = nullptr;
    std::unique_ptr<GTamberApp> app;
    // The documents the game asked the desktop to open, and whether the
    // desktop could open them.
    std::vector<std::filesystem::path> opened;
    bool documentsOpen = true;
};

// A program bitmap resource as a picture.
std::unique_ptr<GImage> Resource(int id);

} // namespace startup_test
