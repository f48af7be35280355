// The shade a scenery picture stands in: it must ground the thing on both
// sides of its foot, reach in front of it, fade out raggedly rather than end
// in a hard oval or a line, and never run off the picture's sides.
#include "tools/assetgen/art/scenery/ground_shadow.h"

#include <gtest/gtest.h>

namespace art {
namespace {

bool Opaque(const assetgen::RgbaImage& img, int x, int y) {
    return img.at(x, y).a >= assetgen::kOpaqueAlpha;
}

// A block standing on the bottom of a clear picture, as a trimmed sprite
// does: one clear column each side.
assetgen::RgbaImage Block(int w, int h, int blockW) {
    assetgen::RgbaImage img(w, h);
    for (int y = h / 2; y < h; ++y)
        for (int x = (w - blockW) / 2; x < (w + blockW) / 2; ++x)
            img.at(x, y) = {200, 10, 10, 255};
    return img;
}

struct Case {
    int width, height, block;
};

class GroundShadow : public ::testing::TestWithParam<Case> {};

TEST_P(GroundShadow, GroundsTheFootOnBothSidesAndFadesOut) {
    const Case c = GetParam();
    AreaStyle style = StyleOfArea(1);
    const assetgen::RgbaImage in = Block(c.width, c.height, c.block);
    const assetgen::RgbaImage out = WithGroundShadow(in, style);
    // It reaches in front of the foot, and the picture still stands on its
    // bottom centre.
    ASSERT_GT(out.height, in.height);
    bool centre = false;
    for (int x = out.width / 3; x < out.width - out.width / 3; ++x)
        centre |= Opaque(out, x, out.height - 1);
    EXPECT_TRUE(centre);
    // The picture grew evenly on both sides, so its middle stays the foot.
    EXPECT_EQ((out.width - in.width) % 2, 0);
    const int pad = (out.width - in.width) / 2;
    // Shade beside the foot on the left and on the right: most of the four
    // columns next to it on the foot row and the row under it, in the
    // ground's shadow colours (nothing of the block's red leaks into it).
    const int footRow = in.height - 1;
    const int blockL = pad + (c.width - c.block) / 2, blockR = pad + (c.width + c.block) / 2 - 1;
    for (int dir : {-1, 1}) {
        int shade = 0;
        for (int k = 1; k <= 4; ++k)
            for (int y : {footRow, footRow + 1}) {
                int x = dir < 0 ? blockL - k : blockR + k;
                if (Opaque(out, x, y)) {
                    ++shade;
                    EXPECT_LT(out.at(x, y).r, 120);
                }
            }
        EXPECT_GE(shade, 6) << (dir < 0 ? "left" : "right");
    }
    // The rim of a wide shade breaks up: along the row under the foot, going
    // out from the block on either side, it turns to clear and back before
    // it ends.
    for (int dir : {-1, 1}) {
        if (c.block < 100)
            break;
        int x = dir < 0 ? blockL - 1 : blockR + 1, changes = 0;
        bool was = true;
        for (; x > 0 && x < out.width - 1; x += dir) {
            bool now = Opaque(out, x, footRow + 1);
            changes += now != was;
            was = now;
        }
        EXPECT_GE(changes, 3) << (dir < 0 ? "left" : "right");
    }
    // The sides and the top stay clear.
    for (int y = 0; y < out.height; ++y) {
        EXPECT_FALSE(Opaque(out, 0, y)) << y;
        EXPECT_FALSE(Opaque(out, out.width - 1, y)) << y;
    }
}

// The game lets shots through the shade by its colours, so every pixel of
// the shade must be one of the area's two shadow colours exactly, on every
// ground, and the thing itself keeps its own colours.
TEST_P(GroundShadow, KeepsToTheAreasTwoShadowColours) {
    const Case c = GetParam();
    for (int area = 1; area <= 4; ++area) {
        const AreaStyle style = StyleOfArea(area);
        const assetgen::RgbaImage in = Block(c.width, c.height, c.block);
        const assetgen::RgbaImage out = WithGroundShadow(in, style);
        const int pad = (out.width - in.width) / 2;
        auto is = [](const assetgen::Rgba& p, assetgen::Colour k) {
            return p.r == k.r && p.g == k.g && p.b == k.b && p.a == 255;
        };
        int shade = 0;
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                const assetgen::Rgba p = out.at(x, y);
                const bool wasDrawn =
                    y < in.height && x >= pad && x < pad + in.width && Opaque(in, x - pad, y);
                if (wasDrawn) {
                    EXPECT_EQ(p, in.at(x - pad, y)) << area << " at " << x << "," << y;
                } else if (p.a != 0) {
                    ++shade;
                    EXPECT_TRUE(is(p, style.shadow) || is(p, style.shadowDeep))
                        << area << " at " << x << "," << y;
                }
            }
        EXPECT_GT(shade, 0) << area;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GroundShadow,
                         ::testing::Values(Case{40, 20, 30}, Case{170, 112, 150},
                                           Case{362, 84, 340}));

TEST(GroundShadow, APictureWithNothingAtItsFootIsLeftAlone) {
    assetgen::RgbaImage img(30, 30);
    img.at(15, 3) = {10, 10, 10, 255}; // floating, nothing on the ground
    const assetgen::RgbaImage out = WithGroundShadow(img, StyleOfArea(2));
    EXPECT_EQ(out.width, img.width);
    EXPECT_EQ(out.height, img.height);
}

} // namespace
} // namespace art
