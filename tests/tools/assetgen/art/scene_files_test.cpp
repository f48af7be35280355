#include "data_files.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace art {
namespace {

using testing::LoadSprites;

// Palette index of see-through pixels. The pixel helpers compare against this constant and not
// against the file's own keyIndex, which is why the first area test requires the two to be equal.
constexpr int kKey = 1;

// Pixels of the bottom row that are opaque, within the middle third.
bool StandsOnBottomCentre(const assetgen::IndexedImage& img) {
    // For a width of 100 this scans columns 33 to 66. One opaque pixel is enough.
    for (int x = img.width / 3; x < img.width - img.width / 3; ++x)
        if (img.at(x, img.height - 1) != kKey)
            return true;
    return false;
}

// Divides by the opaque pixels only, so the empty margin round a picture does not dilute the
// result. A pixel is white when all three channels exceed 215; a picture with no opaque pixel
// gives 0.
double WhiteShare(const assetgen::DecodedSpriteFile& file, const assetgen::IndexedImage& img) {
    int white = 0, opaque = 0;
    for (std::uint8_t v : img.pixels) {
        if (v == kKey)
            continue;
        ++opaque;
        const auto& c = file.palette[v];
        white += c.r > 215 && c.g > 215 && c.b > 215;
    }
    return opaque ? double(white) / opaque : 0;
}

class AreaScene : public ::testing::TestWithParam<int> {
protected:
    // The file name follows from the area number, so area 3 loads scene03.spf. If loading fails,
    // the assertion ends the run before the test body uses file.
    void SetUp() override {
        std::string why;
        file = LoadSprites("scene0" + std::to_string(GetParam()) + ".spf", &why);
        ASSERT_TRUE(file) << why;
    }
    std::optional<assetgen::DecodedSpriteFile> file;
};

TEST_P(AreaScene, HasEverySetTheSceneryAsksFor) {
    EXPECT_EQ(file->keyIndex, kKey);
    // Set 13 is not in the list, so a file without it still passes.
    for (int set : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18}) {
        auto frames = file->set(set);
        ASSERT_FALSE(frames.empty()) << "set " << set;
        // Scaled pictures must fit the scratch surface.
        EXPECT_LE(frames[0]->width, 800) << "set " << set;
        EXPECT_LE(frames[0]->height, 1000) << "set " << set;
        EXPECT_EQ(frames[0]->hotspot, (assetgen::Hotspot{0, 0})) << "set " << set;
    }
}

TEST_P(AreaScene, SceneryStandsOnTheBottomCentreOfItsFrame) {
    for (int set : {0, 1, 2, 4, 5, 12, 14, 15, 16, 17, 18}) {
        EXPECT_TRUE(StandsOnBottomCentre(file->set(set)[0]->image)) << "set " << set;
    }
}

TEST_P(AreaScene, NothingIsCutOffAtTheFrameEdges) {
    // Boughs, crowns and rocks end inside their frames: the top row and the
    // side columns are clear. (The stand's rail runs across the whole view.)
    for (int set : {0, 1, 2, 4, 5, 6, 12, 14, 15, 16, 17, 18}) {
        const auto& img = file->set(set)[0]->image;
        for (int x = 0; x < img.width; ++x)
            ASSERT_EQ(img.at(x, 0), kKey) << "set " << set << " column " << x;
        for (int y = 0; y < img.height; ++y) {
            ASSERT_EQ(img.at(0, y), kKey) << "set " << set << " row " << y;
            ASSERT_EQ(img.at(img.width - 1, y), kKey) << "set " << set << " row " << y;
        }
    }
}

// Sets 7 to 11 hold the bases and 14 to 18 the trees in the same order, so set 9 must be as wide
// as set 16. Adding a tree type means extending both ranges together.
TEST_P(AreaScene, TreeBasesAreAsWideAsTheirTrees) {
    // The base is placed at the tree's left edge, so equal widths centre it.
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(file->set(7 + type)[0]->width, file->set(14 + type)[0]->width) << type;
}

TEST_P(AreaScene, TreesAreTallEnoughToFillTheViewClose) {
    for (int set : {14, 15, 16, 17, 18}) {
        int h = file->set(set)[0]->height;
        // Area 4 has a lower limit, 250 pixels against 450 elsewhere.
        EXPECT_GE(h, GetParam() == 4 ? 250 : 450) << "set " << set;
    }
}

TEST_P(AreaScene, UsesOnlyColoursThatTheWeatherDarkens) {
    // Goes through the file's whole frame list, so frames beyond the first of a set are covered
    // too. Key pixels are exempt.
    for (const auto& f : file->frames)
        for (std::uint8_t v : f.image.pixels)
            if (v != kKey) {
                ASSERT_GE(v, assetgen::pal::kFirstScene) << "frame " << f.record;
            }
}

