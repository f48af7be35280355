// One redraw pass of a hunting-like frame against a floor measured in the same
// run. The frame: a wrapping 2560-pixel panorama seen across its seam, 150
// scaled scenery sprites (120 x 400 trees) drawn into it once, 20 scaled
// animal-sized sprites (200 x 140) drawn through the viewport on every pass and
// the scenery in front of them, then the conversion of the page
// through the palette to 32-bit pixels for presentation. The floor: copying
// 640 x 480 bytes and looking each one up in a 256-entry colour table, written
// here as the plainest loop, so that a faster conversion in the program
// lowers the ratio instead of moving the floor. ratio_to_floor = frame / floor.

#include "bench/page_floor.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "plat/display_present.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kTreeSet = 1;
constexpr int kAnimalSet = 2;
constexpr int kKey = 1;

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

// A sprite file with a tree (a trunk under a triangular crown) and an animal
// (an ellipse body on four legs), both with transparent surroundings.
std::vector<std::uint8_t> SceneFile() {
    struct Frame {
        int set, x, w, h;
    };
    const Frame frames[] = {{kTreeSet, 0, 120, 400}, {kAnimalSet, 120, 200, 140}};
    std::vector<std::uint8_t> out(48 + 2 * 272 + 1024, 0);
    Put32(out, 12, 2);
    Put32(out, 24, 1024);
    Put32(out, 32, 320);
    Put32(out, 36, 400);
    Put32(out, 44, kKey);
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 2; ++i) {
        const Frame& f = frames[i];
        const std::size_t at = 48 + 272 * static_cast<std::size_t>(i);
        Put32(out, at + 228, 10 + i);
        Put32(out, at + 232, f.set);
        Put32(out, at + 244, static_cast<int>(pixels.size()));
        Put32(out, at + 248, f.x);
        Put32(out, at + 256, f.w);
        Put32(out, at + 260, f.h);
        const int padded = (f.w + 3) & ~3;
        for (int row = f.h - 1; row >= 0; --row) {
            for (int x = 0; x < padded; ++x) {
                bool opaque = false;
                if (f.set == kTreeSet) {
                    const int half = row * f.w / (2 * f.h);
                    opaque = (row < 330 && x >= f.w / 2 - half && x < f.w / 2 + half) ||
                             (row >= 330 && x >= 52 && x < 68);
                } else {
                    const double dx = (x - 100) / 90.0, dy = (row - 50) / 40.0;
                    opaque = dx * dx + dy * dy <= 1 ||
                             (row >= 80 && (x % 50 >= 20 && x % 50 < 30) && x > 15 && x < 190);
                }
                pixels.push_back(x < f.w && opaque ? static_cast<std::uint8_t>(40 + (x + row) % 200)
                                                   : static_cast<std::uint8_t>(kKey));
            }
        }
    }
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

struct HuntingScene {
    GGraphics graphics;
    GSpriteMap map;
    GSurface frames;
    GSurface panorama;
    std::unique_ptr<GViewport> view;
    GSpriteList background;
    GSpriteList overlay;
    std::vector<std::unique_ptr<GScaledSprite>> sprites;
    std::vector<std::uint32_t> converted = std::vector<std::uint32_t>(640 * 480);
    bool ready = false;

