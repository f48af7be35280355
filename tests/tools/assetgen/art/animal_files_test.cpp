#include "data_files.h"
#include "tools/assetgen/art/animals/vital_zones.h"
#include "tools/assetgen/art/output/animal_file.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace art {
namespace {

using testing::LoadSprites;
using testing::OpaqueShare;

constexpr int kKey = 1;

// A pixel of the animal itself: neither clear nor its shadow on the ground.
bool Body(std::uint8_t v) {
    return v != kKey && v != kAnimalShadow;
}
const Species kAll[] = {Species::Bear, Species::Ram, Species::Elk, Species::Moose};

struct SetNeed {
    int set;
    int minFrames;
};
// Dying ends on a lying animal, walking and running are cycles.
const SetNeed kSets[] = {{0, 4}, {1, 1}, {2, 4}, {3, 4}, {4, 1}, {5, 1},
                         {6, 4}, {7, 4}, {8, 4}, {9, 4}, {10, 4}};

class AnimalFile : public ::testing::TestWithParam<Species> {
protected:
    void SetUp() override {
        std::string why;
        file = LoadSprites(SpriteFileOf(GetParam()), &why);
        ASSERT_TRUE(file) << why;
    }
    std::optional<assetgen::DecodedSpriteFile> file;
};

TEST_P(AnimalFile, HasEveryFrameSetWithFramesOfOneSizeAndUniqueIds) {
    EXPECT_EQ(file->keyIndex, kKey);
    std::set<int> ids;
    for (const auto& f : file->frames)
        EXPECT_TRUE(ids.insert(f.frameId).second) << "frameId " << f.frameId << " repeats";
    for (const SetNeed& need : kSets) {
        auto frames = file->set(need.set);
        ASSERT_GE(int(frames.size()), need.minFrames) << "set " << need.set;
        for (const auto* f : frames) {
            EXPECT_EQ(f->width, frames[0]->width) << "set " << need.set;
            EXPECT_EQ(f->height, frames[0]->height) << "set " << need.set;
            EXPECT_EQ(f->hotspot, (assetgen::Hotspot{0, 0})) << "set " << need.set;
        }
    }
}

TEST_P(AnimalFile, TheHeartAndLungsFillTheRectangleTheGameTests) {
    // The game tests a shot against the rectangle of the set it shows, for a
    // standing animal as for a walking one; every frame of the set has its
    // body there.
    for (const SetNeed& need : kSets) {
        auto zone = ZoneOfSet(GetParam(), need.set);
        if (need.set == 0) {
            EXPECT_FALSE(zone) << "a dying animal has no vital zone";
            continue;
        }
        ASSERT_TRUE(zone) << "set " << need.set;
        for (const auto* f : file->set(need.set)) {
            EXPECT_GT(f->width, zone->right) << "set " << need.set;
            EXPECT_GT(f->height, zone->bottom) << "set " << need.set;
            double share =
                OpaqueShare(f->image, kKey, zone->left, zone->top, zone->right, zone->bottom);
            EXPECT_GE(share, 0.6) << "set " << need.set << " frame " << f->record;
        }
    }
}

// Horizontal extent of the opaque pixels in rows [from, to).
std::pair<int, int> Extent(const assetgen::IndexedImage& img, int from, int to) {
    int lo = img.width, hi = -1;
    for (int y = std::max(0, from); y < std::min(img.height, to); ++y)
        for (int x = 0; x < img.width; ++x)
            if (Body(img.at(x, y))) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
    return {lo, hi};
}

int TopRow(const assetgen::IndexedImage& img) {
    for (int y = 0; y < img.height; ++y)
        if (Extent(img, y, y + 1).second >= 0)
            return y;
    return img.height;
}

bool Moving(int set) {
    return set == 0 || set == 2 || set == 3;
}

TEST_P(AnimalFile, FeetStandOnTheBottomRowAroundTheMiddle) {
    // The game puts the frame's bottom centre on the animal's ground point:
    // something touches the bottom row; standing and walking legs straddle
    // the middle, and a galloping or falling animal keeps its body over it.
    for (const SetNeed& need : kSets) {
        for (const auto* f : file->set(need.set)) {
            const auto& img = f->image;
            int top = TopRow(img);
            int legs = std::max(3, (img.height - top) / 8);
            EXPECT_GE(Extent(img, img.height - 1, img.height).second, 0)
                << "set " << need.set << " frame " << f->record;
            if (Moving(need.set)) {
                auto [left, right] = Extent(img, top, img.height);
                EXPECT_NEAR((left + right) / 2.0, img.width / 2.0, img.width / 5.0)
                    << "set " << need.set << " frame " << f->record;
                continue;
            }
            auto [lo, hi] = Extent(img, img.height - legs, img.height);
            int slack = std::max(3, img.width / 8);
            EXPECT_LE(lo, img.width / 2 + slack) << "set " << need.set << " frame " << f->record;
            EXPECT_GE(hi, img.width / 2 - slack) << "set " << need.set << " frame " << f->record;
        }
    }
}

// The runs of columns with opaque pixels in rows [from, to): where feet stand.
std::vector<std::pair<int, int>> Runs(const assetgen::IndexedImage& img, int from, int to) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < img.width; ++x) {
        bool any = false;
        for (int y = from; y < to && !any; ++y)
            any = Body(img.at(x, y));
        if (!any)
            continue;
        if (!runs.empty() && runs.back().second >= x - 2)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

TEST_P(AnimalFile, StandingAndWalkingFeetReachTheGroundLine) {
    // Seen from the side a standing animal has its fore and hind feet on
    // the ground, a walking one at least one of each; seen from the front or
    // behind, a foot on either side. None floats above the bottom row.
    struct Need {
        int set;
        double spread; // share of the animal's length between the outer feet
    };
    const Need needs[] = {{5, 0.4}, {6, 0.25}, {8, 0.1}, {10, 0.1}, {7, 0.0}, {9, 0.0}};
    for (const Need& need : needs)
        for (const auto* f : file->set(need.set)) {
            const auto& img = f->image;
            // The ground line: the bottom row, and a row or two above it
            // where the far feet stand a little higher in the picture.
            int band = std::max(3, (img.height - TopRow(img)) / 24);
            auto runs = Runs(img, img.height - band, img.height);
            auto [left, right] = Extent(img, 0, img.height);
            ASSERT_FALSE(runs.empty()) << "set " << need.set << " frame " << f->record;
            if (need.spread > 0) {
                EXPECT_GE(runs.size(), 2u) << "set " << need.set << " frame " << f->record;
                EXPECT_GE(runs.back().second - runs.front().first, need.spread * (right - left))
                    << "set " << need.set << " frame " << f->record;
            }
        }
}

TEST_P(AnimalFile, StandsOnItsShadowOnTheGround) {
    // Every frame has a flat shadow along its bottom rows, reaching a little
    // beyond the feet (or the lying body) on both sides, and none higher up.
    for (const auto& f : file->frames) {
        const auto& img = f.image;
        int top = TopRow(img);
        int highest = img.height;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.at(x, y) == kAnimalShadow)
                    highest = std::min(highest, y);
        ASSERT_LT(highest, img.height) << "set " << f.frameSet << " frame " << f.record;
        EXPECT_GE(highest, img.height - std::max(6, (img.height - top) / 5))
            << "set " << f.frameSet << " frame " << f.record;
        const int row = img.height - 1;
        int bodyLo = img.width, bodyHi = -1, shadowLo = img.width, shadowHi = -1;
        for (int x = 0; x < img.width; ++x) {
            if (Body(img.at(x, row))) {
                bodyLo = std::min(bodyLo, x);
                bodyHi = std::max(bodyHi, x);
            } else if (img.at(x, row) == kAnimalShadow) {
                shadowLo = std::min(shadowLo, x);
                shadowHi = std::max(shadowHi, x);
            }
        }
        if (bodyHi >= 0) {
            EXPECT_LT(shadowLo, bodyLo) << "set " << f.frameSet << " frame " << f.record;
            EXPECT_GT(shadowHi, bodyHi) << "set " << f.frameSet << " frame " << f.record;
        }
    }
}

