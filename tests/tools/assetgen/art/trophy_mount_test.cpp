// The trophy mounts as the room's painter would set them: inside their
// bounds on a clear surround, edged with a drawn outline, the same each time.
#include "tools/assetgen/art/animals/trophy_mount.h"

#include <gtest/gtest.h>

namespace art {
namespace {

const Species kAll[] = {Species::Bear, Species::Elk, Species::Moose, Species::Ram};

bool Opaque(const assetgen::RgbaImage& m, int x, int y) {
    return x >= 0 && y >= 0 && x < m.width && y < m.height && m.at(x, y).a >= 128;
}

double Value(const assetgen::Rgba& p) {
    return 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
}

// How many steps of four-neighbours the pixel lies inside the outline (1:
// on it), up to `limit`.
int Inside(const assetgen::RgbaImage& m, int x, int y, int limit) {
    for (int r = 1; r <= limit; ++r)
        for (int j = -r; j <= r; ++j)
            for (int i = -r; i <= r; ++i)
                if (std::abs(i) + std::abs(j) <= r && !Opaque(m, x + i, y + j))
                    return r;
    return limit + 1;
}

TEST(TrophyMount, EveryMountFitsItsBoundsOnAClearSurround) {
    for (Species s : kAll) {
        auto m = RenderMount(s, 120, 110);
        EXPECT_LE(m.width, 120) << NameOf(s);
        EXPECT_LE(m.height, 110) << NameOf(s);
        // Cropped to the mount with a clear pixel round it.
        for (int x = 0; x < m.width; ++x) {
            EXPECT_FALSE(Opaque(m, x, 0)) << NameOf(s);
            EXPECT_FALSE(Opaque(m, x, m.height - 1)) << NameOf(s);
        }
        for (int y = 0; y < m.height; ++y) {
            EXPECT_FALSE(Opaque(m, 0, y)) << NameOf(s);
            EXPECT_FALSE(Opaque(m, m.width - 1, y)) << NameOf(s);
        }
    }
}

TEST(TrophyMount, EveryMountIsEdgedWithADarkerLine) {
    // The outline is drawn in a deeper shade of what it edges: the pixels
    // on it are much darker, on the whole, than those a few pixels inside.
    for (Species s : kAll) {
        auto m = RenderMount(s, 120, 110);
        double edge = 0, inner = 0;
        int edges = 0, inners = 0;
        for (int y = 0; y < m.height; ++y)
            for (int x = 0; x < m.width; ++x) {
                if (!Opaque(m, x, y))
                    continue;
                int depth = Inside(m, x, y, 5);
                if (depth == 1) {
                    edge += Value(m.at(x, y));
                    ++edges;
                } else if (depth == 5) {
                    inner += Value(m.at(x, y));
                    ++inners;
                }
            }
        ASSERT_GT(edges, 50) << NameOf(s);
        ASSERT_GT(inners, 50) << NameOf(s);
        EXPECT_LT(edge / edges, 0.65 * (inner / inners)) << NameOf(s);
    }
}

TEST(TrophyMount, AMountIsDrawnTheSameEachTime) {
    auto a = RenderMount(Species::Ram, 100, 90), b = RenderMount(Species::Ram, 100, 90);
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const auto &p = a.pixels[i], &q = b.pixels[i];
        ASSERT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a) << i;
    }
}

} // namespace
} // namespace art
