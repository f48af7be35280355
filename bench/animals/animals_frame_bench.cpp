// One frame of the hunting map with its animals, on the generated
// Colorado.map in the hunting view: the map's Update, which runs every
// animal's Think, Sense, Act and Show, for the map's own population and for
// four times as many animals. The hunter keeps 250 units from the first elk,
// so that a herd senses him and shows its pictures. frame_fraction is the
// frame's share of one 36 fps frame; per_animal_us shows whether it grows
// faster than the number of animals.

#include "animals/animal.h"
#include "animals/animal_host.h"
#include "animals/animal_world.h"
#include "bench/world/quiet_world_host.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_list.h"
#include "engine/hunt/hunt_settings.h"
#include "plat/backend.h"
#include "plat/headless_backend.h"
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
#include <memory>

namespace {

// 1e6 / 36 is about 27,778 microseconds, so a frame that takes 2,778 gives a frame_fraction of
// 0.1.
constexpr double kFrameMicroseconds = 1e6 / 36;

// The environment variable goes before the built-in path. Only an unset variable falls back to it;
// one set to nothing gives an empty path.
std::filesystem::path DataDir() {
    const char* dir = std::getenv("KVRN_DATA_DIR");
    return dir ? dir : KVRN_ANIMALS_BENCH_DATA_DIR;
}

// Gives the animals a scene and a sprite list but no sound, viewport or background. Both pointers
// are null until Hunt's constructor fills them, which it does before the map loads.
struct ViewHost : GAnimalHost {
    bool Hunting() const override { return true; }
    GScene* Scene() const override { return scene; }
    GSpriteList* BackgroundSprites() const override { return list; }
    GSurface* SceneBackground() const override { return nullptr; }
    GViewport* FullViewport() const override { return nullptr; }
    GDXSound* Sound() const override { return nullptr; }
    bool Raining() const override { return false; }
    void Speak(int, int) override {}
    void RestartSound(std::int32_t) override {}
    void SetPendingKill(GAnimal*) override {}
    GScene* scene = nullptr;
    GSpriteList* list = nullptr;
};

// The animals' population made `times` over.
struct Crowd : GWildlife {
    explicit Crowd(GAnimalWorld& w, int t) : animals(w), times(t) {}
    void ResetPopulation() override {
        round = 1;
        animals.ResetPopulation();
    }
    std::unique_ptr<GMapAnimal> CreateNextAnimal(GHuntingMap& map,
                                                 const GHabitatShares& shares) override {
        // A null from the wrapped population means that its plan is full. With times 4, the nulls
        // of rounds 1, 2 and 3 each start another round, and the null of round 4 is passed on to
        // end the filling.
        auto next = animals.CreateNextAnimal(map, shares);
        if (!next && round < times) {
            ++round;
            // Resets the wrapped population, not this one: the override above would set round back
            // to 1 and the rounds would not run out.
            animals.ResetPopulation();
            next = animals.CreateNextAnimal(map, shares);
        }
        return next;
    }
    void MoodStep(GHuntingMap& map) override { animals.MoodStep(map); }
    void AddWariness(ids::Species s, int amount) override { animals.AddWariness(s, amount); }
    void ClearCallCounters() override { animals.ClearCallCounters(); }
    void RestartTimes() override { animals.RestartTimes(); }
    GAnimalWorld& animals;
    int times;
    int round = 1;
};

// The members hold pointers and references to one another, so their order matters: animals comes
// before the crowd that wraps it, and the hunter before the map, the map before the scene. They
// are destroyed in reverse.
struct Hunt {
    explicit Hunt(int times) : crowd(animals, times) {
        auto backend = std::make_unique<plat::HeadlessBackend>();
        // Keeps a plain pointer for Frame, since ownership moves to the platform layer on the next
        // line.
        clock = backend.get();
        plat::SetBackend(std::move(backend));
        host.scene = &scene;
        host.list = &list;
        map.SetProfile(&profile);
        map.SetWildlife(&crowd);
        map.SetMapFile("Colorado.map", DataDir());
        // A failed display skips the loading of the map. Either failure leaves ready false, which
        // the benchmark reports instead of timing an empty map.
        if (!graphics.Initialize(nullptr, 640, 480, 8) || map.Load() != 1)
            return;
        // The directory is set first because Load would otherwise look in the current one. With a
        // count of 4 each species is wanted, so their order here does not matter.
        animals.Sprites().SetDirectory(DataDir());
        animals.Sprites().Load(
            {ids::Species::Elk, ids::Species::Moose, ids::Species::Bear, ids::Species::Ram}, 4,
            &graphics);
        scene.SetArea(1);
        for (const auto& a : map.Animals())
            if (a->SpeciesOf() == ids::Species::Elk && leader == nullptr)
                leader = a.get();
        // The leader is borrowed from the map's animals. Without an elk there is nothing to place
        // the hunter by, so the setup counts as failed.
        ready = leader != nullptr;
    }
    ~Hunt() {
        // This body runs before any member is destroyed, so the list is emptied while the map and
        // its animals still exist.
        list.DeleteAll();
        plat::SetBackend(std::make_unique<plat::HeadlessBackend>());
    }
    void Frame() {
        // Position and destination are set together so that the hunter has nowhere left to walk,
        // and before Update so that the animals sense him at the new place.
        hunter.position = hunter.destination = leader->position.Plus({250, 0});
        // 1000 / 36 is 27.8, rounded to 28: each pass moves the clock on by about one frame.
        clock->AdvanceClock(28);
        map.Update(0);
    }

    plat::HeadlessBackend* clock = nullptr;
    QuietWorldHost worldHost;
    ViewHost host;
    // The fixed seed starts both crowd sizes from the same random sequence and makes runs
    // comparable.
    plat::Random random{1};
    GHuntSettings settings;
    plat::ProfileStore profile{std::filesystem::temp_directory_path() / "kvrn-bench-none.ini"};
    GGraphics graphics;
    GSpriteList list;
    GAnimalWorld animals{random, &host, &settings};
    Crowd crowd;
    GHunter hunter{&worldHost, nullptr};
    GHuntingMap map{&worldHost, &hunter, random};
    GScene scene{&list, &map};
    GMapAnimal* leader = nullptr;
    bool ready = false;
};

// The setup stays outside the timed loop. Each frame is also timed by hand, because the counters
// need the mean in microseconds: total over iterations.
void BM_AnimalsFrame(benchmark::State& state) {
    Hunt hunt(static_cast<int>(state.range(0)));
    if (!hunt.ready) {
        state.SkipWithError("the generated map or species files could not be read");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration total{};
    for (auto _ : state) {
        const auto start = Clock::now();
        hunt.Frame();
        total += Clock::now() - start;
    }
    const double us = std::chrono::duration<double, std::micro>(total).count() /
                      static_cast<double>(state.iterations());
    // Counted after the loop; never zero, since ready means that at least the leader was found.
    const double n = static_cast<double>(hunt.map.Animals().size());
    state.counters["frame_fraction"] = us / kFrameMicroseconds;
    state.counters["frame_us"] = us;
    state.counters["animals"] = n;
    state.counters["per_animal_us"] = us / n;
    state.counters["sprites"] = static_cast<double>(hunt.list.Count());
}

} // namespace

// The arguments reach Hunt as times; comparing per_animal_us between the two shows how the cost
// grows.
BENCHMARK(BM_AnimalsFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
