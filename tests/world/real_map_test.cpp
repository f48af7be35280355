// The generated Colorado.map read by the hunting map: the figures the
// generator reports for it, a walk of the hunter across it, and the scene
// built at several places with the real scene files and panoramas. Each scene
// is written as a picture of the hunting view (real_map_previews/ under the
// test's temporary folder) for a person to look at.

#include "engine/graphics/bmp_writer.h"
#include "engine/graphics/dib.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_info.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "tests/world/generated_data.h"
#include "tools/assetgen/map/map_rules.h"
#include "world/scene/scene.h"
#include "world_fixtures.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace worldtest;

// Checks the generated map and scene data against the game code that reads them. SetUp aims the
// map at the generated file and has the generator's checker decode the same bytes into records, so
// the tests can hold two independent readings side by side. Each test calls Load itself. The scene
// tests then place the hunter, derive the area from the terrain under him, and let GScene fill the
// sprite list of a HuntingView made for that area, which also draws the preview picture.
class RealMap : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // With KVRN_DATA_DIR unset the folder is empty, so this becomes a bare file name looked up
        // in the working directory. When it is absent the skip leaves SetUp and the test body does
        // not run.
        const auto file = GeneratedDataDir() / "Colorado.map";
        if (!std::filesystem::exists(file))
            GTEST_SKIP() << "no generated data at " << GeneratedDataDir();
        map.SetMapFile("Colorado.map", GeneratedDataDir());
        bytes = ReadAll(file);
        std::string why;
        auto checked = assetgen::CheckMapFile(bytes, &why);
        // A fatal failure in SetUp also keeps the test body from running, so the tests can rely on
        // records being filled.
        ASSERT_TRUE(checked) << why;
        records = *checked;
    }
    std::vector<std::uint8_t> bytes;
    std::vector<assetgen::MapRecord> records;
};

TEST_F(RealMap, LoadsWithTheFiguresTheGeneratorReports) {
    const assetgen::MapSummary s = assetgen::Summarise(records);
    std::size_t lowGroundRects = 0, otherFeatures = 0;
    for (const auto& r : records) {
        lowGroundRects += r.type == 46;
        // These are the types that land in the last branch of the count below. A feature of some
        // unlisted type, say 18, would land there too and break the equality.
        otherFeatures += r.type == 29 || (r.type >= 31 && r.type <= 45);
    }
    ASSERT_EQ(map.Load(), 1);
    EXPECT_FALSE(map.alteredMap);
    EXPECT_EQ(map.Scenery().size(), static_cast<std::size_t>(s.trees + s.otherScenery));
    // The map keeps low ground rectangles among its areas, while the summary's terrain count needs
    // them added.
    EXPECT_EQ(map.Areas().size(), s.terrainRects + lowGroundRects);
    const GHabitatShares shares = map.HabitatShares();
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(shares.share[i], s.share[i], 1e-9) << "terrain " << 46 + i;
    // Load also hands the shares on to the wildlife.
    EXPECT_NEAR(wildlife.shares.share[0], s.share[0], 1e-9);

    std::array<int, 4> kept{};
    int ranges = 0, others = 0;
    for (const auto& f : map.Features()) {
        const int t = f->type;
        if (t == 13 || t == 14)
            ++kept[0];
        else if (t == 17)
            ++kept[1];
        else if (t >= 21 && t <= 24)
            ++kept[2];
        else if (t >= 25 && t <= 27)
            ++kept[3];
        else if (t == 30)
            ++ranges;
        else
            ++others;
    }
    EXPECT_EQ(ranges, s.targetRanges);
    EXPECT_EQ(static_cast<std::size_t>(others), otherFeatures);
    for (int i = 0; i < 4; ++i) {
        // Between an eighth and a half of a species' spots may be kept: 80 spots allow 10 to 40.
        // Multiplying instead of dividing avoids rounding. No spots means none kept, and a single
        // spot could not meet both bounds.
        EXPECT_GE(kept[i] * 8, s.spots[i]) << "species " << i;
        EXPECT_LE(kept[i] * 2, s.spots[i]) << "species " << i;
    }

    // Every terrain answer agrees with the generator's own.
    for (int x = 0; x <= 10000; x += 250)
        for (int y = 0; y <= 10000; y += 250)
            ASSERT_EQ(map.TerrainAt({double(x), double(y)}), assetgen::BandAt(records, x, y))
                << x << "," << y;
}

