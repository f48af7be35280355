/*
 * Checks how true-colour images are turned into indices of the master palette, and checks that
 * palette itself. The Quantise tests build small synthetic images, run them through Quantise with
 * picture or sprite options, and judge the returned indices against MasterPalette(). The Palette
 * test reads the table directly for fixed colours, brightness order and clashes with reserved
 * entries. The tests share nothing but that palette, so their order does not matter.
 */
#include "tools/assetgen/core/quantise.h"

#include <gtest/gtest.h>
#include <set>

namespace assetgen {
namespace {

Rgba Of(Colour c, std::uint8_t a = 255) {
    return {c.r, c.g, c.b, a};
}

TEST(Quantise, ExactPaletteColoursMapToThemselves) {
    const Palette& p = MasterPalette();
    RgbaImage img(256, 1);
    for (int i = 0; i < 256; ++i)
        img.at(i, 0) = Of(p[i]);
    IndexedImage out = Quantise(img, PictureColours());
    for (int i = 0; i < 256; ++i) {
        // The key and lens entries are exempt: nothing is asserted about where their colours land.
        if (i == pal::kKey || i == pal::kLens)
            continue;
        EXPECT_EQ(p[out.at(i, 0)], p[i]) << i; // equal colours may share an index
    }
}

TEST(Quantise, SpriteFramesNeverUseTheReservedEntries) {
    const Palette& p = MasterPalette();
    RgbaImage img(64, 64);
    // Red and green climb in steps of 4 to 252, while x * y wraps in the cast: 63 * 63 = 3969
    // becomes 129. The left half is fully opaque; the right half has alpha 127 above and 128
    // below, so adjacent values meet the kOpaqueAlpha test.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            img.at(x, y) = Rgba{std::uint8_t(x * 4), std::uint8_t(y * 4), std::uint8_t(x * y),
                                std::uint8_t(x < 32 ? 255 : (y < 32 ? 127 : 128))};
    // Three opaque pixels carry the exact colours of entries 0 to 2, so the nearest match is a
    // forbidden index and a higher one must still come back.
    img.at(0, 0) = Of(p[0]);
    img.at(1, 0) = Of(p[1]);
    img.at(2, 0) = Of(p[2]);
    for (int key : {0, 1}) {
        for (bool dither : {false, true}) {
            QuantiseOptions o = SpriteColours(key).withDither(dither);
            IndexedImage out = Quantise(img, o);
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    int v = out.at(x, y);
                    if (img.at(x, y).a < kOpaqueAlpha)
                        EXPECT_EQ(v, key) << "transparent pixels take the key, never dithered";
                    else
                        EXPECT_TRUE(v > 2 && v != key) << x << "," << y << " -> " << v;
                }
        }
    }
}

TEST(Quantise, DitheringMixesNeighbouringEntriesOfAFlatColour) {
    const Palette& p = MasterPalette();
    // Halfway between two sky entries.
    Colour a = p[ramp::kSky.first + 4], b = p[ramp::kSky.first + 5];
    // Integer halves round down, so channels 100 and 105 give 102. With one flat colour, a second
    // index in the output can only come from dithering.
    Colour mid{std::uint8_t((a.r + b.r) / 2), std::uint8_t((a.g + b.g) / 2),
               std::uint8_t((a.b + b.b) / 2)};
    RgbaImage img(16, 16, Of(mid));
    std::set<int> plain, dithered;
    for (auto v : Quantise(img, PictureColours()).pixels)
        plain.insert(v);
    for (auto v : Quantise(img, PictureColours().withDither(true, 12)).pixels)
        dithered.insert(v);
    EXPECT_EQ(plain.size(), 1u);
    EXPECT_GE(dithered.size(), 2u);
}

TEST(Palette, ReservedEntriesHoldTheirColours) {
    const Palette& p = MasterPalette();
    EXPECT_EQ(p[pal::kBlack], (Colour{0, 0, 0}));
    EXPECT_EQ(p[pal::kRed], (Colour{255, 0, 0}));
    EXPECT_EQ(p[pal::kWhite], (Colour{255, 255, 255}));
    // The bevel reads as a bevel: highlight > face > shadow > dark shadow.
    auto lum = [&](int i) { return p[i].r * 3 + p[i].g * 4 + p[i].b * 2; };
    // lum is a weighted sum left undivided (white gives 9 * 255 = 2295), which is enough because
    // values are only compared with each other.
    EXPECT_GT(lum(pal::kBevelHighlight), lum(pal::kBevelFace));
    EXPECT_GT(lum(pal::kBevelFace), lum(pal::kBevelShadow));
    EXPECT_GT(lum(pal::kBevelShadow), lum(pal::kBevelDarkShadow));
    // No scene colour duplicates a reserved one, so nothing quantises to them by accident.
    for (int i = pal::kFirstScene; i < 256; ++i)
        for (int r : {pal::kBlack, pal::kKey, pal::kLens})
            EXPECT_NE(p[i], p[r]) << i;
    for (Ramp r : {ramp::kSky, ramp::kRock, ramp::kGrass, ramp::kBark, ramp::kNeedles,
                   ramp::kFurWarm, ramp::kFurDark, ramp::kSnow})
        for (int i = r.first + 1; i < r.first + r.count; ++i)
            EXPECT_GT(lum(i), lum(i - 1)) << "ramps run dark to light at " << i;
}

} // namespace
} // namespace assetgen
