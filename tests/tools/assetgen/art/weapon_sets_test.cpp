#include "tools/assetgen/art/weapon_sets.h"
#include "tools/assetgen/art/weapons/guns.h"

#include <cmath>
#include <gtest/gtest.h>

namespace art {
namespace {

const assetgen::DecodedSpriteFile& Weapons() {
    // Built on the first call and then shared. The lambda returns a value, so it can't use a fatal
    // assertion; after a failed decode it falls back to an empty file, and the tests that look for
    // frames fail in turn.
    static const assetgen::DecodedSpriteFile file = [] {
        assetgen::SpriteFileBuilder b(assetgen::pal::kBlack);
        AddWeaponSets(b);
        std::string why;
        auto decoded = assetgen::CheckSpriteFile(b.encode(), &why);
        EXPECT_TRUE(decoded) << why;
        return decoded.value_or(assetgen::DecodedSpriteFile{});
    }();
    return file;
}

// Inclusive limits on a set's frame count. Equal limits demand an exact number, while 99 leaves
// room for more animation frames.
struct Count {
    int set, min, max;
};

TEST(WeaponSets, EverySetHasTheFramesItsWeaponPlays) {
    const Count counts[] = {{39, 1, 1},  {41, 2, 2},  {44, 5, 5},   {46, 3, 99},
                            {49, 7, 99}, {50, 1, 1},  {51, 12, 99}, {52, 10, 10},
                            {54, 1, 1},  {55, 2, 99}, {57, 3, 3}};
    for (const Count& c : counts) {
        int n = int(Weapons().set(c.set).size());
        EXPECT_GE(n, c.min) << "set " << c.set;
        EXPECT_LE(n, c.max) << "set " << c.set;
    }
}

// Positions for one held weapon. The aim point is counted from the picture's top left corner, the
// sway limits are anchor positions on the screen, and second is an offset from the anchor.
struct Held {
    int set;
    assetgen::Hotspot aim;
    int readyY;                 // anchor y once the weapon is up
    int xMin, xMax, yMin, yMax; // the widest sway box
    assetgen::Hotspot second;   // where its smoke, arrow or rocket starts, from the anchor
};

const Held kHeld[] = {
    {41, {54, 295}, 438, 313, 327, 423, 446, {-2, -80}},
    {46, {68, 3}, 438, 317, 323, 431, 442, {17, -80}},
    {49, {33, 17}, 433, 318, 322, 424, 435, {10, -70}},
    {51, {69, 12}, 438, 317, 323, 431, 442, {0, -124}},
    {54, {51, 52}, 424, 318, 322, 420, 431, {0, -80}},
    {55, {101, 14}, 438, 317, 323, 431, 442, {2, -80}},
};

class HeldWeapon : public ::testing::TestWithParam<Held> {};

TEST_P(HeldWeapon, AimPointStaysInTheViewWhileItSways) {
    const Held& w = GetParam();
    auto frames = Weapons().set(w.set);
    ASSERT_FALSE(frames.empty());
    assetgen::Hotspot hot = frames[0]->hotspot;
    EXPECT_GT(frames[0]->width, w.aim.x);
    EXPECT_GT(frames[0]->height, w.aim.y);
    // The aim point moves one for one with the anchor, so the four corners of the sway box cover
    // the positions in between.
    for (int ax : {w.xMin, w.xMax})
        for (int ay : {w.yMin, w.yMax}) {
            // The hotspot is drawn at the anchor. With a hotspot of (56, 375), set 41 at anchor
            // (313, 446) has its aim point at 313 - 56 + 54 = 311 and 446 - 375 + 295 = 366,
            // inside the view.
            int x = ax - hot.x + w.aim.x, y = ay - hot.y + w.aim.y;
            EXPECT_GE(x, 0);
            EXPECT_LT(x, 640);
            EXPECT_GE(y, 0);
            EXPECT_LT(y, 407) << "set " << w.set << " anchor y " << ay;
        }
}

TEST_P(HeldWeapon, SmokeOrProjectileLeavesFromTheAimPoint) {
    const Held& w = GetParam();
    auto frames = Weapons().set(w.set);
    ASSERT_FALSE(frames.empty());
    assetgen::Hotspot hot = frames[0]->hotspot;
    // The hotspot plus the offset must land within 2 pixels of the aim point on each axis. For set
    // 41 that puts the hotspot near (56, 375), since 56 - 2 = 54 and 375 - 80 = 295.
    EXPECT_NEAR(hot.x + w.second.x, w.aim.x, 2) << "set " << w.set;
    EXPECT_NEAR(hot.y + w.second.y, w.aim.y, 2) << "set " << w.set;
    // Every frame of one weapon keeps the same hotspot, so the picture does
    // not jump while it animates.
    for (const auto* f : frames)
        EXPECT_EQ(f->hotspot, hot) << "set " << w.set;
}

// Names each run after its set, such as set41. GoogleTest needs these names to be unique, so a set
// may appear only once in kHeld.
INSTANTIATE_TEST_SUITE_P(Weapons, HeldWeapon, ::testing::ValuesIn(kHeld),
                         [](const auto& info) { return "set" + std::to_string(info.param.set); });

struct Lens {
    int set;
    weapons::Rect window;
};

class ScopeLens : public ::testing::TestWithParam<Lens> {};

TEST_P(ScopeLens, LensIsIndexTwoInsideTheWindowOnlyAndTheSurroundIsSeeThrough) {
    const Lens& lens = GetParam();
    for (const auto* f : Weapons().set(lens.set)) {
        const auto& img = f->image;
        int inside = 0, area = 0; // within the round lens inscribed in the window
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                bool inWindow = x >= lens.window.left && x < lens.window.right &&
                                y >= lens.window.top && y < lens.window.bottom;
                bool isLens = img.at(x, y) == assetgen::pal::kLens;
                if (weapons::InLens(lens.window, x, y)) {
                    ++area;
                    inside += isLens;
                }
                if (!inWindow) {
                    ASSERT_FALSE(isLens) << "lens colour outside the window at " << x << "," << y;
                }
            }
        // No pixel keeps the drawings' lens marker as paint: a bright
        // cyan ring round the lens would show in the game.
        const auto& pal = Weapons().palette;
        for (std::uint8_t v : img.pixels) {
            const auto& col = pal[v];
            ASSERT_FALSE(v != assetgen::pal::kLens && col.r < 90 && col.g > 190 && col.b > 190)
                << "marker colour left as paint in frame " << f->record;
        }
        // The reticle's lines take a little of the lens, the rest shows
        // the magnified scene.
        EXPECT_GT(double(inside) / area, 0.6) << "frame " << f->record;
        EXPECT_EQ(img.at(0, 0), assetgen::pal::kBlack);
        EXPECT_EQ(img.at(img.width - 1, 0), assetgen::pal::kBlack);
    }
}

INSTANTIATE_TEST_SUITE_P(Scopes, ScopeLens,
                         ::testing::Values(Lens{49, {18, 2, 49, 31}}, Lens{54, {9, 9, 92, 93}}));

TEST(WeaponSets, NoOtherPictureUsesTheLensColourOrTheSceneKey) {
    for (const auto& f : Weapons().frames) {
        // The two scope sets may use kLens, but kKey is refused in them as well. A new scope has
        // to be added here and to the ScopeLens values.
        bool scope = f.frameSet == 49 || f.frameSet == 54;
        for (std::uint8_t v : f.image.pixels) {
            ASSERT_NE(v, assetgen::pal::kKey) << "set " << f.frameSet;
            if (!scope) {
                ASSERT_NE(v, assetgen::pal::kLens) << "set " << f.frameSet;
            }
        }
    }
}

TEST(WeaponSets, TheBowSightPinSitsOnTheAimPoint) {
    // The hunter lays the sight's pin on the animal and the arrow goes to
    // the aim point: the pin's bright tip must be drawn there.
    auto frames = Weapons().set(41);
    ASSERT_FALSE(frames.empty());
    const auto& img = frames[0]->image;
    const auto& pal = Weapons().palette;
    // Starts far above the limit, so a picture with no glowing pixel fails.
    int nearest = 1 << 20;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const auto& c = pal[img.at(x, y)];
            // Accepts a bright green or a bright yellow. Distance is counted in steps along x and
            // y: a glowing pixel at (55, 293) is 1 + 2 = 3 away and just passes.
            bool glowing =
                (c.g > 190 && c.r < 120 && c.b < 120) || (c.r > 220 && c.g > 180 && c.b < 90);
            if (glowing)
                nearest = std::min(nearest, std::abs(x - 54) + std::abs(y - 295));
        }
    EXPECT_LE(nearest, 3);
}

