/*
 * Tests separate helpers used at startup: the splash image's position, the sound table, and the
 * facts gathered about the system. The sound test needs KVRN_DATA_DIR to name the data folder, and
 * the last test reads the live system, so these two depend on how and where the test program runs.
 */
#include "game/sound_table.h"
#include "game/startup_subsystems.h"
#include "game/system_info.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(SplashPosition, CentredWhenItFitsAndNeverNegative) {
    struct Case {
        int clientW, clientH, imageW, imageH, x, y;
    };
    // The difference is halved and rounded down: (640 - 401) / 2 = 119, where halving each width
    // first would give 120. Each axis is held at 0 on its own, so a client 300 wide gives x = 0
    // but still y = 90.
    const Case cases[] = {
        {640, 480, 640, 480, 0, 0},  {640, 480, 400, 300, 120, 90}, {640, 480, 401, 301, 119, 89},
        {300, 480, 400, 300, 0, 90}, {640, 200, 400, 300, 120, 0},  {100, 100, 400, 300, 0, 0},
    };
    for (const Case& c : cases) {
        const plat::Point p =
            GStartupSubsystems::SplashPosition(c.clientW, c.clientH, c.imageW, c.imageH);
        EXPECT_EQ(p.x, c.x) << c.clientW << " " << c.imageW;
        EXPECT_EQ(p.y, c.y) << c.clientH << " " << c.imageH;
    }
}

TEST(SoundTable, EveryRowNamesAGeneratedWaveFileAndIdsAreUnique) {
    const auto& table = SoundTable();
    EXPECT_EQ(table.size(), 105u);
    EXPECT_EQ(table.front().id, 164);
    // Ids 141 and 140 in neighbouring rows show that the table is not sorted by id.
    EXPECT_EQ(table[21].id, 141);
    EXPECT_EQ(table[22].id, 140);
    EXPECT_EQ(table.back().id, 290);
    std::set<int> ids;
    for (const GSoundTableRow& row : table) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
    }
    const char* data = std::getenv("KVRN_DATA_DIR");
    // Must stop the test here, since a path cannot be built from a null pointer.
    ASSERT_NE(data, nullptr);
    for (const GSoundTableRow& row : table) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / "sound" / row.fileName))
            << row.fileName;
    }
}

TEST(SystemInfo, ProcessorNamesAndArchitectures) {
    struct Case {
        const char* machine;
        const char* name;
    };
    const Case cases[] = {{"x86_64", "Intel"}, {"i686", "Intel"},      {"mips64", "MIPS"},
                          {"alpha", "Alpha"},  {"ppc64le", "PowerPC"}, {"aarch64", "Unknown"},
                          {"", "Unknown"}};
    for (const Case& c : cases) {
        EXPECT_EQ(GSystem::ProcessorName(GSystem::ArchitectureOf(c.machine), "was"), c.name)
            << c.machine;
    }
    // A code outside the known ones keeps the name as it was.
    EXPECT_EQ(GSystem::ProcessorName(7, "was"), "was");
}

TEST(SystemInfo, MemoryFromMemInfo) {
    const auto status = GSystem::ParseMemInfo("MemTotal:       16314720 kB\n"
                                              "MemFree:         1000000 kB\n"
                                              "MemAvailable:    8000000 kB\n"
                                              "Buffers:          400000 kB\n");
    // The file's kB are units of 1024 bytes, and the available figure comes from MemAvailable, not
    // MemFree.
    EXPECT_EQ(status.totalBytes, 16314720ull * 1024);
    EXPECT_EQ(status.availableBytes, 8000000ull * 1024);
    EXPECT_EQ(GSystem::ParseMemInfo("").totalBytes, 0u);
}

TEST(SystemInfo, GatherReadsTheRunningSystem) {
    GSystem system;
    system.Gather();
    // The stored directory is cut to 255 characters, so the expected one is cut too.
    EXPECT_EQ(system.currentDirectory, std::filesystem::current_path().string().substr(0, 255));
    EXPECT_NE(system.commandLine.find("game_logic_tests"), std::string::npos);
    // rfind with position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(system.platformName.rfind("Linux", 0), 0u) << system.platformName;
    EXPECT_GT(system.memoryStatus.totalBytes, 0u);
    EXPECT_GT(system.systemInfo.processors, 0u);
}

} // namespace