// The hunting view as the hunt prepares it: the area's panorama, the scene
// file's sprites, the viewport at (1600, 188) over 640 x 407 of the back page.
struct HuntingView {
    // The steps are chained, so the first failure skips the later loads and leaves ok false;
    // callers must check it before building a scene.
    explicit HuntingView(int area) {
        const auto dir = GeneratedDataDir();
        char name[32];
        std::snprintf(name, sizeof name, "scene0%d.spf", area);
        ok =
            graphics.Initialize(nullptr, 640, 480, 8) && sprites.LoadFromBytes(ReadAll(dir / name));
        sprites.SetKeyIndex(1);
        std::snprintf(name, sizeof name, "BG0%d.bmp", area);
        ok = ok && frames.CreateFromSpriteMap(&graphics, &sprites) &&
             picture.ReadFromBytes(ReadAll(dir / "Images" / name)) &&
             panorama.Create(&graphics, picture.Width(), picture.Height()) &&
             picture.CopyToSurface(&panorama, 0, 0) > 0;
        const plat::Rect view{0, 0, 640, 407};
        viewport.Attach(&panorama, graphics.Back(), &view, 1600, 188);
        viewport.SetWrap(true, false);
        // info points at members of this same object, so a HuntingView must stay where it was made
        // and not be copied.
        info.backgroundSprites = &list;
        info.fullViewport = &viewport;
        ok = ok && graphics.SetInfo(&info);
    }
    // Runs before the members are destroyed, so the sprites go while the surfaces and graphics
    // still exist.
    ~HuntingView() { list.DeleteAll(); }
    // The view scrolled so that its centre is at panorama x.
    void Show(int centreX) {
        // Scroll takes a distance, not a position. From a scroll of 1600, centre 640 wants the
        // left edge at 320, so it moves by -1280.
        viewport.Scroll(centreX - 320 - viewport.ScrollX(), 0);
        viewport.Redraw();
    }
    void Write(const std::filesystem::path& file) {
        GColour colours[256];
        // The back page holds only palette indices; the colours come from the panorama's bitmap.
        picture.GetColours(0, 256, colours);
        std::array<plat::PaletteEntry, 256> palette{};
        for (int i = 0; i < 256; ++i)
            palette[i] = {colours[i].red, colours[i].green, colours[i].blue, 0};
        const GSurface& back = *graphics.Back();
        const auto out = EncodeBmp8(back.Raw()->Pixels(), back.Pitch(), 640, 407, palette);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(out.data()),
                   static_cast<std::streamsize>(out.size()));
    }
    bool ok = false;
    // Declared ahead of the surfaces and viewport that use it, so it is destroyed after them.
    GGraphics graphics;
    GSpriteMap sprites;
    GSurface frames;
    GDIB picture;
    GSurface panorama;
    GViewport viewport{&graphics};
    GSpriteList list;
    GGraphicsInfo info;
};

