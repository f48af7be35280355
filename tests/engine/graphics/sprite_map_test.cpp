/*
 * Checks loading sprite files into GSpriteMap and what is made from them: frame lists by set, a
 * surface holding the frames, single pixels and the palette. The bytes come from
 * fixtures::SpriteFile: a 48-byte header, a 272-byte record per frame, the palette block, then the
 * pixels. A map is loaded first and a GSurface made from it; GetPixel then takes a frame id and
 * that surface. Damage to the file as a whole refuses the load, while a bad record costs only its
 * own frame.
 */
#include "engine/graphics/palette.h"
#include "engine/graphics/sprite_map.h"
#include "fixtures.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using fixtures::FixtureFrame;
using fixtures::SpriteFile;

// The ids are out of numeric order and a frame of set 8 interrupts set 7, so sorting by id would
// show. Padded to 4, the rows take 8 + 4 + 8 + 12 = 32 bytes.
const std::vector<FixtureFrame> kFrames = {
    {101, 7, 0, 0, {"ab.", "cde"}, 1, 2},
    {102, 8, 4, 0, {"f"}},
    {300, 7, 0, 2, {"ghij", "klmn"}},
    {55, 7, 5, 1, {"o", "p", "q"}},
};

class SpriteMapTest : public fixtures::GraphicsTest {};

TEST_F(SpriteMapTest, FramesOfASetComeInFileOrderWithTheirRectanglesAndHotspots) {
    GSpriteMap map;
    ASSERT_TRUE(map.LoadFromBytes(SpriteFile(8, 4, kFrames)));
    EXPECT_EQ(map.ComponentCount(), 4);
    std::list<std::unique_ptr<GFrame>> frames;
    ASSERT_TRUE(map.GetFrames(7, frames));
    ASSERT_EQ(frames.size(), 3u);
    auto it = frames.begin();
    EXPECT_EQ((*it)->frameId, 101);
    EXPECT_EQ((*it)->rect, (plat::Rect{0, 0, 3, 2}));
    EXPECT_EQ((*it)->hotX, 1);
    EXPECT_EQ((*it)->hotY, 2);
    EXPECT_EQ((*++it)->frameId, 300);
    EXPECT_EQ((*it)->rect, (plat::Rect{0, 2, 4, 4}));
    EXPECT_EQ((*++it)->frameId, 55);
    // An unknown set fails and leaves the caller's list as it was.
    EXPECT_FALSE(map.GetFrames(9, frames));
    EXPECT_EQ(frames.size(), 3u);
}

