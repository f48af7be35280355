#pragma once
// What the tests of the world and of those above it use to make a hunting
// map by hand: map records, a fresh scratch folder for the running test and
// the map file written into it.

#include "world/map/map_file.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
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

} // namespace worldtest