TEST_P(AreaScene, OnlyTheAlpineAreaIsSnowCovered) {
    // A sum of three shares, not their mean: 0.01, 0.005 and 0.003 make 0.018, just under the
    // limit for the areas without snow.
    double snow = 0;
    for (int set : {0, 14, 16})
        snow += WhiteShare(*file, file->set(set)[0]->image);
    if (GetParam() == 4) {
        EXPECT_GT(snow, 0.05);
        // Snow lies on everything up there, the stand's rail and the bait too.
        for (int set : {0, 2, 3, 5, 6, 14, 16})
            EXPECT_GT(WhiteShare(*file, file->set(set)[0]->image), 0.01) << "set " << set;
    } else {
        EXPECT_LT(snow, 0.02);
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaScene, ::testing::Values(1, 2, 3, 4));

TEST(AreaScenes, EachAreaHasItsOwnTrees) {
    std::vector<assetgen::IndexedImage> spruces;
    for (int area = 1; area <= 4; ++area) {
        std::string why;
        auto file = LoadSprites("scene0" + std::to_string(area) + ".spf", &why);
        ASSERT_TRUE(file) << why;
        spruces.push_back(file->set(14)[0]->image);
    }
    // Starting j at i + 1 compares each pair once, six pairs for four areas. Only the first frame
    // of set 14 is compared, and a single differing pixel is enough.
    for (std::size_t i = 0; i < spruces.size(); ++i)
        for (std::size_t j = i + 1; j < spruces.size(); ++j)
            EXPECT_FALSE(spruces[i] == spruces[j]) << "areas " << i + 1 << " and " << j + 1;
}

// A frame set of scene05 and the pixel in its first frame where the bullseye is expected.
struct Target {
    int set;
    int x, y;
};

class RangeTarget : public ::testing::TestWithParam<Target> {};

// Width of the bullseye disc through (x, y) along its row: the run of ink
// and red pixels, which stands out against the pale paper round it.
int DiscWidth(const assetgen::DecodedSpriteFile& file, const assetgen::IndexedImage& img, int x,
              int y) {
    // The index test keeps see-through pixels out whatever colour the palette gives the key. A red
    // of (200, 30, 30) sums to 260 and counts; a paper tone of (230, 220, 190) sums to 640 and
    // does not.
    auto inDisc = [&](int px) {
        const auto& c = file.palette[img.at(px, y)];
        return img.at(px, y) != kKey && c.r + c.g + c.b < 400 && c.g < 110;
    };
    // A start outside the disc gives 0, which fails the lower limit of 26, so a misplaced bullseye
    // is reported as well as one of the wrong size.
    if (!inDisc(x))
        return 0;
    // Both ends are inclusive: a run from 168 to 197 is 197 - 168 + 1 = 30 pixels wide.
    int l = x, r = x;
    while (l > 0 && inDisc(l - 1))
        --l;
    while (r + 1 < img.width && inDisc(r + 1))
        ++r;
    return r - l + 1;
}

TEST_P(RangeTarget, BullseyeIsWhereTheRangeScoresAndAboutThirtyPixelsAcross) {
    std::string why;
    auto file = LoadSprites("scene05.spf", &why);
    ASSERT_TRUE(file) << why;
    auto frames = file->set(GetParam().set);
    ASSERT_FALSE(frames.empty());
    const auto& img = frames[0]->image;
    int width = DiscWidth(*file, img, GetParam().x, GetParam().y);
    EXPECT_GE(width, 26);
    EXPECT_LE(width, 34);
}

INSTANTIATE_TEST_SUITE_P(Targets, RangeTarget,
                         ::testing::Values(Target{20, 182, 122}, Target{19, 210, 157},
                                           Target{18, 194, 166}));

// The range draws each target at its farthest at a fraction of its size by
// picking one frame pixel in every `step` (set 20 at 300 units, set 19 at
// 200 and set 18 at 150). Along the row and the column through the
// bullseye, the pale and dark bands must come out the same wherever the
// picking starts: a band thinner than the step would show in one place and
// vanish in the next, and the rings would break up into dots.
struct FarTarget {
    int set, x, y;
    double step;  // frame pixels per drawn pixel at the farthest distance
    int ringsOut; // radius of the outermost band
};

class FarRangeTarget : public ::testing::TestWithParam<FarTarget> {};

TEST_P(FarRangeTarget, RingsKeepEveryBandWhenDrawnSmall) {
    std::string why;
    auto file = LoadSprites("scene05.spf", &why);
    ASSERT_TRUE(file) << why;
    const FarTarget t = GetParam();
    const auto& img = file->set(t.set)[0]->image;
    auto pale = [&](int x, int y) {
        const auto& c = file->palette[img.at(x, y)];
        return c.r + c.g + c.b > 450;
    };
    for (bool across : {true, false}) {
        std::vector<std::vector<bool>> seen;
        for (double phase = 0; phase < t.step; phase += 0.5) {
            std::vector<bool> bands;
            for (double d = -t.ringsOut + phase; d <= t.ringsOut; d += t.step) {
                int x = across ? t.x + int(std::floor(d)) : t.x, y = across ? t.y : t.y + int(d);
                bool p = pale(x, y);
                if (bands.empty() || bands.back() != p)
                    bands.push_back(p);
            }
            seen.push_back(bands);
        }
        for (const auto& bands : seen) {
            EXPECT_EQ(bands, seen[0]) << "set " << t.set << (across ? " across" : " down");
            // At least the disc and a pale ring each side of it.
            EXPECT_GE(bands.size(), 5u) << "set " << t.set;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FarRangeTarget,
                         ::testing::Values(FarTarget{20, 182, 122, 20.2, 104},
                                           FarTarget{19, 210, 157, 13.4, 43},
                                           FarTarget{18, 194, 166, 10.1, 37}));

TEST(RangeScene, HasTheHoleAndTheArrowWithItsImpactPoint) {
    std::string why;
    auto file = LoadSprites("scene05.spf", &why);
    ASSERT_TRUE(file) << why;
    ASSERT_FALSE(file->set(12).empty());
    auto arrows = file->set(0);
    ASSERT_GE(arrows.size(), 2u);
    const auto& arrow = arrows[1]->image;
    // These sizes make the read of pixel (6, 19) below valid.
    ASSERT_GE(arrow.width, 7);
    ASSERT_GE(arrow.height, 20);
    EXPECT_NE(arrow.at(6, 19), kKey);
}

} // namespace
} // namespace art
