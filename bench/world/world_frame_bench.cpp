// One frame of the world on the generated Colorado.map — the hunting map's
// Update (clock, wind, the hunter) followed by BuildScenery at the hunter's
// spot with the area's own scene file — against a floor measured in the same
// run: a plain walk over the same number of items, taking each one's distance
// from the hunter. ratio_to_walk = world frame / walk. BuildScenery alone is
// also reported as a fraction of one 36 fps frame (frame_fraction), the
// budget it must stay well inside when a hunt is prepared.

#include "bench/world/quiet_world_host.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_info.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "plat/profile.h"
#include "plat/random.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"
#include "world/scene/scene.h"
#include "world/world_host.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// About 27,778 microseconds, the divisor for frame_fraction.
constexpr double kFrameMicroseconds = 1e6 / 36;

std::filesystem::path DataDir() {
    const char* dir = std::getenv("KVRN_DATA_DIR");
    return dir ? dir : KVRN_BENCH_DATA_DIR;
}

// An unreadable file comes back as an empty vector, leaving LoadFromBytes to report the failure.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct World {
    QuietWorldHost host;
    plat::Random random{1};
    plat::ProfileStore profile{std::filesystem::temp_directory_path() / "kvrn-bench-none.ini"};
    GHunter hunter{&host, nullptr};
    GHuntingMap map{&host, &hunter, random};
    GGraphics graphics;
    GSpriteMap sprites;
    GSurface frames;
    GSurface panorama;
    GViewport viewport{&graphics};
    GSpriteList list;
    GGraphicsInfo info;
    GScene scene{&list, &map};
    bool ready = false;

    World() {
        map.SetProfile(&profile);
        map.SetMapFile("Colorado.map", DataDir());
        // Anything but 1 counts as failure, and a map without scenery is refused too, since there
        // would be nothing to build.
        if (map.Load() != 1 || map.Scenery().empty())
            return;
        // The terrain code under the hunter, less 45, is the area number: code 46 gives area 1 and
        // the file scene01.spf. The "0" is a literal, so the name has two digits only for areas 0
        // to 9.
        const int area = map.TerrainAt(hunter.position) - 45;
        const std::string file = "scene0" + std::to_string(area) + ".spf";
        if (!graphics.Initialize(nullptr, 640, 480, 8) ||
            !sprites.LoadFromBytes(ReadAll(DataDir() / file)))
            return;
        sprites.SetKeyIndex(1);
        if (!frames.CreateFromSpriteMap(&graphics, &sprites) ||
            !panorama.Create(&graphics, 2560, 800))
            return;
        const plat::Rect view{0, 0, 640, 407};
        // The view covers columns 1600 to 2240 and rows 188 to 595, inside the 2560 x 800
        // panorama, so it does not reach the edge even though wrapping is on.
        viewport.Attach(&panorama, graphics.Back(), &view, 1600, 188);
        viewport.SetWrap(true, false);
        info.backgroundSprites = &list;
        info.fullViewport = &viewport;
        // info is a member and not a local because BuildScenery is handed the same object in each
        // iteration.
        graphics.SetInfo(&info);
        scene.SetArea(area);
        ready = true;
    }
    // Counts the same three collections that Walk visits, so the items counter is the number of
    // distances taken in one walk.
    std::size_t Items() const {
        return map.Scenery().size() + map.Features().size() + map.Areas().size();
    }
};

// Returns the sum so that the caller can pass it to DoNotOptimize; without a used result the
// compiler could drop the loop. Each entry is dereferenced without a null test.
double Walk(const GHuntingMap& map, const GPoint& from) {
    double sum = 0;
    for (const auto* list : {&map.Scenery(), &map.Features(), &map.Areas()})
        for (const auto& item : *list)
            sum += Distance(item->centre, from);
    return sum;
}

void BM_WorldFrame(benchmark::State& state) {
    static World world;
    if (!world.ready) {
        state.SkipWithError("the generated map or scene file could not be read");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration frameTime{}, buildTime{}, walkTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        // The walk is timed before Update, so it measures from the hunter's position as the
        // previous iteration left it.
        benchmark::DoNotOptimize(Walk(world.map, world.hunter.position));
        const auto walked = Clock::now();
        world.map.Update(0);
        const auto updated = Clock::now();
        world.scene.BuildScenery(&world.info, &world.sprites, &world.frames, &world.panorama);
        const auto built = Clock::now();
        walkTime += walked - start;
        // Runs from the end of the walk and so covers Update and BuildScenery together, while
        // buildTime starts only after Update.
        frameTime += built - walked;
        buildTime += built - updated;
    }
    const double iterations = static_cast<double>(state.iterations());
    const double buildUs =
        std::chrono::duration<double, std::micro>(buildTime).count() / iterations;
    state.counters["ratio_to_walk"] =
        static_cast<double>(frameTime.count()) / static_cast<double>(walkTime.count());
    // Uses the average build alone, without Update: 2,778 microseconds would give about 0.1.
    state.counters["frame_fraction"] = buildUs / kFrameMicroseconds;
    state.counters["build_us"] = buildUs;
    state.counters["items"] = static_cast<double>(world.Items());
    // Read after the loop, so it shows what the list holds once the last build is done.
    state.counters["sprites"] = static_cast<double>(world.list.Count());
}

} // namespace

BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);
