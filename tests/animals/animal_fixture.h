#pragma once
// A small hunting world for the animals' tests: a headless clock, stand-ins
// for the game (its world and animal services), the hunter, a hunting map
// built by hand or read from a map file written for the test, and the
// animals' world on a seeded generator. Animals are driven frame by frame
// with a chosen time factor.

#include "animals/animal.h"
#include "animals/animal_host.h"
#include "animals/animal_world.h"
#include "engine/graphics/sprite_list.h"
#include "engine/hunt/hunt_settings.h"
#include "plat/backend.h"
#include "plat/headless_backend.h"
#include "plat/profile.h"
#include "plat/random.h"
#include "tests/world/map_scratch.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"
#include "world/map/map_file.h"
#include "world/scene/scene.h"
#include "world/world_host.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace animaltest {

struct WorldHost : GWorldHost {
    bool FrameDue() const override { return false; }
    std::int32_t Area() const override { return 1; }
    void Speak(int, int) override {}
    void RestartSound(int) override {}
    void ClearPendingKill() override {}
};

struct AnimalHost : GAnimalHost {
    bool Hunting() const override { return hunting; }
    GScene* Scene() const override { return scene; }
    GSpriteList* BackgroundSprites() const override { return list; }
    GSurface* SceneBackground() const override { return nullptr; }
    GViewport* FullViewport() const override { return nullptr; }
    GDXSound* Sound() const override { return nullptr; }
    bool Raining() const override { return raining; }
    void Speak(int kind, int chance) override { spoken.push_back({kind, chance}); }
    void RestartSound(std::int32_t id) override { sounds.push_back(id); }
    void SetPendingKill(GAnimal* animal) override { pendingKill = animal; }

    bool hunting = false;
    bool raining = false;
    GScene* scene = nullptr;
    GSpriteList* list = nullptr;
    std::vector<std::array<int, 2>> spoken;
    std::vector<std::int32_t> sounds;
    GAnimal* pendingKill = nullptr;
};

using worldtest::Area;
using worldtest::Point;

class AnimalTest : public ::testing::Test, public worldtest::ScratchMapHome {
protected:
    void SetUp() override {
        StartScratchMap("animal_tests", map);
        map.SetWildlife(&animals);
        hunter.map = &map;
        host.scene = &scene;
        host.list = &sprites;
        hunter.coverStrength = GHunter::kFreshCoverScent;
        map.clock = 30000;
        map.timeFactor = 10;
    }
    void TearDown() override {
        made.clear();
        plat::SetBackend(std::make_unique<plat::HeadlessBackend>());
    }

    void WriteMap(const std::vector<world::MapRecord>& records) {
        worldtest::WriteMapBytes(dir, world::EncodeMapFile(map_file::kMarker, records));
    }

    // An animal of the species at a point, standing, kept by the test.
    template <class Species> Species& Make(GPoint at) {
        auto a = std::make_unique<Species>(animals, &map);
        a->position = at;
        a->destination = at;
        Species& ref = *a;
        made.push_back(std::move(a));
        return ref;
    }

    // One frame of `ms` real milliseconds at the time factor, for one animal.
    void Frame(GAnimal& a, std::uint32_t ms = 28, double factor = 10) {
        map.timeFactor = factor;
        map.elapsed = ms;
        map.clock += static_cast<std::uint32_t>(ms * factor);
        a.Update();
    }
    // Frames until `done` holds or `frames` have passed; true when it held.
    template <class Done>
    bool RunUntil(GAnimal& a, Done done, int frames, std::uint32_t ms = 28, double factor = 10) {
        for (int i = 0; i < frames; ++i) {
            Frame(a, ms, factor);
            if (done())
                return true;
        }
        return false;
    }

    plat::Random random{4242};
    GHuntSettings settings;
    WorldHost worldHost;
    AnimalHost host;
    GSpriteList sprites;
    GAnimalWorld animals{random, &host, &settings};
    GHunter hunter{&worldHost, nullptr};
    GHuntingMap map{&worldHost, &hunter, random};
    GScene scene{&sprites, &map};
    std::vector<std::unique_ptr<GAnimal>> made;
};

} // namespace animaltest
