// One zoom draw of the binoculars at magnification 4 over the first area's
// generated panorama with a full scene of scaled trees (some in the lens, some
// across the panorama's edge), against a floor measured in the same run: one
// stretching blit of the lens window's size from the panorama.
// ratio_to_stretch = zoom / floor.

#include "engine/data/data.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_info.h"
#include "engine/graphics/image.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "hunt/instruments/binocular_picture.h"
#include "hunt/instruments/zoom.h"
#include "ids/weapon_frames.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// The environment variable wins over the folder compiled in, and the test is only for null, so a
// variable set to an empty string is still used.
std::string DataDir() {
    const char* dir = std::getenv("KVRN_DATA_DIR");
    return dir != nullptr ? dir : KVRN_BENCH_DATA_DIR;
}

// A file that cannot be opened gives an empty vector rather than an error, so the result of
// LoadFromBytes is the only check the callers have.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Member order matters: graphics comes first because both viewports take its address as they are
// built, and destruction runs in reverse, so the zoom and the sprites go before the surfaces, maps
// and viewports they were given.
struct ZoomScene {
    GGraphics graphics;
    GImage image;
    GSurface panorama;
    GSpriteMap control, scene;
    GSurface controlSprites, sceneSprites;
    GViewport full{&graphics};
    GViewport upper{&graphics};
    GSpriteList background, overlay;
    std::vector<std::unique_ptr<GScaledSprite>> trees;
    std::unique_ptr<GSprite> binoculars;
    std::unique_ptr<GZoom> zoom;
    GSurface floorTarget;
    bool ready = false;

    ZoomScene() {
        const std::string data = DataDir();
        GData file;
        // The chain stops at the first failure and leaves ready false. Its order is needed:
        // graphics before any surface, the image before the panorama, each sprite map before the
        // surface made from it.
        if (!graphics.Initialize(nullptr, 640, 480, 8) ||
            !file.Open(data + "/Images/BG01.bmp", GData::modeRead) || !image.LoadFromFile(file) ||
            !panorama.CreateFromImage(&graphics, &image, false) ||
            !control.LoadFromBytes(ReadFile(data + "/control.spf")) ||
            !controlSprites.CreateFromSpriteMap(&graphics, &control) ||
            !scene.LoadFromBytes(ReadFile(data + "/scene01.spf")) ||
            !sceneSprites.CreateFromSpriteMap(&graphics, &scene))
            return;
        full.SetWrap(true, false);
        const plat::Rect view{0, 0, 640, 407};
        // The view starts at column 2230 and is 640 wide, so it runs to 2870: 330 columns before
        // the edge at 2560 and 310 wrapped round from column 0.
        full.Attach(&panorama, graphics.Back(), &view, 2560 - 330, 250);
        const plat::Rect upperRect{0, 0, 640, 425};
        upper.Attach(graphics.Primary(), graphics.Back(), &upperRect, 0, 0);
        GGraphicsInfo info;
        info.backgroundSprites = &background;
        info.overlaySprites = &overlay;
        info.fullViewport = &full;
        info.upperViewport = &upper;
        graphics.SetInfo(&info);
        // 150 trees spread round the panorama as a scene builds them, nearer
        // ones larger; those about the lens's source stand across the edge.
        for (int i = 0; i < 150; ++i) {
            // Tree 1 stands at 17 + 4 = 21 and tree 149 at 2542 + 2 = 2544; the small second term
            // makes the spacing uneven.
            const int x = (i * 2560 / 150 + (i * 37) % 11) % 2560;
            // The scale runs from 0.15 to 0.645; tree 1 gets 0.15 + 0.5 * 0.37 = 0.335.
            const double scale = 0.15 + 0.5 * ((i * 37) % 100) / 100.0;
            auto t = std::make_unique<GScaledSprite>(x, 560 + (i % 7) * 12, 10000 + i * 500,
                                                     &sceneSprites, 14 + i % 5, &scene);
            t->AttachTo(&panorama, &full);
            t->SetViaViewport(true);
            t->SetSpriteKind(i % 10 == 0 ? 2 : 0);
            t->SetScale(scale);
            // The list gets a plain pointer while trees keeps ownership, so this must come before
            // the move, which leaves t null.
            background.Add(t.get());
            trees.push_back(std::move(t));
        }
        binoculars = std::make_unique<GSprite>(0, 0, 0, &controlSprites,
                                               weapon_frames::kBinocularSet, &control);
        // Without a frame there is no rectangle to size the floor's target from, so the scene
        // stays not ready.
        if (binoculars->CurrentFrame() == nullptr)
            return;
        const plat::Rect f = binoculars->CurrentFrame()->rect;
        binoculars->AttachTo(graphics.Back(), &upper);
        binocular_picture::Place(*binoculars);
        zoom = std::make_unique<GZoom>(&graphics, binoculars.get(), &binocular_picture::kLens);
        zoom->SetMagnification(4);
        floorTarget.Create(&graphics, f.Width(), f.Height());
        ready = zoom->Surface() != nullptr;
    }
};

void BM_ZoomDrawAtFour(benchmark::State& state) {
    // Static, so the loading is done once even when the library calls this function again with
    // more iterations.
    static ZoomScene scene;
    if (!scene.ready) {
        state.SkipWithError("the generated data could not be read");
        return;
    }
    const plat::Rect window = scene.zoom->Window();
    // The same size as the zoom's source at magnification 4, but at a fixed place well inside the
    // panorama, so the floor's blit has no edge to cross.
    const plat::Rect source{1000, 300, 1000 + scene.zoom->Source().Width(),
                            300 + scene.zoom->Source().Height()};
    using Clock = std::chrono::steady_clock;
    Clock::duration zoomTime{}, floorTime{};
    for (auto _ : state) {
        // Floor and zoom alternate within each iteration, so a change in the machine's speed
        // during the run affects both sums.
        const auto start = Clock::now();
        scene.floorTarget.Raw()->Blt(&window, scene.panorama.Raw(), &source, plat::kBltWait);
        benchmark::DoNotOptimize(scene.floorTarget.Raw()->Pixels());
        const auto middle = Clock::now();
        scene.zoom->Draw();
        benchmark::DoNotOptimize(scene.graphics.Back()->Raw()->Pixels());
        const auto end = Clock::now();
        floorTime += middle - start;
        zoomTime += end - middle;
    }
    // Both sums cover the same iterations, so the count cancels out: 900 us of zoom over 300 us of
    // floor gives 3.
    state.counters["ratio_to_stretch"] =
        static_cast<double>(zoomTime.count()) / static_cast<double>(floorTime.count());
    state.counters["zoom_us"] =
        benchmark::Counter(std::chrono::duration<double, std::micro>(zoomTime).count(),
                           benchmark::Counter::kAvgIterations);
    state.counters["stretch_us"] =
        benchmark::Counter(std::chrono::duration<double, std::micro>(floorTime).count(),
                           benchmark::Counter::kAvgIterations);
}

} // namespace

// The library's own time per iteration includes the floor's blit as well as the zoom; the counters
// keep them apart.
BENCHMARK(BM_ZoomDrawAtFour)->Unit(benchmark::kMicrosecond);
