// What the generator writes, the game reads back to the same pixels: sprite
// files through GSpriteMap and its surface, pictures through GImage, the
// compiled-in bitmaps through the resource table.
#include "engine/data/data.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "plat/resources.h"
#include "tests/tools/assetgen/data/generated_data.h"
#include "tools/assetgen/core/bmp.h"
#include "tools/assetgen/core/sprite_file.h"
#include "tools/assetgen/resources/program_resources.h"

#include <gtest/gtest.h>
#include <set>

namespace assetgen {
namespace {

// Each test gets its own initialised GGraphics, which the sprite surface needs when it is created.
// If Initialize fails, the fatal check in SetUp keeps the test body from running.
class GameReaders : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(graphics.Initialize(nullptr, 640, 480, 8)); }
    GGraphics graphics;
};

// Decodes the same bytes twice, with the generator's strict reader and with the game's GSpriteMap,
// and compares the two set by set. The surface has to be created from the map before GetPixel can
// read from it.
TEST_F(GameReaders, SpriteFilesGiveTheGameTheFramesWeWrote) {
    for (const char* name : {"control.spf", "Overhead.spf"}) {
        Bytes bytes = testing::ReadGenerated(name);
        auto ours = CheckSpriteFile(bytes);
        ASSERT_TRUE(ours) << name;
        GSpriteMap map;
        ASSERT_TRUE(map.LoadFromBytes(bytes)) << name;
        EXPECT_EQ(map.KeyIndex(), ours->keyIndex);
        GSurface surface;
        ASSERT_TRUE(surface.CreateFromSpriteMap(&graphics, &map)) << name;
        std::set<int> sets, seenIds;
        for (const auto& f : ours->frames)
            sets.insert(f.frameSet);
        for (int set : sets) {
            std::list<std::unique_ptr<GFrame>> frames;
            ASSERT_TRUE(map.GetFrames(set, frames)) << name << " set " << set;
            auto want = ours->set(set);
            // Fatal, because the iterator below advances in step with the wanted frames and would
            // run past the end of a shorter list.
            ASSERT_EQ(frames.size(), want.size()) << name << " set " << set;
            auto it = frames.begin();
            for (const DecodedFrame* f : want) {
                const GFrame& g = **it++;
                EXPECT_EQ(g.frameId, f->frameId);
                // Right and bottom are exclusive: a 3 by 5 frame at (10, 20) has the rectangle
                // {10, 20, 13, 25}.
                EXPECT_EQ(g.rect, (plat::Rect{f->x, f->y, f->x + f->width, f->y + f->height}));
                EXPECT_EQ(g.hotX, f->hotspot.x);
                EXPECT_EQ(g.hotY, f->hotspot.y);
                if (!seenIds.insert(f->frameId).second)
                    continue; // GetPixel finds the first frame with an id
                // Four samples per frame, in the frame's own coordinates: two opposite corners,
                // the middle and a point on the top row. In a 1 by 1 frame they all fall on (0,
                // 0).
                for (auto [x, y] : {std::pair{0, 0},
                                    {f->width - 1, f->height - 1},
                                    {f->width / 2, f->height / 2},
                                    {f->width / 3, 0}})
                    ASSERT_EQ(map.GetPixel(f->frameId, x, y, &surface), f->image.at(x, y))
                        << name << " " << f->name << " at " << x << "," << y;
            }
        }
    }
}

// Sizes are compared first because the pixel loop takes its bounds from our copy and uses them to
// address the game's image. A failed ASSERT leaves only this helper, so the caller goes on to the
// next picture.
void ExpectSame(GImage& image, const DecodedBmp& ours, const std::string& what) {
    ASSERT_EQ(image.Width(), ours.image.width) << what;
    ASSERT_EQ(image.Height(), ours.image.height) << what;
    GColour colours[256];
    ASSERT_EQ(image.GetColours(0, 256, colours), 256) << what;
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ((Colour{colours[i].red, colours[i].green, colours[i].blue}), ours.palette[i])
            << what << " entry " << i;
    // Samples every seventh row and fifth column, which for 640 by 480 makes 69 * 128 = 8832
    // pixels. The steps keep the test quick while still reaching all parts of the picture.
    for (int y = 0; y < ours.image.height; y += 7)
        for (int x = 0; x < ours.image.width; x += 5)
            ASSERT_EQ(*image.PixelAddress(x, y), ours.image.at(x, y))
                << what << " " << x << "," << y;
}

TEST_F(GameReaders, PicturesAndProgramBitmapsLoadAsWritten) {
    for (const char* name : {"Images/splash.bmp", "Images/smmap.bmp"}) {
        auto ours = CheckBmp(testing::ReadGenerated(name));
        ASSERT_TRUE(ours) << name;
        GData file;
        ASSERT_TRUE(file.Open((testing::DataDirectory() / name).string())) << name;
        GImage image;
        ASSERT_TRUE(image.LoadFromFile(file)) << name;
        ExpectSame(image, *ours, name);
    }
    // LoadResource is given only an id and looks it up in the registered table, so earlier
    // registrations are dropped first and the game's table is put in their place.
    plat::ClearResources();
    plat::RegisterResources(KvrnResources());
    for (const auto& e : KvrnResources()) {
        if (e.kind != plat::ResourceKind::Bitmap)
            continue;
        auto ours = CheckBitmapResource({e.bytes, e.size});
        ASSERT_TRUE(ours) << e.id;
        GImage image;
        ASSERT_TRUE(image.LoadResource(e.id)) << e.id;
        ExpectSame(image, *ours, "bitmap " + std::to_string(e.id));
    }
    // The registered table outlives the fixture, so it is emptied for whatever test runs next.
    plat::ClearResources();
}

} // namespace
} // namespace assetgen
