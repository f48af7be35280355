// The shot trace against small fixture sprites: which sprite a shot strikes,
// when it ends without a hit, and that the depth band a frame tests is held
// as a depth, whatever happens to the list meanwhile.

#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/sprite_map.h"
#include "tests/engine/graphics/fixtures.h"
#include "weapons/shot_trace.h"

#include <memory>
#include <vector>

namespace {

using fixtures::FixtureFrame;

enum Sets { solidSet = 1, holedSet = 2 };

// 4 x 4 frames: one opaque all over, one with a transparent middle column.
std::vector<FixtureFrame> Frames() {
    return {
        {1, solidSet, 0, 0, {"SSSS", "SSSS", "SSSS", "SSSS"}},
        {2, holedSet, 4, 0, {"H.HH", "H.HH", "H.HH", "H.HH"}},
    };
}

constexpr int kPanorama = 2560;

class ShotTraceTest : public fixtures::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        ASSERT_TRUE(map.LoadFromBytes(fixtures::SpriteFile(8, 4, Frames())));
        ASSERT_TRUE(surface.CreateFromSpriteMap(&graphics, &map));
    }

    // A sprite with its top-left corner at (x, y).
    GSprite* Add(int set, int x, int y, int depth, int kind) {
        auto s = std::make_unique<GScaledSprite>(x, y, depth, &surface, set, &map);
        GSprite* raw = s.get();
        list.Add(raw);
        owned.push_back(std::move(s));
        return raw;
    }

    // Runs frames until the shot ends; the number of frames it took, or -1.
    int RunToEnd(const TraceParams& params, TraceEvent* last = nullptr, int limit = 1000) {
        for (int frame = 1; frame <= limit; ++frame) {
            const TraceStep step = StepTrace(flight, params, &list, result, kPanorama);
            if (step.event != TraceEvent::Flying) {
                if (last != nullptr)
                    *last = step.event;
                return frame;
            }
        }
        return -1;
    }

    GSpriteMap map;
    GSurface surface;
    GSpriteList list;
    std::vector<std::unique_ptr<GSprite>> owned;
    ShotFlight flight;
    ShotResult result;
};

// Step 100, band 100 x distance: frame n tests depths up to 10000 n.
constexpr TraceParams kParams{100, 100, 1500, 0.0f};