TEST(WeaponSets, HeldWeaponsAndTheirFireStayBelowTheFramesTopEdge) {
    // A picture cut by its frame's top edge shows in the game as a flash
    // or a scope rim sliced off along a straight line. Only the bottom and
    // the sides, where the arms come in, may run to the edge.
    for (int set : {41, 46, 49, 51, 54, 55})
        for (const auto* f : Weapons().set(set))
            for (int x = 0; x < f->width; ++x)
                ASSERT_EQ(f->image.at(x, 0), assetgen::pal::kBlack)
                    << "set " << set << " frame " << f->record << " at x " << x;
}

TEST(WeaponSets, ShotgunPumpMovesAndTheRecoilFrameDiffers) {
    auto frames = Weapons().set(46);
    ASSERT_GE(frames.size(), 3u);
    // Compares neighbours only, so the last frame may repeat the first.
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_FALSE(frames[i]->image == frames[i - 1]->image) << "frame " << i;
}

struct FlashAt {
    int set;
    int frame;     // -1: the last frame
    bool atMuzzle; // the shot's flash at the muzzle, or the priming in the lock's pan
};

TEST(WeaponSets, TheShotFlashesAtTheMuzzleAndThePrimingInThePan) {
    // The fire of a frame: yellow-white pixels that the weapon's rest frame
    // does not have. For these guns the aim offset is the front sight, on
    // the muzzle; the kick may carry the muzzle a little way from it.
    const FlashAt cases[] = {
        {46, -1, true}, // the shotgun's recoil
        {51, 5, true},  // the muzzle loader's charge going off
        {51, 2, false}, // its flash in the pan
        {51, 7, false}, // the pan flashing on a misfire
    };
    const auto& pal = Weapons().palette;
    auto fire = [&](std::uint8_t v) {
        const auto& c = pal[v];
        return c.r > 240 && c.g > 200 && c.b < 235;
    };
    for (const FlashAt& k : cases) {
        auto frames = Weapons().set(k.set);
        ASSERT_GE(frames.size(), 5u);
        const auto& rest = frames[0]->image;
        const auto& img = frames[k.frame < 0 ? frames.size() - 1 : std::size_t(k.frame)]->image;
        const auto& aim = kHeld[k.set == 46 ? 1 : 3].aim;
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (fire(img.at(x, y)) && !fire(rest.at(x, y))) {
                    sx += x;
                    sy += y;
                    ++n;
                }
        ASSERT_GT(n, 10) << "set " << k.set << " frame " << k.frame << ": no flash";
        double d = std::hypot(sx / n - aim.x, sy / n - aim.y);
        if (k.atMuzzle)
            EXPECT_LT(d, 16) << "set " << k.set << " frame " << k.frame;
        else
            EXPECT_GT(d, 40) << "set " << k.set << " frame " << k.frame;
    }
}

} // namespace
} // namespace art
