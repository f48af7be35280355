// One second of an idle lodge: the real game, started up to the lodge on the
// headless backend with its test clock, runs its main loop while nobody
// touches it. The clock moves only while the loop waits, so the counts are
// those of a real second: presents_per_s (goal: the smoke's picture rate,
// about three) and wakeups_per_s (goal: a few dozen at most). The time is
// what the loop itself costs per second, against a floor of presenting one
// picture plainly (a copy and a palette lookup of 640 x 480 pixels).

#include "app/tamber_app.h"
#include "bench/game/bench_game_home.h"
#include "game/startup_subsystems.h"
#include "game/tamber_game.h"
#include "plat/headless_backend.h"
#include "plat/keys.h"
#include "plat/message_loop.h"
#include "plat/messages.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

struct IdleLodge {
    std::filesystem::path home;
    plat::HeadlessBackend* backend = nullptr;
    std::unique_ptr<GTamberApp> app;
    bool ready = false;

    IdleLodge() {
        backend = EnterBenchGameHome("kvrn-idle-lodge-", home);
        if (backend == nullptr)
            return;
        app = std::make_unique<GTamberApp>(std::make_unique<GStartupSubsystems>());
        app->InitInstance();
        backend->FocusGained();
        GTamberGame& game = *app->game;
        // Any key ends the start and the splash.
        for (int i = 0; i < 4000 && !(game.state == game_state::Lodge && game.lodgeEntered); ++i) {
            if (i % 100 == 50)
                backend->PressKey(plat::vk::Space);
            game.Turn();
            backend->AdvanceClock(5);
        }
        ready = game.state == game_state::Lodge && game.lodgeEntered;
    }

    ~IdleLodge() {
        app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    // Runs the main loop for one second of the clock.
    void RunOneSecond() {
        GTamberGame& game = *app->game;
        game.running = 1;
        // The loop ends as it would on a message arriving at that time.
        backend->AtTime(backend->Milliseconds() + 1000, [&game] {
            game.running = 0;
            plat::PostMessage(game.MainWnd(), plat::msg::Null);
        });
        game.Run();
    }
};

IdleLodge& Lodge() {
    static IdleLodge lodge;
    return lodge;
}

// The floor: one picture copied and looked up in a colour table, plainly.
std::chrono::steady_clock::duration PlainPresentTime() {
    std::vector<std::uint8_t> page(640 * 480), copy(page.size());
    std::vector<std::uint32_t> out(page.size());
    std::uint32_t colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = 0x010203u * static_cast<std::uint32_t>(i);
    for (std::size_t i = 0; i < page.size(); ++i)
        page[i] = static_cast<std::uint8_t>(i * 7 + i / 640);
    constexpr int kRounds = 50;
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r) {
        std::memcpy(copy.data(), page.data(), page.size());
        for (std::size_t i = 0; i < copy.size(); ++i)
            out[i] = colours[copy[i]];
        benchmark::DoNotOptimize(out.data());
    }
    return (std::chrono::steady_clock::now() - start) / kRounds;
}

void BM_IdleLodgeSecond(benchmark::State& state) {
    IdleLodge& lodge = Lodge();
    if (!lodge.ready) {
        state.SkipWithError("the game did not reach the lodge (is KVRN_DATA_DIR set?)");
        return;
    }
    const auto floor = PlainPresentTime();
    const int presents = lodge.backend->PresentCount();
    const int waits = lodge.backend->WaitCount();
    std::chrono::steady_clock::duration busy{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        lodge.RunOneSecond();
        busy += std::chrono::steady_clock::now() - start;
    }
    const double seconds = static_cast<double>(state.iterations());
    state.counters["presents_per_s"] = (lodge.backend->PresentCount() - presents) / seconds;
    state.counters["wakeups_per_s"] = (lodge.backend->WaitCount() - waits) / seconds;
    state.counters["ratio_to_floor"] =
        static_cast<double>(busy.count()) / seconds / static_cast<double>(floor.count());
}

} // namespace

BENCHMARK(BM_IdleLodgeSecond)->Unit(benchmark::kMicrosecond);