TEST_F(SpriteMapTest, TheSurfaceHoldsEveryFrameTopRowUpAndGetPixelReadsIt) {
    GSpriteMap map;
    ASSERT_TRUE(map.LoadFromBytes(SpriteFile(8, 4, kFrames)));
    GSurface surface;
    ASSERT_TRUE(surface.CreateFromSpriteMap(&graphics, &map));
    EXPECT_EQ(surface.KeyIndex(), fixtures::kKey);
    // The explicit length is needed because a plain conversion would stop at the first zero byte.
    // Places that no frame covers hold 0, not the key index.
    EXPECT_EQ(fixtures::Row(surface, 0), std::string("ab.\0f\0\0\0", 8));
    EXPECT_EQ(fixtures::Row(surface, 1), std::string("cde\0\0o\0\0", 8));
    EXPECT_EQ(fixtures::Row(surface, 2), std::string("ghij\0p\0\0", 8));
    EXPECT_EQ(fixtures::Row(surface, 3), std::string("klmn\0q\0\0", 8));
    // x and y count from the frame's own corner: (3, 1) in frame 300, placed at (0, 2), reads
    // surface (3, 3). In frame 101, x = 3 is on the surface but past the frame's width, hence -1.
    const struct {
        int id, x, y, expected;
    } cases[] = {
        {101, 0, 0, 'a'}, {101, 2, 1, 'e'}, {101, 2, 0, '.'}, {300, 3, 1, 'n'}, {55, 0, 2, 'q'},
        {101, 3, 0, -1},  {101, 0, 2, -1},  {101, -1, 0, -1}, {999, 0, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.GetPixel(c.id, c.x, c.y, &surface), c.expected)
            << c.id << " " << c.x << "," << c.y;
}

TEST_F(SpriteMapTest, FillSurfaceRefusesASurfaceOfAnotherSize) {
    GSpriteMap map;
    ASSERT_TRUE(map.LoadFromBytes(SpriteFile(8, 4, kFrames)));
    GSurface surface;
    ASSERT_TRUE(surface.Create(&graphics, 8, 5));
    EXPECT_FALSE(map.FillSurface(&surface));
}

TEST_F(SpriteMapTest, PaletteBlockGivesThePaletteOrNone) {
    GSpriteMap full;
    ASSERT_TRUE(full.LoadFromBytes(SpriteFile(8, 4, kFrames, 1024)));
    GPalette palette;
    ASSERT_TRUE(palette.CreateFromSpriteMap(full));
    ASSERT_EQ(palette.Entries().size(), 256u);
    // The file stores entry 9 as blue 9, green 246, red 4; PaletteEntry lists red first.
    EXPECT_EQ(palette.Entries()[9], (plat::PaletteEntry{4, 246, 9, 0}));
    EXPECT_EQ(palette.KeyIndex(), fixtures::kKey);
    // Three bytes do not fill one 4-byte entry. The file still loads, but gives no palette.
    GSpriteMap tiny;
    ASSERT_TRUE(tiny.LoadFromBytes(SpriteFile(8, 4, kFrames, 3)));
    EXPECT_FALSE(GPalette().CreateFromSpriteMap(tiny));
}

TEST_F(SpriteMapTest, BadFilesAreRefusedAndBadFramesSkipped) {
    const auto good = SpriteFile(8, 4, kFrames);
    auto changed = [&](std::size_t at, std::int32_t value) {
        auto bytes = good;
        fixtures::Put32(bytes, at, value);
        return bytes;
    };
    // In the good file the records end at 48 + 4 * 272 = 1136 and the palette at 2160. The cuts at
    // 648 and 2136 fall inside the third record and inside the palette.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } refused[] = {
        {"shorter than the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 47)},
        {"records cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 48 + 600)},
        {"palette cut short",
         std::vector<std::uint8_t>(good.begin(), good.begin() + 48 + 4 * 272 + 1000)},
        {"negative count", changed(12, -1)},
        {"count beyond the file", changed(12, 1000000)},
        {"negative palette size", changed(24, -4)},
        {"giant surface", changed(32, 1 << 30)},
        {"negative surface height", changed(36, -4)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        GSpriteMap map;
        ASSERT_TRUE(map.LoadFromBytes(good));
        EXPECT_FALSE(map.LoadFromBytes(c.bytes));
        EXPECT_EQ(map.Components().size(), 4u); // the previous contents stay
    }

    const std::size_t second = 48 + 272; // the record of frame 102
    // Frame 102 is one pixel at (4, 0) of an 8 x 4 surface, so x = 8 or y = 4 puts it just
    // outside. Its pixel offset and height are held against the 32 pixel bytes.
    const struct {
        const char* name;
        std::size_t field;
        std::int32_t value;
    } skipped[] = {
        {"right of the surface", second + 248, 8},
        {"below the surface", second + 252, 4},
        {"left of the surface", second + 248, -1},
        {"pixels past the pixel area", second + 244, 10000},
        {"negative pixel offset", second + 244, -4},
        {"negative width", second + 256, -1},
        {"height past the pixel area", second + 260, 1000},
        {"hotspot beyond any picture", second + 264, -2147483647 - 1},
    };
    for (const auto& c : skipped) {
        SCOPED_TRACE(c.name);
        GSpriteMap map;
        ASSERT_TRUE(map.LoadFromBytes(changed(c.field, c.value)));
        ASSERT_EQ(map.Components().size(), 3u);
        std::list<std::unique_ptr<GFrame>> frames;
        // Frame 102 is the only one of set 8, so dropping it makes the whole set unknown.
        EXPECT_FALSE(map.GetFrames(8, frames));
        GSurface surface;
        EXPECT_TRUE(surface.CreateFromSpriteMap(&graphics, &map));
        EXPECT_EQ(map.GetPixel(102, 0, 0, &surface), -1);
        EXPECT_EQ(map.GetPixel(101, 0, 0, &surface), 'a');
    }
}

TEST_F(SpriteMapTest, LoadReadsTheFileAgainForFillSurface) {
    const auto dir = std::filesystem::temp_directory_path() / "kvrn-spf-test";
    std::filesystem::create_directories(dir);
    const auto bytes = SpriteFile(8, 4, kFrames);
    std::ofstream(dir / "Scene01.spf", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    const auto previous = std::filesystem::current_path();
    // The map is loaded by a relative name and its file is read again later, so this directory
    // stays current until the restore is done.
    std::filesystem::current_path(dir);
    GSpriteMap map;
    EXPECT_FALSE(map.Load("missing.spf"));
    ASSERT_TRUE(map.Load("scene01.spf"));
    map.SetKeyIndex(1); // as the game does for scene files
    GSurface surface;
    ASSERT_TRUE(surface.CreateFromSpriteMap(&graphics, &map));
    EXPECT_EQ(surface.KeyIndex(), 1);
    EXPECT_EQ(map.GetPixel(300, 1, 0, &surface), 'h');
    // A restore refills the surface from the file.
    surface.Fill(nullptr, 0);
    surface.Raw()->MarkLost();
    ASSERT_EQ(surface.Restore(), 0);
    EXPECT_EQ(map.GetPixel(300, 1, 0, &surface), 'h');
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
}

} // namespace