TEST_P(AnimalFile, TheAnimalKeepsItsHeightThroughACycle) {
    // An animal that walks, runs, stands or rests bobs a few pixels; it does
    // not grow or shrink from one frame to the next, seen from any side.
    for (int set : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        int lo = 1 << 20, hi = 0;
        for (const auto* f : file->set(set)) {
            int top = TopRow(f->image);
            lo = std::min(lo, top);
            hi = std::max(hi, top);
        }
        EXPECT_LE(hi - lo, 4) << "set " << set;
    }
}

// Where the animal's highest parts are (antlers, horns, the raised head,
// the bear's shoulder hump), relative to the middle of its length: they
// stand over the front half, so this is positive when it faces right.
double Facing(const assetgen::IndexedImage& img) {
    int top = TopRow(img);
    auto [left, right] = Extent(img, top, img.height);
    int band = top + std::max(2, (img.height - top) * 12 / 100);
    double sum = 0;
    int n = 0;
    for (int y = top; y < band; ++y)
        for (int x = 0; x < img.width; ++x)
            if (Body(img.at(x, y))) {
                sum += x;
                ++n;
            }
    return n ? sum / n - (left + right) / 2.0 : 0;
}

// The animal's outline squeezed into a small grid over its bounding box.
std::vector<bool> Outline(const assetgen::IndexedImage& img, bool mirror) {
    constexpr int kW = 48, kH = 32;
    int top = TopRow(img);
    auto [left, right] = Extent(img, top, img.height);
    std::vector<bool> grid(kW * kH);
    for (int gy = 0; gy < kH; ++gy)
        for (int gx = 0; gx < kW; ++gx) {
            int x = left + (right - left) * (gx + 0.5) / kW;
            int y = top + (img.height - top) * (gy + 0.5) / kH;
            grid[gy * kW + (mirror ? kW - 1 - gx : gx)] = Body(img.at(x, y));
        }
    return grid;
}

double Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? double(both) / either : 0;
}

TEST_P(AnimalFile, UnmirroredSideAndThreeQuarterPicturesFaceRight) {
    // The standing side view faces right: its high parts (antlers, horns,
    // head, the bear's hump) stand over its front half...
    const auto& side = file->set(5)[0]->image;
    EXPECT_GT(Facing(side), 0);
    // ...and every other side or three-quarter picture matches that outline
    // better than its mirror image.
    auto reference = Outline(side, false), mirrored = Outline(side, true);
    for (int set : {1, 3, 5, 6, 8, 10}) {
        for (const auto* f : file->set(set)) {
            auto outline = Outline(f->image, false);
            EXPECT_GT(Overlap(outline, reference), Overlap(outline, mirrored))
                << "set " << set << " frame " << f->record;
        }
    }
}

TEST_P(AnimalFile, NothingIsCutOffAtTheFrameEdges) {
    // Antlers, horns, noses and tails stay inside the frame: its top row
    // and its side columns are clear of the animal.
    for (const auto& f : file->frames) {
        const auto& img = f.image;
        for (int x = 0; x < img.width; ++x)
            ASSERT_EQ(img.at(x, 0), kKey) << "set " << f.frameSet << " frame " << f.record;
        for (int y = 0; y < img.height; ++y) {
            ASSERT_EQ(img.at(0, y), kKey) << "set " << f.frameSet << " frame " << f.record;
            ASSERT_EQ(img.at(img.width - 1, y), kKey)
                << "set " << f.frameSet << " frame " << f.record;
        }
    }
}

TEST_P(AnimalFile, UsesOnlyColoursThatTheWeatherDarkens) {
    for (const auto& f : file->frames)
        for (std::uint8_t v : f.image.pixels)
            if (v != kKey) {
                ASSERT_GE(v, assetgen::pal::kFirstScene) << "frame " << f.record;
            }
}

// The tallest the animal stands in any frame of the set, in pixels.
int AnimalHeight(const assetgen::DecodedSpriteFile& file, int set) {
    int height = 0;
    for (const auto* f : file.set(set))
        for (int y = 0; y < f->height; ++y) {
            bool any = false;
            for (int x = 0; x < f->width && !any; ++x)
                any = Body(f->image.at(x, y));
            if (any) {
                height = std::max(height, f->height - y);
                break;
            }
        }
    return height;
}

TEST_P(AnimalFile, EveryViewShowsTheSameSizedAnimal) {
    int sideHeight = AnimalHeight(*file, 5);
    for (int set : {6, 7, 8, 9, 10}) {
        // Standing and walking pictures are drawn at one scale: the animal
        // keeps its height whichever way it turns.
        EXPECT_NEAR(AnimalHeight(*file, set), sideHeight, sideHeight * 0.25) << "set " << set;
    }
}

INSTANTIATE_TEST_SUITE_P(Species, AnimalFile, ::testing::ValuesIn(kAll),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

// How often each palette entry is used by the pictures of a set.
std::vector<double> Histogram(const assetgen::DecodedSpriteFile& file, int set) {
    std::vector<double> h(256, 0.0);
    double n = 0;
    for (const auto* f : file.set(set))
        for (std::uint8_t v : f->image.pixels)
            if (Body(v)) {
                h[v] += 1;
                n += 1;
            }
    for (double& x : h)
        x /= std::max(1.0, n);
    return h;
}

double Similarity(const std::vector<double>& a, const std::vector<double>& b) {
    double s = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        s += std::min(a[i], b[i]);
    return s;
}

TEST(AnimalFiles, EveryViewLooksMostLikeItsOwnSpecies) {
    // The colours of each set, compared with the side views of all four:
    // the closest must be the set's own species, whichever way it turns.
    std::vector<assetgen::DecodedSpriteFile> files;
    for (Species s : kAll) {
        std::string why;
        auto file = LoadSprites(SpriteFileOf(s), &why);
        ASSERT_TRUE(file) << why;
        files.push_back(std::move(*file));
    }
    std::vector<std::vector<double>> sides;
    for (const auto& f : files)
        sides.push_back(Histogram(f, 5));
    for (std::size_t i = 0; i < files.size(); ++i)
        for (int set : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}) {
            auto h = Histogram(files[i], set);
            std::size_t nearest = 0;
            for (std::size_t j = 1; j < sides.size(); ++j)
                if (Similarity(h, sides[j]) > Similarity(h, sides[nearest]))
                    nearest = j;
            EXPECT_EQ(nearest, i) << NameOf(kAll[i]) << " set " << set;
        }
}

} // namespace
} // namespace art