TEST_F(ShotTraceTest, StrikesTheSpriteThatAnOpaquePixelOfLiesUnderTheProbe) {
    struct Case {
        const char* name;
        int nearSet; // the nearer sprite, in front of the farther one at the same place
        int probeX;
        int farDepth;
        int expectedSprite; // 0 the nearer, 1 the farther, -1 none
        int expectedFrame;
    };
    const Case cases[] = {
        // A transparent pixel inside the nearer one's rectangle lets the shot
        // through to the farther sprite, in a later band.
        {"through a hole to a farther band", holedSet, 101, 25000, 1, 3},
        {"an opaque pixel stops it in its band", holedSet, 100, 25000, 0, 1},
        // Both in the first band: the farther one struck replaces the nearer.
        {"same band, farther recorded", solidSet, 101, 9000, 1, 1},
        // Every sprite tested in the first band: the next frame ends the shot.
        {"beside both, nothing", solidSet, 140, 9000, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owned.clear();
        std::vector<GSprite*> sprites = {Add(c.nearSet, 100, 50, 5000, 2),
                                         Add(solidSet, 100, 50, c.farDepth, 0)};
        flight.Start(c.probeX, 51);
        result.Clear();
        TraceEvent event{};
        EXPECT_EQ(RunToEnd(kParams, &event), c.expectedFrame);
        if (c.expectedSprite < 0) {
            EXPECT_EQ(event, TraceEvent::ListEnded);
            EXPECT_FALSE(result.IsHit());
            continue;
        }
        GSprite* struck = sprites[c.expectedSprite];
        EXPECT_EQ(event, TraceEvent::Hit);
        EXPECT_EQ(result.sprite, struck);
        EXPECT_EQ(result.kind, struck->SpriteKind());
        EXPECT_EQ(result.distance, struck->Depth() / 100);
        EXPECT_EQ(result.x, c.probeX);
        EXPECT_EQ(result.y, 51);
        EXPECT_FALSE(flight.inFlight);
    }
    owned.clear();
}

TEST_F(ShotTraceTest, AShotThatFallsBelowEverySpriteEndsPastItsRange) {
    // The probe starts on the top row and falls a pixel per 100 units; the
    // sprite is 4 rows high and so deep that the shot reaches it only later.
    // A crown far behind keeps the list from running out within the range.
    GSprite* deep = Add(solidSet, 100, 50, 60000, 2);
    Add(solidSet, 900, 50, 1000000, 0);
    flight.Start(101, 50);
    TraceEvent event{};
    const TraceParams falling{100, 100, 1500, 1.0f};
    EXPECT_EQ(RunToEnd(falling, &event), 16); // 1600 > 1500 on the sixteenth frame
    EXPECT_EQ(event, TraceEvent::OutOfRange);
    EXPECT_EQ(result.kind, -1);
    EXPECT_EQ(result.sprite, nullptr);
    EXPECT_GT(flight.probe.top, deep->Top() + 3);
    EXPECT_FALSE(flight.inFlight);

    // Without the fall the same shot strikes it in its band (depth 60000: the
    // sixth frame).
    flight.Start(101, 50);
    EXPECT_EQ(RunToEnd(kParams, &event), 6);
    EXPECT_EQ(event, TraceEvent::Hit);
    owned.clear();
}

TEST_F(ShotTraceTest, TheBandIsHeldAsADepthWhileTheListChanges) {
    // The first frame tests up to depth 10000 and finds nothing; then an animal
    // that stood beside the line of fire walks into it and a new sprite comes
    // into the list in front of everything. The next frame tests only what
    // lies deeper: the animal it has already passed cannot be struck.
    GSprite* animal = Add(solidSet, 200, 50, 5000, 2);
    GSprite* tree = Add(solidSet, 100, 50, 15000, 0);
    flight.Start(101, 51);
    ASSERT_EQ(StepTrace(flight, kParams, &list, result, kPanorama).event, TraceEvent::Flying);
    animal->MoveTo(100, 50);
    Add(solidSet, 400, 50, 10, 2);
    const TraceStep second = StepTrace(flight, kParams, &list, result, kPanorama);
    EXPECT_EQ(second.event, TraceEvent::Hit);
    EXPECT_EQ(result.sprite, tree);
    owned.clear();
}

TEST_F(ShotTraceTest, ASpriteAcrossThePanoramaEdgeIsStruckOnBothSides) {
    // Its rectangle runs from 2558 to 2562; the panorama's first two columns
    // show its right half.
    Add(solidSet, 2558, 50, 5000, 2);
    for (int x : {2559, 1}) {
        SCOPED_TRACE(x);
        flight.Start(x, 51);
        result.Clear();
        EXPECT_EQ(StepTrace(flight, kParams, &list, result, kPanorama).event, TraceEvent::Hit);
        EXPECT_EQ(result.x, x);
    }
    flight.Start(2, 51);
    EXPECT_EQ(StepTrace(flight, kParams, &list, result, kPanorama).event, TraceEvent::Flying);
    owned.clear();
}

TEST_F(ShotTraceTest, AnEmptyListEndsTheShotUnlessTheWeaponMeetsTheGround) {
    flight.Start(10, 10);
    TraceStep step = StepTrace(flight, kParams, &list, result, kPanorama);
    EXPECT_EQ(step.event, TraceEvent::ListEnded);
    EXPECT_FALSE(flight.inFlight);
    EXPECT_EQ(result.kind, -1);

    flight.Start(10, 10);
    step = StepTrace(flight, kParams, &list, result, kPanorama, false);
    EXPECT_EQ(step.event, TraceEvent::Flying);
    EXPECT_FALSE(step.reachedLastSprite);
    EXPECT_TRUE(flight.inFlight);
    EXPECT_EQ(flight.travelled, 100);
}

TEST_F(ShotTraceTest, TheFrameThatTestsTheFarthestSpriteSaysSo) {
    Add(solidSet, 300, 50, 5000, 0);
    Add(solidSet, 300, 50, 25000, 0);
    flight.Start(10, 51);
    std::vector<bool> reached;
    for (int frame = 0; frame < 3; ++frame)
        reached.push_back(
            StepTrace(flight, kParams, &list, result, kPanorama, false).reachedLastSprite);
    EXPECT_EQ(reached, (std::vector<bool>{false, false, true}));
    owned.clear();
}

} // namespace
