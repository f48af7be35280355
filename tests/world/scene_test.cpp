// The scene: the projection between bearings and distances and the panorama,
// the per-area horizon and radius, and the scenery built around the hunter.

#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_info.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "ids/map_items.h"
#include "tests/engine/graphics/fixtures.h"
#include "world/geometry/angles.h"
#include "world/scene/scene.h"
#include "world_fixtures.h"

#include <cmath>

namespace {

using namespace worldtest;
constexpr double kRealPi = 3.14159265358979323846;

TEST(SceneProjection, MapToScreen) {
    GScene scene(nullptr, nullptr);
    scene.SetArea(1); // horizon 480, ground 780
    struct Case {
        double bearing, distance;
        int x, y;
        double scale;
    };
    const Case cases[] = {
        {0, 30, 2560, 780, 1},                // east: the panorama's left edge
        {world::kTwoPi, 30, 0, 780, 1},       // a whole turn: its right edge
        {2 * kRealPi, 30, 2560, 780, 1},      // past the angle code's two pi: east again
        {kRealPi / 2, 60, 1920, 630, 0.5},    // north
        {kRealPi, 10, 1280, 780, 1},          // nearer than 30: full scale on the ground
        {-kRealPi / 2, 1000, 640, 489, 0.03}, // south, far
        {3 * kRealPi, 300, 1280, 510, 0.1},   // more than a turn
        {-5 * kRealPi / 2, 30, 640, 780, 1},
    };
    for (const Case& c : cases) {
        const auto p = scene.MapToScreen(c.bearing, c.distance);
        EXPECT_EQ(p.x, c.x) << c.bearing;
        EXPECT_EQ(p.y, c.y) << c.bearing;
        EXPECT_NEAR(p.scale, c.scale, 1e-12) << c.bearing;
    }
    // Values that are not numbers never reach a picture as such.
    const auto odd = scene.MapToScreen(std::nan(""), std::nan(""));
    EXPECT_EQ(odd.x, 2560);
    EXPECT_EQ(odd.scale, 1);
    EXPECT_EQ(scene.MapToScreen(INFINITY, 0).scale, 1);
}

TEST(SceneProjection, ScreenToMapFromTheHunter) {
    FakeHost host;
    plat::Random random;
    GHunter hunter(&host, nullptr);
    hunter.position = {5000, 5000};
    GHuntingMap map(&host, &hunter, random);
    GScene scene(nullptr, &map);
    scene.SetArea(1);
    struct Case {
        int x, y;
        GPoint point;
        double scale;
        int depth;
    };
    const Case cases[] = {
        {0, 780, {5030, 5000}, 1, 15000},        // the ground line: 30 units
        {1920, 480, {5000, 6000}, 0.03, 500000}, // on the horizon: 1000
        {1280, 100, {4000, 5000}, 0.03, 500000}, // above it: 1000
        {640, 481, {5000, -4000}, 30 / 9000.0, 4500000},
        {1920, 630, {5000, 5060}, 0.5, 30000},
        {1280, 1080, {4985, 5000}, 1, 7500}, // below the ground line: nearer than 30
    };
    for (const Case& c : cases) {
        const auto m = scene.ScreenToMap(c.x, c.y);
        EXPECT_NEAR(m.point.x, c.point.x, 1e-4) << c.x << "," << c.y;
        EXPECT_NEAR(m.point.y, c.point.y, 1e-4) << c.x << "," << c.y;
        EXPECT_NEAR(m.scale, c.scale, 1e-12) << c.x << "," << c.y;
        EXPECT_EQ(m.depthKey, c.depth) << c.x << "," << c.y;
    }
}

TEST(SceneProjection, SetAreaChoosesHorizonAndRadius) {
    struct Case {
        int area, horizon;
        double radius;
    };
    const Case cases[] = {{1, 480, 300}, {2, 460, 200}, {3, 530, 200}, {4, 440, 150},
                          {5, 500, 300}, {0, 500, 300}, {6, 500, 300}, {-2, 500, 300}};
    GScene scene(nullptr, nullptr);
    EXPECT_EQ(scene.horizonY, 400);
    EXPECT_EQ(scene.sceneryRadius, 300);
    for (const Case& c : cases) {
        scene.SetArea(c.area);
        EXPECT_EQ(scene.horizonY, c.horizon) << c.area;
        EXPECT_EQ(scene.sceneryRadius, c.radius) << c.area;
        EXPECT_EQ(scene.groundY, 780);
    }
}

TEST(SceneProjection, FrameSetsOfTheSceneryTypes) {
    const int main[] = {14, 15, 16, 17, 18, 0, 1, 2, 4, 5, 5, 12, 12};
    for (int t = 0; t <= 12; ++t)
        EXPECT_EQ(GScene::MainFrameSet(t), main[t]) << t;
    for (int t : {-1, 13, 49, 50})
        EXPECT_EQ(GScene::MainFrameSet(t), -1) << t;
    for (int t = 0; t <= 4; ++t)
        EXPECT_EQ(GScene::SecondFrameSet(t), 7 + t);
    EXPECT_EQ(GScene::SecondFrameSet(5), -1);
}

// Frames of the small scene file: ids are 100 + frame set.
std::vector<fixtures::FixtureFrame> SceneFrames() {
    auto block = [](int id, int set, int x, int w, int h, char c) {
        return fixtures::FixtureFrame{id, set, x, 0,
                                      std::vector<std::string>(h, std::string(w, c))};
    };
    return {block(114, 14, 0, 10, 40, 'T'), block(107, 7, 10, 12, 8, 'S'),
            block(100, 0, 22, 8, 4, 'R'), block(106, 6, 30, 6, 6, 'B'),
            block(103, 3, 36, 20, 10, 'F')};
}

class SceneBuild : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_TRUE(graphics.Initialize(nullptr, 640, 480, 8));
        ASSERT_TRUE(sprites.LoadFromBytes(fixtures::SpriteFile(64, 40, SceneFrames())));
        sprites.SetKeyIndex(fixtures::kKey);
        ASSERT_TRUE(frames.CreateFromSpriteMap(&graphics, &sprites));
        ASSERT_TRUE(panorama.Create(&graphics, 2560, 800));
        panorama.Fill(nullptr, 'g');
        const plat::Rect view{0, 0, 640, 407};
        viewport.Attach(&panorama, graphics.Back(), &view, 1600, 188);
        viewport.SetWrap(true, false);
        info.backgroundSprites = &list;
        info.fullViewport = &viewport;
        ASSERT_TRUE(graphics.SetInfo(&info));
        scene.SetArea(1);
    }
    void TearDown() override {
        list.DeleteAll();
        WorldTest::TearDown();
    }
    void Load(const std::vector<world::MapRecord>& records) {
        WriteMap(records);
        ASSERT_EQ(map.Load(), 1);
    }
    void Build() { scene.BuildScenery(&info, &sprites, &frames, &panorama); }
    // The sprites of the list showing a frame set, in list (depth) order.
    std::vector<GScaledSprite*> OfSet(int set) {
        std::vector<GScaledSprite*> out;
        for (GSprite* s : list.Sprites())
            if (s->CurrentFrame() && s->CurrentFrame()->frameId == 100 + set)
                out.push_back(static_cast<GScaledSprite*>(s));
        return out;
    }
    char Panorama(int x, int y) { return static_cast<char>(panorama.Raw()->PixelAt(x, y)); }

    GGraphics graphics;
    GSpriteMap sprites;
    GSurface frames;
    GSurface panorama;
    GViewport viewport{&graphics};
    GSpriteList list;
    GGraphicsInfo info;
    GScene scene{&list, &map};
};

