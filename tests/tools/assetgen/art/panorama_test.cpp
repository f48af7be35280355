/*
 * Tests the panorama bitmaps BG01 to BG05 and the Skyline function. A fixture loads one area's
 * bitmap for each run, and its tests measure size, the join of the two edges, sky, ground and
 * palette indices. HorizonOf supplies the row that separates sky from land, also for the test that
 * compares the areas' colour histograms. The skyline test reads no bitmap and builds its terrain
 * from a formula.
 */
#include "data_files.h"
#include "tools/assetgen/art/panorama/panorama.h"
#include "tools/assetgen/art/panorama/relief.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace art {
namespace {

using testing::LoadBmp;

// Averages over the rows the summed absolute differences of the three channels, rounded down:
// columns that differ by (2, 1, 0) in each row give 3. The image needs at least one row.
int ColumnDifference(const assetgen::DecodedBmp& bmp, int a, int b) {
    long sum = 0;
    for (int y = 0; y < bmp.image.height; ++y) {
        const auto& p = bmp.palette[bmp.image.at(a, y)];
        const auto& q = bmp.palette[bmp.image.at(b, y)];
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
    return int(sum / bmp.image.height);
}

// Share of row y drawn in the colours of the clear sky at the top edge.
double SkyShare(const assetgen::DecodedBmp& bmp, int y) {
    // Holds palette indices, not colours, so a pixel counts as sky only if its index also occurs
    // in the top eight rows.
    std::set<std::uint8_t> sky;
    for (int row = 0; row < 8; ++row)
        for (int x = 0; x < bmp.image.width; ++x)
            sky.insert(bmp.image.at(x, row));
    int n = 0;
    for (int x = 0; x < bmp.image.width; ++x)
        n += sky.count(bmp.image.at(x, y)) > 0;
    return double(n) / bmp.image.width;
}

bool Bluish(assetgen::Colour c) {
    return c.b > c.r + 25 && c.b >= c.g;
}

class Panorama : public ::testing::TestWithParam<int> {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can dereference bmp.
    void SetUp() override {
        std::string why;
        bmp = LoadBmp("Images/BG0" + std::to_string(GetParam()) + ".bmp", &why);
        ASSERT_TRUE(bmp) << why;
    }
    std::optional<assetgen::DecodedBmp> bmp;
};

TEST_P(Panorama, IsTheWrappingWidthAndTallEnoughForTheViews) {
    EXPECT_EQ(bmp->image.width, 2560);
    EXPECT_EQ(bmp->image.height, 800);
}

TEST_P(Panorama, EdgesJoinLikeAnyTwoNeighbouringColumns) {
    std::vector<int> inner;
    for (int x = 100; x < 2500; x += 97)
        inner.push_back(ColumnDifference(*bmp, x, x + 1));
    std::sort(inner.begin(), inner.end());
    // The 25 samples at x = 100, 197 and so on to 2428 give index 18, the upper quartile. The wrap
    // from column 2559 to 0 may exceed that by 4.
    int typical = inner[inner.size() * 3 / 4];
    EXPECT_LE(ColumnDifference(*bmp, 2559, 0), typical + 4);
}

TEST_P(Panorama, SkyAboveTheHorizonReachesTheTopAndGroundReachesTheBottom) {
    int horizon = HorizonOf(GetParam());
    int blue = 0;
    for (int x = 0; x < bmp->image.width; ++x)
        blue += Bluish(bmp->palette[bmp->image.at(x, 0)]);
    EXPECT_GT(blue, bmp->image.width * 9 / 10); // sky up to the top edge
    EXPECT_GT(SkyShare(*bmp, 24), 0.5);         // lightning is drawn up here
    EXPECT_LT(SkyShare(*bmp, horizon + 8), 0.05);
    EXPECT_LT(SkyShare(*bmp, 790), 0.05);
}

TEST_P(Panorama, UsesOnlyColoursThatTheWeatherDarkens) {
    for (std::uint8_t v : bmp->image.pixels)
        ASSERT_GE(v, assetgen::pal::kFirstScene);
}

INSTANTIATE_TEST_SUITE_P(Areas, Panorama, ::testing::Values(1, 2, 3, 4, 5));

// How often each colour is used in the land round the horizon.
std::vector<double> LandColours(const assetgen::DecodedBmp& bmp, int horizon) {
    // Counts divided by the pixels of the 140 rows, so the shares add up to 1.
    std::vector<double> h(256, 0.0);
    double n = 0;
    for (int y = horizon - 60; y < horizon + 80; ++y)
        for (int x = 0; x < bmp.image.width; ++x) {
            h[bmp.image.at(x, y)] += 1;
            n += 1;
        }
    for (double& v : h)
        v /= n;
    return h;
}

TEST(Panoramas, EveryAreaHasALookOfItsOwn) {
    // Valley, foothills, timber, high country and range differ in their
    // ranges and ground: no two share most of their colours there.
    std::vector<std::vector<double>> looks;
    for (int area = 1; area <= 5; ++area) {
        std::string why;
        auto bmp = LoadBmp("Images/BG0" + std::to_string(area) + ".bmp", &why);
        ASSERT_TRUE(bmp) << why;
        looks.push_back(LandColours(*bmp, HorizonOf(area)));
    }
    for (std::size_t a = 0; a < looks.size(); ++a)
        for (std::size_t b = a + 1; b < looks.size(); ++b) {
            // Overlap of two histograms, from 0 to 1: a colour with share 0.3 in one area and 0.5
            // in the other adds 0.3.
            double shared = 0;
            for (int i = 0; i < 256; ++i)
                shared += std::min(looks[a][i], looks[b][i]);
            EXPECT_LT(shared, 0.6) << "areas " << a + 1 << " and " << b + 1;
        }
}

TEST(Skyline, HighGroundShowsInItsCompassDirection) {
    // A single mountain 5000 units from the vantage, in each direction in
    // turn: the skyline must peak at that direction's panorama column.
    struct Case {
        double dx, dy;
        int column;
    };
    const Case cases[] = {{1, 0, 0}, {0, -1, 640}, {-1, 0, 1280}, {0, 1, 1920}};
    for (const Case& c : cases) {
        Relief r;
        // For {1, 0} the summit is at (9000, 5000) and must show at column 0; each further quarter
        // turn adds 640 columns.
        double mx = 5000 + c.dx * 4000, my = 5000 + c.dy * 4000;
        r.height = [mx, my](double x, double y) {
            return std::exp(-(std::pow(x - mx, 2) + std::pow(y - my, 2)) / (2 * 600.0 * 600.0));
        };
        r.vantageX[1] = 5000;
        r.vantageY[1] = 5000;
        std::vector<double> sky = Skyline(r, 1, 1000, 9000, 2000);
        int peak = int(std::max_element(sky.begin(), sky.end()) - sky.begin());
        // Columns wrap, so the shorter way round counts: a peak at 2557 for column 0 gives
        // min(2557, 3) = 3 and passes.
        int off = std::abs(peak - c.column);
        EXPECT_LE(std::min(off, 2560 - off), 8) << "direction " << c.dx << "," << c.dy;
    }
}

} // namespace
} // namespace art
