// One whole frame of the hunting view: the real game on the headless backend
// with the generated data, started straight into a seeded hunt, its animals
// (the normal population) all within 300 units of the hunter, snow (600
// flakes, the high country) or rain (200 drops, the valley) falling, the
// binoculars up at magnification 4 or down. A frame is one turn of the main
// loop that draws: the ambient sounds, the scroll, the scene's redraw, the
// weather, the view's frame (the zoom), the world's frame (animals, weapon)
// and the presentation of the page.
//
// ratio_to_floor: the frame against a floor measured in the same run, the
// same copy and palette lookup of the 640 x 480 page as the graphics
// benchmark's. frame_fraction: the frame's share of a frame at 36 per second.
// Goals: ratio_to_floor at most 6 with the zoom up, 3 without it;
// frame_fraction at most 0.05.

#include "app/tamber_app.h"
#include "bench/game/bench_game_home.h"
#include "bench/page_floor.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/surface.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/ui/button.h"
#include "game/startup_subsystems.h"
#include "game/tamber_game.h"
#include "hunt/dialogs/hunt_control_bar.h"
#include "hunt/view/hunting_wnd.h"
#include "hunt/weather/precipitation.h"
#include "ids/items.h"
#include "plat/headless_backend.h"
#include "plat/keys.h"
#include "plat/message_loop.h"
#include "plat/messages.h"
#include "plat/random.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int kSnowFlakes = 600;
constexpr int kRainDrops = 200;
constexpr double kFrameAt36 = 1.0 / 36.0;

struct Hunt {
    std::filesystem::path home;
    plat::HeadlessBackend* backend = nullptr;
    std::unique_ptr<GTamberApp> app;
    bool ready = false;

    Hunt(bool snow, bool zoom) {
        backend = EnterBenchGameHome("kvrn-hunting-frame-", home);
        if (backend == nullptr)
            return;
        GRunOptions options;
        options.seed = 5;
        options.hunt = true;
        options.area = snow ? 4 : 1;
        app = std::make_unique<GTamberApp>(std::make_unique<GStartupSubsystems>(), options);
        app->InitInstance();
        // The settings were read at start-up: the binoculars are carried.
        GHuntSettings::Get().carriedItems = {item_id::Binoculars, 0, 0, 0};
        backend->FocusGained();
        GTamberGame& game = *app->game;
        for (int i = 0; i < 4000 && game.state != game_state::Hunting; ++i) {
            if (i % 100 == 50)
                backend->PressKey(plat::vk::Space);
            game.Turn();
            backend->AdvanceClock(5);
        }
        auto* view = dynamic_cast<GHuntingWnd*>(game.huntingView.get());
        if (game.state != game_state::Hunting || view == nullptr || !game.huntingMap ||
            !game.hunter)
            return;
        // The weather's own schedule stays out of it: the effect is set here.
        game.raining = 0;
        game.snowing = 0;
        GGraphics* graphics = game.graphics.get();
        plat::Random random(7);
        GPrecipitation* effect = nullptr;
        if (snow) {
            game.snowfall.reset(new GSnowfall(graphics, game.controlSurface.get(),
                                              game.controlSprites.get(), random));
            effect = game.snowfall.get();
        } else {
            game.rainfall.reset(new GRainfall(graphics, game.controlSurface.get(),
                                              game.controlSprites.get(), random));
            effect = game.rainfall.get();
        }
        effect->Start(11);
        effect->maxParticles = snow ? kSnowFlakes : kRainDrops;
        effect->varying = false;
        while (static_cast<int>(effect->particles.size()) < effect->maxParticles) {
            const int n = static_cast<int>(effect->particles.size());
            effect->particles.push_back(
                {n % 3, static_cast<float>(snow ? (n * 397) % 2560 : (n * 131) % 640),
                 static_cast<float>(snow ? 300 + (n * 53) % 400 : (n * 37) % 400)});
        }
        // Every animal near the hunter, around the view's direction.
        const GPoint at = game.hunter->position;
        int k = 0;
        for (const auto& animal : game.huntingMap->Animals()) {
            const double angle = 1.2 + 0.35 * std::sin(k * 1.7);
            const double distance = 60 + (k * 37) % 220;
            animal->position =
                GPoint{at.x + distance * std::cos(angle), at.y + distance * std::sin(angle)};
            ++k;
        }
        if (zoom) {
            GButton* glasses = view->ControlBar()->ItemButton(0);
            if (glasses == nullptr)
                return;
            const plat::Rect r = glasses->GetWindowRect();
            backend->MoveMouse(r.left + r.Width() / 2, r.top + r.Height() / 2);
            Drain();
            backend->Click(r.left + r.Width() / 2, r.top + r.Height() / 2);
            Drain();
            view->SendMessage(plat::msg::KeyDown, plat::vk::Prior, 0);
            view->SendMessage(plat::msg::KeyDown, plat::vk::Prior, 0);
            if (!view->BinocularsUp() || view->Magnification() != 4.0)
                return;
        }
        // Settle: the animals take their places in the view.
        for (int i = 0; i < 200; ++i) {
            game.Turn();
            backend->AdvanceClock(7);
        }
        ready = true;
    }

    ~Hunt() {
        app.reset();
        plat::ResetWindowSystem();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    static void Drain() {
        plat::Message m;
        while (plat::PeekMessage(&m)) {
            plat::TranslateMessage(m);
            plat::DispatchMessage(m);
        }
    }

    // Turns of the loop until one frame has been drawn and presented.
    void OneFrame() {
        GTamberGame& game = *app->game;
        const int presents = backend->PresentCount();
        for (int i = 0; i < 100 && backend->PresentCount() == presents; ++i) {
            backend->AdvanceClock(7);
            game.Turn();
        }
    }
};

void BM_HuntingViewFrame(benchmark::State& state) {
    const bool snow = state.range(0) != 0;
    const bool zoom = state.range(1) != 0;
    Hunt hunt(snow, zoom);
    if (!hunt.ready) {
        state.SkipWithError("the hunt could not be set up (is KVRN_DATA_DIR set?)");
        return;
    }
    std::uint32_t colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = 0x010203u * static_cast<std::uint32_t>(i);
    std::vector<std::uint8_t> copy(640 * 480);
    std::vector<std::uint32_t> converted(640 * 480);
    using Clock = std::chrono::steady_clock;
    Clock::duration frameTime{}, floorTime{};
    const GSurface& back = *hunt.app->game->graphics->Back();
    for (auto _ : state) {
        const auto start = Clock::now();
        CopyAndLookUp(back, copy, colours, converted);
        benchmark::DoNotOptimize(converted.data());
        const auto middle = Clock::now();
        hunt.OneFrame();
        const auto end = Clock::now();
        floorTime += middle - start;
        frameTime += end - middle;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["ratio_to_floor"] =
        static_cast<double>(frameTime.count()) / static_cast<double>(floorTime.count());
    state.counters["frame_fraction"] =
        std::chrono::duration<double>(frameTime).count() / frames / kFrameAt36;
    state.counters["frame_us"] =
        std::chrono::duration<double, std::micro>(frameTime).count() / frames;
}

} // namespace

// Arguments: snow (1) or rain (0), the binoculars up (1) or down (0).
BENCHMARK(BM_HuntingViewFrame)
    ->ArgNames({"snow", "zoom"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);