struct Expected {
    int left, top, depth;
    double scale;
};

void ExpectSprite(const GScaledSprite* s, const Expected& e) {
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Left(), e.left) << "depth " << e.depth;
    EXPECT_EQ(s->Top(), e.top) << "depth " << e.depth;
    EXPECT_EQ(s->Depth(), e.depth);
    EXPECT_NEAR(s->Scale(), e.scale, 1e-12) << "depth " << e.depth;
    EXPECT_EQ(s->SpriteKind(), 0);
}

TEST_F(SceneBuild, TreesAndOtherSceneryNearFarAndBeyondTheRadius) {
    Load({Point(0, 5010, 5000),    // 10 east: drawn as if at 20, full scale, sorted by 10
          Point(0, 4940, 5080),    // 100 north-west
          Point(5, 5000, 4800),    // a rock 200 south
          Point(50, 5100, 4900),   // a type above 49: the rock's picture
          Point(0, 5299, 5000),    // 299: inside the radius
          Point(0, 5300, 5000),    // 300: not built
          Point(35, 5000, 5001)}); // features are no scenery
    Build();
    EXPECT_EQ(scene.viewpoint, GPoint(5000, 5000));
    const auto trunks = OfSet(14);
    const auto seconds = OfSet(7);
    const auto rocks = OfSet(0);
    ASSERT_EQ(trunks.size(), 3u);
    ASSERT_EQ(seconds.size(), 3u);
    ASSERT_EQ(rocks.size(), 2u);
    EXPECT_EQ(list.Count(), 8u);
    // In depth order: the near tree first.
    ExpectSprite(trunks[0], {2555, 740, 5000, 1});
    ExpectSprite(trunks[1], {1656, 558, 50000, 0.3});
    ExpectSprite(trunks[2], {2559, 506, 149500, 30 / 299.0});
    ExpectSprite(seconds[0], {2555, 782, 50000, 1});
    ExpectSprite(seconds[1], {1656, 570, 500000, 0.3});
    ExpectSprite(seconds[2], {2559, 510, 1495000, 30 / 299.0});
    ExpectSprite(rocks[0], {319, 542, 70710, 30 / std::sqrt(20000.0)});
    ExpectSprite(rocks[1], {639, 524, 100000, 0.15});
    EXPECT_EQ(list.Sprites().front(), trunks[0]);

    // Drawn into the panorama, wrapping across its seam.
    EXPECT_EQ(Panorama(2556, 760), 'T');
    EXPECT_EQ(Panorama(2, 760), 'T');
    EXPECT_EQ(Panorama(2555 + 11, 785), 'S'); // the second picture, wrapped too
    EXPECT_EQ(Panorama(1300, 700), 'g');

    // A second build starts from an empty list.
    Build();
    EXPECT_EQ(list.Count(), 8u);
}

