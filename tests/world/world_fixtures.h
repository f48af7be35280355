#pragma once
// Test stand-ins for the game, the animals and the weapons the world talks
// to, a hand-driven clock, and small map files written for one test.

#include "engine/hunt/hunt_settings.h"
#include "plat/backend.h"
#include "plat/headless_backend.h"
#include "plat/profile.h"
#include "plat/random.h"
#include "tests/world/map_scratch.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"
#include "world/map/map_file.h"
#include "world/map/wildlife.h"
#include "world/world_host.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace worldtest {

struct FakeHost : GWorldHost {
    bool FrameDue() const override { return frameDue; }
    std::int32_t Area() const override { return area; }
    // The chance is recorded, not rolled, so even a request that would seldom be heard appears in
    // the list.
    void Speak(int kind, int chance) override { spoken.push_back({kind, chance}); }
    void RestartSound(int id) override { sounds.push_back(id); }
    void ClearPendingKill() override { ++pendingKillCleared; }

    bool frameDue = true;
    std::int32_t area = 1;
    std::vector<std::array<int, 2>> spoken;
    std::vector<int> sounds;
    int pendingKillCleared = 0;
};

struct FakeAnimal : GMapAnimal {
    void Update() override { ++updates; }
    // Placements A, B give A, then B, then B on every later call, because the last entry is not
    // erased. With none set it fails and leaves the position alone.
    bool PlaceRandomly() override {
        if (placements.empty())
            return false;
        position = placements.front();
        if (placements.size() > 1)
            placements.erase(placements.begin());
        return true;
    }
    double CentredCosine() const override { return centredCosine; }
    int OnShot(GSprite*, int, int) override {
        ++shots;
        return takesShot;
    }
    void RemoveSprite() override { ++spritesRemoved; }
    void Die() override { ++deaths; }
    bool IsNear() const override { return nearHunter; }
    ids::Species SpeciesOf() const override { return species; }

    std::vector<GPoint> placements; // where PlaceRandomly puts it, in turn (the last repeats)
    // Outside the -1 to 1 of a real cosine, so a test that needs a true angle must set it.
    double centredCosine = -5;
    int takesShot = 0;
    bool nearHunter = false;
    ids::Species species = ids::Species::Elk;
    int updates = 0, shots = 0, spritesRemoved = 0, deaths = 0;
};

struct FakeWildlife : GWildlife {
    void ResetPopulation() override {
        ++populationResets;
        next = 0;
    }
    // With two entries in the population, the third call returns null until ResetPopulation
    // rewinds the index. The shares are stored before that check, so a call that makes no animal
    // still updates them.
    std::unique_ptr<GMapAnimal> CreateNextAnimal(GHuntingMap&, const GHabitatShares& s) override {
        shares = s;
        if (next >= population.size())
            return nullptr;
        auto a = std::make_unique<FakeAnimal>();
        a->placements = population[next++];
        return a;
    }
    void MoodStep(GHuntingMap&) override { ++moodSteps; }
    void AddWariness(ids::Species s, int amount) override {
        wariness[ids::SpeciesIndex(s)] += amount;
    }
    void ClearCallCounters() override { ++callClears; }
    void RestartTimes() override { ++timeRestarts; }

    std::vector<std::vector<GPoint>> population; // placements of each animal made
    std::size_t next = 0;
    GHabitatShares shares;
    std::array<int, ids::kSpeciesCount> wariness{};
    int populationResets = 0, moodSteps = 0, callClears = 0, timeRestarts = 0;
};

// Raise and Lower only write to the log; the state changes only when a test sets it. The log is
// borrowed and must outlive the weapon.
struct FakeWeapon : GWeapon {
    explicit FakeWeapon(std::vector<std::string>* log_) : log(log_) {}
    void Raise() override { log->push_back("raise"); }
    void Lower() override { log->push_back("lower"); }
    void Fire() override { log->push_back("fire"); }
    void Update() override { log->push_back("update"); }
    int State() const override { return state; }
    std::vector<std::string>* log;
    int state = GWeapon::kLowered;
};

// All weapons made here share one log, which shows the order of calls across a weapon change. The
// caller owns each weapon, so last dangles once that owner destroys it.
struct FakeWeaponMaker : GWeaponMaker {
    std::unique_ptr<GWeapon> MakeWeapon(std::int32_t id, plat::Window*) override {
        made.push_back(id);
        auto w = std::make_unique<FakeWeapon>(&log);
        last = w.get();
        return w;
    }
    std::vector<std::int32_t> made;
    std::vector<std::string> log;
    FakeWeapon* last = nullptr;
};

// A world for one test: a headless clock, a temporary folder with the map
// file and the profile store, a host, the animals' stand-in, the hunter and
// the hunting map on a seeded generator.
class WorldTest : public ::testing::Test, public ScratchMapHome {
protected:
    void SetUp() override {
        StartScratchMap("world_tests", map);
        map.SetWildlife(&wildlife);
        hunter.map = &map;
        // The settings are a shared instance that outlives the test, so the weapon is set afresh
        // each time.
        GHuntSettings::Get().currentWeapon = weapon_id::Rifle;
    }
    void TearDown() override { plat::SetBackend(std::make_unique<plat::HeadlessBackend>()); }

    // The defaults write just the encoded records; another marker or extra trailing bytes let a
    // test vary the file. Nothing is loaded here.
    void WriteMap(const std::vector<world::MapRecord>& records,
                  std::uint16_t marker = map_file::kMarker, std::size_t extraBytes = 0) {
        auto bytes = world::EncodeMapFile(marker, records);
        bytes.insert(bytes.end(), extraBytes, 0x7F);
        WriteBytes(bytes);
    }
    void WriteBytes(const std::vector<std::uint8_t>& bytes) { WriteMapBytes(dir, bytes); }
    void SetTreeDensity(int percent) {
        // A failed assertion leaves only this helper; the test body carries on.
        ASSERT_TRUE(profile->WriteProfileInt("Settings", "Tree Density", percent));
    }
    // Lets ms real milliseconds pass, then runs one frame.
    void Frame(std::uint32_t ms, int mapShown = 0) {
        // The clock moves first, so the update sees the new time. The host's frameDue does not
        // follow it and stays as the test set it.
        clock->AdvanceClock(ms);
        map.Update(mapShown);
    }
    std::vector<std::int32_t> Types(const std::vector<std::unique_ptr<GMapItem>>& list) const {
        std::vector<std::int32_t> out;
        for (const auto& i : list)
            out.push_back(i->type);
        return out;
    }

    // The map is declared last because it takes the addresses of the host and hunter and the
    // generator; it is therefore also destroyed first.
    plat::Random random{12345};
    FakeHost host;
    FakeWildlife wildlife;
    GHunter hunter{&host, nullptr};
    GHuntingMap map{&host, &hunter, random};
};

} // namespace worldtest
