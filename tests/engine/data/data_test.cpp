#include "engine/data/component.h"
#include "engine/data/data.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(Data, OpensReadsSeeksAndClosesAFile) {
    const auto path = std::filesystem::temp_directory_path() / "kvrn-data-test.bin";
    std::ofstream(path, std::ios::binary) << "BMhello";
    GData file;
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.GetFileName(), "");
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, 4), 0u); // closed
    ASSERT_TRUE(file.Open(path.string(), GData::modeRead));
    EXPECT_TRUE(file.ClosesOnDelete());
    EXPECT_EQ(file.GetFileName(), path.string());
    EXPECT_EQ(file.GetLength(), 7);
    EXPECT_EQ(file.Read(buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 2), "BM");
    EXPECT_EQ(file.Read(buffer, 16), 5u); // up to the end
    EXPECT_EQ(file.Seek(0, GData::begin), 0);
    const auto rest = file.ReadRest();
    EXPECT_EQ(std::string(rest.begin(), rest.end()), "BMhello");
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Open((path.string() + ".missing"), GData::modeRead));
    std::filesystem::remove(path);
}

TEST(Component, ReadsItsFieldsLittleEndianFromTheRecord) {
    std::array<std::uint8_t, 272> record{};
    record[228] = 0x39; // frameId 0x3039 = 12345
    record[229] = 0x30;
    record[248] = 0xFF; // x = -1
    record[249] = 0xFF;
    record[250] = 0xFF;
    record[251] = 0xFF;
    record[268] = 7; // hotY
    const GComponent c(record);
    EXPECT_EQ(c.FrameId(), 12345);
    EXPECT_EQ(c.X(), -1);
    EXPECT_EQ(c.HotY(), 7);
    EXPECT_EQ(c.FrameSet(), 0);
    const GComponent shortCopy(std::span<const std::uint8_t>(record.data(), 229));
    EXPECT_EQ(shortCopy.FrameId(), 0x39); // the bytes past the copy stay zero
}

} // namespace
