// A run given a seed draws from a generator seeded with it, not with the
// clock: two runs with the same seed and the same scripted input play the
// same, turn for turn and pixel for pixel, and another seed plays otherwise.

#include "engine/ui/button.h"
#include "plat/keys.h"
#include "tests/game/startup/startup_fixture.h"

#include <functional>

namespace startup_test {
namespace {

// What a run did: per turn its state and its generator's state, then what it
// showed last.
struct RunTrace {
    std::vector<std::int32_t> states;
    std::vector<std::uint32_t> draws;
    std::vector<bool> greetings; // each greeting sound playing, at the end
    std::vector<std::uint8_t> lastPixels;
    int presents = 0;
    bool operator==(const RunTrace&) const = default;
};

class SeededRun : public StartupFixture {
protected:
    // Runs the same script under a seed: start-up skipped by keys, the lodge,
    // a visit to the credits and back, the credits' typed code, and idle
    // lodge turns, about 500 turns of 10 ms in all.
    RunTrace Play(std::uint32_t seed) {
        app.reset();
        plat::ResetWindowSystem();
        backend = &plat::InstallHeadlessBackend();
        backend->SetClock(100000);
        plat::Random random(1);
        GRunOptions options;
        options.seed = seed;
        MakeApp({}, options, &random);
        // Seeded by the option before anything drew.
        EXPECT_EQ(random.State(), seed);

        RunTrace trace;
        auto turns = [&](int count) {
            for (int i = 0; i < count; ++i) {
                game().Turn();
                backend->AdvanceClock(10);
                trace.states.push_back(game().state);
                trace.draws.push_back(random.State());
            }
        };
        turns(5);
        backend->PressKey(plat::vk::Space);
        turns(5);
        backend->PressKey(plat::vk::Space);
        turns(80);
        const plat::Point sign = OpaquePoint(*game().creditsSignButton);
        backend->Click(sign.x, sign.y);
        turns(80);
        for (char c : std::string("credits")) {
            backend->TypeText(std::string(1, c));
            turns(3);
        }
        turns(60);
        backend->PressKey(plat::vk::Escape);
        turns(250);
        for (int id : {211, 212, 213, 214}) {
            trace.greetings.push_back(SoundPlaying(id));
        }
        if (const auto& frame = backend->LastFrame()) {
            trace.lastPixels = frame->pixels;
        }
        trace.presents = backend->PresentCount();
        return trace;
    }
};

TEST_F(SeededRun, TheSameSeedPlaysTheSameAndAnotherSeedOtherwise) {
    const RunTrace first = Play(20261218);
    const RunTrace again = Play(20261218);
    ASSERT_GT(first.states.size(), 400u);
    // The run reached the lodge, the credits and the lodge again.
    EXPECT_NE(std::find(first.states.begin(), first.states.end(), game_state::Credits),
              first.states.end());
    EXPECT_EQ(first.states.back(), game_state::Lodge);
    EXPECT_FALSE(first.lastPixels.empty());
    EXPECT_TRUE(first == again);

    const RunTrace other = Play(7);
    EXPECT_NE(first.draws, other.draws);
}

} // namespace
} // namespace startup_test
