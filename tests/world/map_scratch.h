#pragma once
// What the tests of the world and of those above it use to make a hunting
// map by hand: map records, a fresh scratch folder for the running test, the
// map file written into it and the headless clock and profile beside it.

#include "plat/backend.h"
#include "plat/headless_backend.h"
#include "plat/profile.h"
#include "world/map/hunting_map.h"
#include "world/map/map_file.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace worldtest {

inline world::MapRecord Point(std::int32_t type, float x, float y) {
    return {type, x, y, 0, 0};
}
inline world::MapRecord Area(std::int32_t type, float x1, float y1, float x2, float y2) {
    return {type, x1, y1, x2, y2};
}

// An empty folder of its own for the running test: $TMPDIR (or /tmp), then
// `group`, then "suite.test".
inline std::filesystem::path FreshTestFolder(const std::string& group) {
    const char* tmp = std::getenv("TMPDIR");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir = std::filesystem::path(tmp ? tmp : "/tmp") / group /
                                      (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Writes the bytes as the map file of the folder, replacing any before.
inline void WriteMapBytes(const std::filesystem::path& dir,
                          const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(dir / "Colorado.map", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The surroundings of a hunting map made for one test: a headless backend of
// its own on a hand-driven clock, a fresh folder and the profile store in it.
struct ScratchMapHome {
    // Installs the backend at 100000 ms, makes the folder under `group` and
    // gives the map the folder's map file and the profile store.
    void StartScratchMap(const std::string& group, GHuntingMap& map) {
        auto backend = std::make_unique<plat::HeadlessBackend>();
        clock = backend.get();
        clock->SetClock(100000);
        plat::SetBackend(std::move(backend));
        dir = FreshTestFolder(group);
        profile = std::make_unique<plat::ProfileStore>(dir / "profile.ini");
        map.SetMapFile("Colorado.map", dir);
        map.SetProfile(profile.get());
    }

    plat::HeadlessBackend* clock = nullptr;
    std::filesystem::path dir;
    std::unique_ptr<plat::ProfileStore> profile;
};

} // namespace worldtest