TEST_F(SceneBuild, TheAreasRadiusDecides) {
    Load({Point(0, 5149, 5000), Point(0, 5151, 5000)});
    scene.SetArea(4);
    Build();
    EXPECT_EQ(OfSet(14).size(), 1u);
    scene.SetArea(2);
    Build();
    EXPECT_EQ(OfSet(14).size(), 2u);
}

TEST_F(SceneBuild, BaitIsDrawnBesideEveryTreeWithinFiveUnits) {
    struct Case {
        GPoint bait;
        GPoint hunter;
        std::size_t baits;
    };
    const Case cases[] = {
        {{5090, 5004}, {5000, 5000}, 2}, // within 5 of both trees
        {{5090, 5006}, {5000, 5000}, 1}, // within 5 of the second only
        {{5084, 5004}, {5000, 5000}, 0}, // more than 5 from each
        {{5090, 5004}, {5000, 4900}, 0}, // the hunter is not at the bait
    };
    for (const Case& c : cases) {
        Load({Point(0, 5090, 5000), Point(0, 5090, 5008), Point(5, 5090, 5004)});
        map.AddMapItem(c.bait, map_item::BearBait);
        hunter.position = c.hunter;
        Build();
        const auto baits = OfSet(6);
        ASSERT_EQ(baits.size(), c.baits) << c.bait.y;
        if (c.baits == 2) {
            // Beside the tree 90 east, drawn at three quarters of its scale,
            // its top a third of its height above the ground point.
            const auto p = scene.MapToScreen(0, 90);
            ExpectSprite(baits[0],
                         {p.x + static_cast<int>((6 * p.scale + 1) * -0.5),
                          p.y - static_cast<int>(6 * p.scale * 0.33 + 0.5), 44100, p.scale * 0.75});
            EXPECT_EQ(baits[1]->Depth(), static_cast<int>(std::hypot(90.0, 8.0) * 490));
        }
    }
}

TEST_F(SceneBuild, TheTreeStandForegroundSitsAtTheBottomOfTheView) {
    Load({Point(0, 5050, 5000)});
    Build();
    EXPECT_EQ(scene.StandSprite(), nullptr);
    map.AddMapItem({5020, 5000}, map_item::TreeStand);
    Build();
    GScaledSprite* stand = scene.StandSprite();
    ASSERT_NE(stand, nullptr);
    ExpectSprite(stand, {1600 + (640 - 20) / 2, 188 + 407 - 10, -1, 1});
    EXPECT_EQ(list.Sprites().front(), stand);
    EXPECT_EQ(Panorama(1911, 590), 'F');
    // The list owns it: emptying the list leaves the scene no stale pointer.
    list.DeleteAll();
    EXPECT_EQ(scene.StandSprite(), nullptr);
}

TEST_F(SceneBuild, NothingIsBuiltWithoutTheSceneSprites) {
    Load({Point(0, 5050, 5000)});
    Build();
    ASSERT_EQ(list.Count(), 2u);
    scene.BuildScenery(&info, nullptr, &frames, &panorama);
    EXPECT_EQ(list.Count(), 0u);
    scene.BuildScenery(&info, &sprites, nullptr, &panorama);
    EXPECT_EQ(list.Count(), 0u);
}

} // namespace