TEST_F(RealMap, TheHunterWalksAcrossAndTheSceneIsBuiltAtEachStop) {
    ASSERT_EQ(map.Load(), 1);
    // Two levels above the test's own folder, so emptying that folder for a new run leaves the
    // previews.
    const auto out = dir.parent_path().parent_path() / "real_map_previews";
    std::filesystem::create_directories(out);
    struct Stop {
        GPoint at;
        int viewCentre; // panorama x the preview looks at
    };
    // From the start across the valley and up the slopes.
    const Stop stops[] = {{{5000, 5000}, 1920},
                          {{3200, 4200}, 1920},
                          {{2600, 2400}, 640},
                          {{6500, 7600}, 1280},
                          {{8200, 8600}, 2400}};
    int index = 0;
    for (const Stop& stop : stops) {
        hunter.WalkTo(stop.at);
        int frames = 0;
        // The cap turns a hunter who never arrives into a failed assertion instead of an endless
        // loop.
        while (!hunter.AtDestination() && frames < 5000) {
            Frame(27, 1);
            ++frames;
        }
        ASSERT_EQ(hunter.position, stop.at) << "walk " << index;
        Frame(27, 0);

        const int terrain = map.TerrainAt(hunter.position);
        // Terrain 46 to 49 gives area 1 to 4, so terrain 48 loads scene03.spf and BG03.bmp.
        const int area = terrain - 45;
        HuntingView view(area);
        ASSERT_TRUE(view.ok) << "area " << area;
        // Declared after view, so the scene is destroyed before the list it points at.
        GScene scene(&view.list, &map);
        scene.SetArea(area);
        scene.BuildScenery(&view.info, &view.sprites, &view.frames, &view.panorama);

        std::size_t nearby = 0;
        for (const auto& s : map.Scenery())
            nearby += Distance(s->centre, hunter.position) < scene.sceneryRadius;
        std::size_t sprites = 0;
        for (GSprite* s : view.list.Sprites()) {
            ++sprites;
            plat::Rect r{};
            s->GetRect(&r);
            EXPECT_GE(r.left, 0);
            EXPECT_LE(r.left, 2560);
            EXPECT_LT(r.top, 800);
            EXPECT_GT(r.bottom, 0);
        }
        // At least, not exactly: the list may hold sprites other than the scenery in range.
        EXPECT_GE(sprites, nearby) << "stop " << index;
        // Trees stand on the ground below the horizon, nearer ones lower.
        view.Show(stop.viewCentre);
        const auto name =
            "scene-" + std::to_string(index) + "-area" + std::to_string(area) + ".bmp";
        view.Write(out / name);
        std::cout << "preview " << (out / name).string() << ": area " << area << ", " << nearby
                  << " items within " << scene.sceneryRadius << ", " << sprites << " sprites\n";
        ++index;
    }
}

} // namespace

namespace {

TEST_F(RealMap, AHuntFromATreeStandAtBaitShowsTheStandAndTheBait) {
    ASSERT_EQ(map.Load(), 1);
    hunter.teleportSwitch = true;
    hunter.WalkTo({2600, 2400});
    Frame(27, 1);
    Frame(27, 1);
    ASSERT_EQ(hunter.position, GPoint(2600, 2400));
    // Bait beside the nearest tree, and the stand where the hunter stands.
    const GMapItem* tree = map.NearestCover(hunter.position);
    ASSERT_NE(tree, nullptr);
    // Bait goes 2 units from this tree, so a distant tree would put it out of the hunter's reach.
    ASSERT_LT(Distance(tree->centre, hunter.position), 90);
    map.AddMapItem(tree->centre.Plus({2, 0}), 31);
    map.AddMapItem(hunter.position, 32);
    ASSERT_EQ(hunter.AtBait(), 1);
    ASSERT_EQ(hunter.InTreeStand(), 1);

    const int area = map.TerrainAt(hunter.position) - 45;
    HuntingView view(area);
    ASSERT_TRUE(view.ok);
    GScene scene(&view.list, &map);
    scene.SetArea(area);
    scene.BuildScenery(&view.info, &view.sprites, &view.frames, &view.panorama);
    ASSERT_NE(scene.StandSprite(), nullptr);
    // Sprites carry only a frame id, so the ids of the bait's frame set are gathered first and
    // matched against each sprite's current frame. Sprites without a frame are passed over.
    std::set<int> baitFrames;
    for (const auto& c : view.sprites.Components())
        if (c->FrameSet() == GScene::kBaitFrameSet)
            baitFrames.insert(c->FrameId());
    int baits = 0;
    for (GSprite* s : view.list.Sprites())
        baits += s->CurrentFrame() && baitFrames.count(s->CurrentFrame()->frameId);
    EXPECT_GE(baits, 1);
    plat::Rect stand{};
    scene.StandSprite()->GetRect(&stand);
    EXPECT_EQ(stand.bottom, 188 + 407);
    // Centred on panorama x 1920, the middle of the view. An odd width puts the spare pixel on the
    // right: width 101 spans 1870 to 1971, a sum of 3841.
    EXPECT_EQ(stand.left + stand.right, 2 * (1600 + 320) + (stand.Width() % 2));

    const auto out = dir.parent_path().parent_path() / "real_map_previews";
    std::filesystem::create_directories(out);
    view.Show(1920);
    view.Write(out / "scene-stand-at-bait.bmp");
}

} // namespace
