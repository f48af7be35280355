/*
 * Checks that palette entries become opaque ARGB values and that indexed pixels are converted
 * through that table without touching the row padding.
 */
#include "plat/pixel_conversion.h"

#include <gtest/gtest.h>
#include <vector>

namespace plat {
namespace {

TEST(PixelConversion, EveryPixelGoesThroughThePaletteRowByRow) {
    PaletteEntry palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i ^ 0x55),
                      static_cast<std::uint8_t>(255 - i), 0x77};
    std::uint32_t lookup[256];
    PaletteToArgb(palette, lookup);
    EXPECT_EQ(lookup[0], 0xFF0055FFu); // flags never leak into alpha
    // For index 0xAB red is AB, green is AB ^ 55 = FE and blue is FF - AB = 54, under a fixed
    // alpha of FF.
    EXPECT_EQ(lookup[0xAB], 0xFFABFE54u);

    // Odd width and padded pitches on both sides.
    const int width = 7, height = 3, pitch = 9, outPitch = 40;
    // The filler differs from every index written below, so reading padding as pixels would give a
    // wrong colour.
    std::vector<std::uint8_t> page(pitch * height, 0xEE);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            page[y * pitch + x] = static_cast<std::uint8_t>(y * 16 + x);
    // The output pitch is in bytes: 40 bytes make 10 pixels a row, 7 converted and 3 padding.
    std::vector<std::uint32_t> out(outPitch / 4 * height, 0x12345678u);
    ConvertIndexedToArgb(page.data(), pitch, width, height, lookup, out.data(), outPitch);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            EXPECT_EQ(out[y * 10 + x], lookup[y * 16 + x]) << x << "," << y;
        for (int x = width; x < 10; ++x)
            EXPECT_EQ(out[y * 10 + x], 0x12345678u); // padding untouched
    }
}

} // namespace
} // namespace plat