    HuntingScene() {
        if (!graphics.Initialize(nullptr, 640, 480, 8) || !map.LoadFromBytes(SceneFile()) ||
            !frames.CreateFromSpriteMap(&graphics, &map) || !panorama.Create(&graphics, 2560, 480))
            return;
        // Sky above ground, in bands, so the copy is not of one colour.
        panorama.Lock();
        for (int y = 0; y < 480; ++y)
            std::memset(panorama.LockedBits() + y * panorama.Pitch(),
                        y < 240 ? 32 + y / 16 : 100 + y / 8, 2560);
        panorama.Unlock();
        view = std::make_unique<GViewport>(&graphics);
        view->SetWrap(true, false);
        const plat::Rect screen{0, 0, 640, 480};
        view->Attach(&panorama, graphics.Back(), &screen, 2300, 0);
        GGraphicsInfo info;
        info.backgroundSprites = &background;
        info.overlaySprites = &overlay;
        info.fullViewport = view.get();
        graphics.SetInfo(&info);
        view->SetNotifier(background.Notifier());
        // Sprites are placed as the scene places them: scale 30 / distance,
        // capped at 1, depth 500 x distance, standing on the ground line.
        // Scenery from 20 to 600 units all around, animals from 40 to 300
        // units in and around the view across the seam.
        for (int i = 0; i < 170; ++i) {
            const bool tree = i < 150;
            const double spread = std::fmod(i * 0.6180339887, 1.0);
            const double distance = tree ? 20 + 580 * spread : 40 + 260 * spread;
            const double scale = std::min(1.0, 30 / distance);
            const int depth = static_cast<int>(distance * 500);
            const int x = tree ? static_cast<int>(2560 * std::fmod(i * 0.7548776662, 1.0))
                               : (2250 + (i - 150) * 41) % 2560;
            const int ground = 240 + static_cast<int>(240 * scale);
            const int y = ground - static_cast<int>((tree ? 400 : 140) * scale + 0.5);
            auto s = std::make_unique<GScaledSprite>(x, y, depth, &frames,
                                                     tree ? kTreeSet : kAnimalSet, &map);
            s->AttachTo(&panorama, view.get());
            s->SetSpriteKind(tree ? 0 : 2);
            s->SetViaViewport(true);
            s->SetMirror(!tree && i % 2 == 0, false);
            s->SetScale(scale);
            if (tree) {
                s->SetWrap(true, false);
                s->Draw(nullptr, graphics.Scratch(), false); // into the panorama, once
            }
            background.Add(s.get());
            sprites.push_back(std::move(s));
        }
        ready = true;
    }
};

HuntingScene& Scene() {
    static HuntingScene scene;
    return scene;
}

void Convert(const GSurface& page, std::vector<std::uint32_t>& out, const plat::Palette& palette) {
    plat::ConvertToXrgb(page.Raw()->Pixels(), page.Pitch(), 640, 480, palette.Entries().data(),
                        out.data(), 640 * 4);
}

void BM_HuntingFrameRedraw(benchmark::State& state) {
    HuntingScene& scene = Scene();
    if (!scene.ready) {
        state.SkipWithError("the scene could not be built");
        return;
    }
    plat::Palette palette;
    std::uint32_t colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = 0x010101u * static_cast<std::uint32_t>(i);
    std::vector<std::uint8_t> copy(640 * 480);
    using Clock = std::chrono::steady_clock;
    Clock::duration frameTime{}, floorTime{};
    const plat::Rect whole{0, 0, 640, 480};
    for (auto _ : state) {
        const auto start = Clock::now();
        const GSurface& back = *scene.graphics.Back();
        CopyAndLookUp(back, copy, colours, scene.converted);
        benchmark::DoNotOptimize(copy.data());
        benchmark::DoNotOptimize(scene.converted.data());
        const auto middle = Clock::now();
        scene.graphics.AddDirtyNext(&whole);
        scene.graphics.RedrawDirty();
        Convert(back, scene.converted, palette);
        benchmark::DoNotOptimize(scene.converted.data());
        const auto end = Clock::now();
        floorTime += middle - start;
        frameTime += end - middle;
    }
    state.counters["ratio_to_floor"] =
        static_cast<double>(frameTime.count()) / static_cast<double>(floorTime.count());
    state.counters["frame_us"] =
        benchmark::Counter(std::chrono::duration<double, std::micro>(frameTime).count(),
                           benchmark::Counter::kAvgIterations);
    state.counters["floor_us"] =
        benchmark::Counter(std::chrono::duration<double, std::micro>(floorTime).count(),
                           benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_HuntingFrameRedraw)->Unit(benchmark::kMicrosecond);
