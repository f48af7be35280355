// The 1100-byte trophy room record: its exact layout, names at the 255-byte
// limit, files of another length and foreign files.
#include "roomsave/core/trophy_file.h"

#include <gtest/gtest.h>

namespace {

using roomsave::GTrophySet;

// Builds the number byte by byte, so the result does not depend on the host's byte order. The cast
// through unsigned char stops bytes from 0x80 up being sign-extended over the others: FE FF FF FF
// gives 0xFFFFFFFE, which is -2. The caller must make sure that four bytes exist at the offset.
std::int32_t Le32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return static_cast<std::int32_t>(value);
}

// Covers negative numbers, the largest 32-bit value, an empty name and a name with a two-byte
// character.
GTrophySet SampleSet() {
    GTrophySet set;
    set.info = {0x11223344, -2, 0, 0x7FFFFFFF};
    set.time = {1700000000, 0, 5, -1};
    set.weight = {412, 0, 1, 6};
    set.name = {"Rusty Tracks", "", "A&&B", "J\xC3\xBCrgen"};
    set.check = -559038737;
    return set;
}

// The marker is at 0, followed by 20 zero bytes, then four numbers each for info at 24, time at 40
// and weight at 56. Four name slots of 256 bytes start at 72, which puts the check at 72 + 4 * 256
// = 1096 and the end at 1100.
TEST(TrophyFile, RecordLayoutIsLittleEndianAtFixedOffsets) {
    const std::string bytes = roomsave::EncodeTrophyFile(SampleSet());
    ASSERT_EQ(bytes.size(), 1100u);
    EXPECT_EQ(Le32(bytes, 0), 1);
    EXPECT_EQ(bytes.substr(4, 20), std::string(20, '\0'));
    EXPECT_EQ(static_cast<unsigned char>(bytes[24]), 0x44); // low byte first
    EXPECT_EQ(Le32(bytes, 24), 0x11223344);
    EXPECT_EQ(Le32(bytes, 28), -2);
    EXPECT_EQ(Le32(bytes, 36), 0x7FFFFFFF);
    EXPECT_EQ(Le32(bytes, 40), 1700000000);
    EXPECT_EQ(Le32(bytes, 52), -1);
    EXPECT_EQ(Le32(bytes, 56), 412);
    EXPECT_EQ(Le32(bytes, 68), 6);
    // The 13th byte is the terminator after twelve characters; the length is given so that the
    // comparison includes it.
    EXPECT_EQ(bytes.substr(72, 13), std::string("Rusty Tracks\0", 13));
    EXPECT_EQ(bytes.substr(72 + 12, 256 - 12), std::string(244, '\0')); // zero-filled
    EXPECT_EQ(bytes[72 + 256], '\0');
    EXPECT_EQ(bytes.substr(72 + 512, 5), std::string("A&&B\0", 5));
    EXPECT_EQ(bytes.substr(72 + 768, 8), std::string("J\xC3\xBCrgen\0", 8));
    EXPECT_EQ(Le32(bytes, 1096), -559038737);

    std::string why;
    const auto back = roomsave::DecodeTrophyFile(bytes, why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(*back, SampleSet());
}

// A slot holds 255 bytes and a terminator. Cutting inside a character would leave bytes that are
// not UTF-8, and the decoder would then take the whole name for Windows-1252 and garble it.
TEST(TrophyFile, NamesAreCutToTheSlotAtACharacterBoundary) {
    const struct {
        std::string name;
        std::string stored;
    } cases[] = {
        {std::string(255, 'a'), std::string(255, 'a')},
        {std::string(256, 'b'), std::string(255, 'b')},
        {std::string(254, 'c') + "\xC3\xA9", std::string(254, 'c')}, // é would end at 256
        {std::string(253, 'd') + "\xC3\xA9", std::string(253, 'd') + "\xC3\xA9"}, // ends at 255
        {std::string(253, 'e') + "\xE2\x82\xAC", std::string(253, 'e')}, // € needs 3 bytes
    };
    for (const auto& c : cases) {
        GTrophySet set;
        set.name[1] = c.name;
        const std::string bytes = roomsave::EncodeTrophyFile(set);
        EXPECT_EQ(bytes[72 + 256 + 255], '\0') << "the slot's last byte is the terminator";
        std::string why;
        const auto back = roomsave::DecodeTrophyFile(bytes, why);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->name[1], c.stored);
    }
}

// The message has to name both the required length and the one found, such as 1099 for the record
// that is one byte short.
TEST(TrophyFile, OnlyAWholeRecordIsRead) {
    const std::string full = roomsave::EncodeTrophyFile(SampleSet());
    const struct {
        const char* label;
        std::string bytes;
    } refused[] = {
        {"marker only", std::string("\x01\0\0\0", 4)},
        {"first 100 bytes", full.substr(0, 100)},
        {"without check", full.substr(0, 1096)},
        {"one byte short", full.substr(0, 1099)},
        {"one byte more", full + "x"},
        {"trailing bytes", full + "trailing bytes"},
    };
    for (const auto& c : refused) {
        std::string why;
        EXPECT_FALSE(roomsave::DecodeTrophyFile(c.bytes, why)) << c.label;
        EXPECT_NE(why.find("exactly 1100 bytes"), std::string::npos) << c.label << ": " << why;
        EXPECT_NE(why.find(std::to_string(c.bytes.size())), std::string::npos) << why;
    }
    std::string why;
    const auto whole = roomsave::DecodeTrophyFile(full, why);
    ASSERT_TRUE(whole) << why;
    EXPECT_EQ(*whole, SampleSet());
}

// All four inputs are 1100 bytes long, so the length check lets them through and the marker
// decides. The third has 1 in its first byte but also in its fourth, which a check of the first
// byte alone would accept. The text is 21 bytes plus 1079 line breaks.
TEST(TrophyFile, DataWithoutTheMarkerOneIsRefused) {
    std::string bytes = roomsave::EncodeTrophyFile(SampleSet());
    const std::string refused[] = {std::string("\x02\0\0\0", 4) + bytes.substr(4),
                                   std::string("\0\0\0\0", 4) + bytes.substr(4),
                                   std::string("\x01\0\0\x01", 4) + bytes.substr(4),
                                   "[Settings]\nAnimals=2\n" + std::string(1079, '\n')};
    for (const auto& data : refused) {
        std::string why;
        EXPECT_FALSE(roomsave::DecodeTrophyFile(data, why)) << data.size() << " bytes";
        EXPECT_FALSE(why.empty());
    }
}

TEST(TrophyFile, NamesThatAreNotUtf8AreReadAsWindows1252) {
    GTrophySet set;
    std::string bytes = roomsave::EncodeTrophyFile(set);
    const std::string legacy = "Ren\xE9 \x80\x92s \xFF"; // é, €, ’, ÿ in Windows-1252
    // Replacing as many bytes as are put in keeps the record at 1100, and the slot's zeros after
    // the name still end it.
    bytes.replace(72, legacy.size(), legacy);
    std::string why;
    const auto back = roomsave::DecodeTrophyFile(bytes, why);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name[0], "Ren\xC3\xA9 \xE2\x82\xAC\xE2\x80\x99s \xC3\xBF");
}

} // namespace
