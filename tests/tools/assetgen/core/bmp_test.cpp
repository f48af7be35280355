/*
 * Tests the 8-bit BMP encoder against its checker. Generated pictures go through EncodeBmp and
 * CheckBmp and must come back unchanged, with the master palette. Good files are then damaged one
 * place at a time, and the checker must refuse each.
 */
#include "tools/assetgen/core/bmp.h"

#include <gtest/gtest.h>

namespace assetgen {
namespace {

IndexedImage Pattern(int w, int h) {
    IndexedImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.at(x, y) = std::uint8_t((x * 7 + y * 13) & 255);
    return img;
}

TEST(Bmp, RoundTripsEveryRowPadding) {
    for (int w : {1, 2, 3, 4, 5, 374, 640}) {
        IndexedImage img = Pattern(w, 7);
        Bytes file = EncodeBmp(img);
        // 1078 is 14 + 40 header bytes plus 256 palette entries of 4. Width 5 pads to 8, giving
        // 1078 + 56 = 1134.
        EXPECT_EQ(file.size(), 1078u + std::size_t(PaddedRow(w)) * 7) << w;
        std::string why;
        auto back = CheckBmp(file, &why);
        ASSERT_TRUE(back) << w << ": " << why;
        EXPECT_EQ(back->image, img);
        EXPECT_EQ(back->palette, MasterPalette());
        // The top row of the picture is the last row stored.
        EXPECT_EQ(file[1078 + std::size_t(PaddedRow(w)) * 6], img.at(0, 0));
        // The resource form is the file without its 14-byte file header.
        Bytes resource = EncodeBitmapResource(img);
        EXPECT_TRUE(std::equal(resource.begin(), resource.end(), file.begin() + 14));
        EXPECT_TRUE(CheckBitmapResource(resource));
    }
}

TEST(Bmp, CheckerRefusesWhatTheGameCannotRead) {
    struct Case {
        const char* what;
        std::size_t at;
        std::uint32_t value;
        int bytes;
    };
    const Case cases[] = {
        {"wrong file size", 2, 99, 4},  {"negative height", 22, 0xFFFFFFF9u, 4},
        {"24 bits", 28, 24, 2},         {"compressed", 30, 1, 4},
        {"16 colours used", 46, 16, 4}, {"pixel offset past the table", 10, 1082, 4},
        {"core header", 14, 12, 4},
    };
    const Bytes good = EncodeBmp(Pattern(5, 3));
    for (const Case& c : cases) {
        Bytes bad = good;
        // Writes the value low byte first: 1082 becomes 3A 04 00 00. The byte count keeps
        // neighbouring fields intact.
        for (int i = 0; i < c.bytes; ++i)
            bad[c.at + i] = std::uint8_t(c.value >> (8 * i));
        EXPECT_FALSE(CheckBmp(bad)) << c.what;
    }
    Bytes padded = good;
    // Five pixels pad to eight bytes, so bytes 5 to 7 are padding.
    padded[1078 + 5] = 1; // padding byte of the bottom row
    EXPECT_FALSE(CheckBmp(padded)) << "non-zero padding";
    Bytes longer = good;
    longer.push_back(0);
    EXPECT_FALSE(CheckBmp(longer)) << "stray byte";
}

} // namespace
} // namespace assetgen
