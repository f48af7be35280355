/*
 * Checks reading palette pictures into GDIB and GImage, copying them to surfaces and other
 * pictures, and writing a screen capture back out as a BMP. The input mostly comes from
 * fixtures::Bmp, whose pixels are characters, so results can be compared as text. Bytes go
 * straight into GDIB::ReadFromBytes, or through GImage when the source is a file on disk or a
 * registered resource. Tests that draw on surfaces initialize a GGraphics first.
 */
#include "engine/data/data.h"
#include "engine/graphics/image.h"
#include "fixtures.h"
#include "plat/resources.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using fixtures::Bmp;
using fixtures::FixtureBmp;

// Five pixels are padded to 8 bytes per row, so mixing up width and row stride shows. The whole
// file is 14 + 40 + 1024 + 3 * 8 = 1102 bytes.
const std::vector<std::string> kRows = {"abcde", "fghij", "klmno"};

TEST(Bmp, AGoodPictureLoadsWithItsPixelsAndColours) {
    GDIB dib;
    ASSERT_TRUE(dib.ReadFromBytes(Bmp({kRows})));
    EXPECT_EQ(dib.Width(), 5);
    EXPECT_EQ(dib.Height(), 3);
    EXPECT_EQ(dib.RowBytes(), 8);
    EXPECT_EQ(dib.ColourCount(), 256);
    // Pixel (0, 0) is the top-left: the first pixel of the last stored row.
    ASSERT_NE(dib.PixelAddress(0, 0), nullptr);
    EXPECT_EQ(*dib.PixelAddress(0, 0), 'a');
    EXPECT_EQ(dib.PixelAddress(0, 0), dib.Bits().data() + 2 * 8);
    // Row y starts at (3 - 1 - y) * 8, so (4, 2) is byte 4 of the bits.
    EXPECT_EQ(*dib.PixelAddress(4, 2), 'o');
    // Coordinates outside the picture give null, even x = 5, which would still lie in the padding
    // of the 8-byte row.
    EXPECT_EQ(dib.PixelAddress(5, 0), nullptr);
    EXPECT_EQ(dib.PixelAddress(0, 3), nullptr);
    EXPECT_EQ(dib.PixelAddress(-1, 0), nullptr);
    GColour c[2];
    ASSERT_EQ(dib.GetColours(200, 2, c), 2);
    EXPECT_EQ(c[0], (GColour{200, 55, 100, 0}));
    dib.SetKeyIndex(200);
    // The key colour packs red into the low byte, then green, then blue, while the file stores
    // blue first.
    EXPECT_EQ(dib.KeyColour(), 200u | (55u << 8) | (100u << 16));
}

// After a 12-byte header the colours take 3 bytes instead of 4, so the reader must pick the entry
// size by header and set the fourth field to 0. The 4 bits per pixel give the count of 16.
TEST(Bmp, CoreHeaderWithSixteenColoursConvertsItsEntries) {
    GDIB dib;
    FixtureBmp s{{"ab", "cd"}};
    s.headerSize = 12;
    s.bitCount = 4;
    s.colours = 16;
    ASSERT_TRUE(dib.ReadFromBytes(Bmp(s)));
    EXPECT_EQ(dib.ColourCount(), 16);
    GColour c[16];
    ASSERT_EQ(dib.GetColours(0, 16, c), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(c[i], (GColour{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                                 static_cast<std::uint8_t>(i / 2), 0}));
}

// The fixture still writes 256 entries, so the pixels start at 1078 and not at 14 + 40 + 40 * 4 =
// 214. The reader has to accept that gap.
TEST(Bmp, ColoursUsedShrinksThePalette) {
    GDIB dib;
    FixtureBmp s{kRows};
    s.clrUsed = 40;
    ASSERT_TRUE(dib.ReadFromBytes(Bmp(s)));
    EXPECT_EQ(dib.ColourCount(), 40);
}

TEST(Bmp, FilesThatDoNotHoldTogetherAreRefusedAndThePictureKept) {
    auto with = [](auto change) {
        FixtureBmp s{kRows};
        change(s);
        return Bmp(s);
    };
    std::vector<std::uint8_t> notBm = Bmp({kRows});
    notBm[1] = 'N';
    // The sound file has 1102 bytes with its pixels at 1078. The two offset cases point to 1178
    // and 18, and a declared size of 1101 leaves 23 of the 24 pixel bytes needed, although all of
    // them are present.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"not BM", notBm},
        {"empty", {}},
        {"only the file header", with([](FixtureBmp& s) { s.cutTo = 14; })},
        {"cut in the colour table", with([](FixtureBmp& s) { s.cutTo = 14 + 40 + 100; })},
        {"cut in the pixels", with([](FixtureBmp& s) { s.cutTo = 14 + 40 + 1024 + 10; })},
        {"file size beyond the file", with([](FixtureBmp& s) { s.fileSizeDelta = 1; })},
        {"pixel offset beyond the file size",
         with([](FixtureBmp& s) { s.pixelOffsetDelta = 100; })},
        {"pixel offset inside the header", with([](FixtureBmp& s) { s.pixelOffsetDelta = -1060; })},
        {"fewer pixel bytes than rows", with([](FixtureBmp& s) { s.fileSizeDelta = -1; })},
        {"more colours used than the bit count has", with([](FixtureBmp& s) { s.clrUsed = 300; })},
        {"unknown header size", with([](FixtureBmp& s) { s.headerSize = 20; })},
        {"no colour table (24 bits)", with([](FixtureBmp& s) { s.bitCount = 24; })},
        {"no pixels", with([](FixtureBmp& s) { s.rows = {}; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GDIB dib;
        // A 2 x 1 picture goes in first, so a refused read that had already altered the object
        // would show.
        ASSERT_TRUE(dib.ReadFromBytes(Bmp({{"xy"}})));
        EXPECT_FALSE(dib.ReadFromBytes(c.bytes));
        EXPECT_EQ(dib.Width(), 2);
        EXPECT_EQ(*dib.PixelAddress(1, 0), 'y');
    }
}

TEST(Bmp, CopyRectToSurfaceClipsAtTheSurfaceEdges) {
    GGraphics graphics;
    ASSERT_TRUE(graphics.Initialize(nullptr, 640, 480, 8));
    GDIB dib;
    ASSERT_TRUE(dib.ReadFromBytes(Bmp({{"abcdefghijklmn", "opqrstuvwxyz01"}})));
    GSurface surface;
    ASSERT_TRUE(surface.Create(&graphics, 8, 2));
    // r is the part of the picture to copy, (x, y) where its top-left corner lands. With x = -10
    // the first ten columns fall off the left, so column 10, 'k', lands at 0. A source rectangle
    // that leaves the picture copies nothing instead of being trimmed.
    const struct {
        plat::Rect r;
        int x, y;
        const char* row0;
        const char* row1;
    } cases[] = {
        {{0, 0, 14, 2}, -10, 0, "klmn----", "yz01----"},
        {{2, 0, 5, 1}, 6, 1, "--------", "------cd"},
        {{0, 1, 3, 2}, 0, 0, "opq-----", "--------"},
        {{0, 0, 14, 2}, 0, -1, "opqrstuv", "--------"},
        {{0, 0, 3, 2}, 9, 0, "--------", "--------"},  // right of the surface
        {{-1, 0, 3, 2}, 0, 0, "--------", "--------"}, // outside the image
    };
    for (const auto& c : cases) {
        surface.Fill(nullptr, '-');
        dib.CopyRectToSurface(&surface, c.r, c.x, c.y);
        EXPECT_EQ(fixtures::Row(surface, 0), c.row0) << c.x << "," << c.y;
        EXPECT_EQ(fixtures::Row(surface, 1), c.row1) << c.x << "," << c.y;
    }
}

TEST(Bmp, CopyBlockToSkipsTheKeyAndStaysInsideBothImages) {
    GDIB from, to;
    ASSERT_TRUE(from.ReadFromBytes(Bmp({{"a.b", "c.d"}})));
    ASSERT_TRUE(to.ReadFromBytes(Bmp({{"xxxx", "xxxx", "xxxx"}})));
    from.CopyBlockTo(&to, 1, 1, 3, 2, 0, 0, '.');
    auto row = [&](int y) {
        std::string r;
        for (int x = 0; x < 4; ++x)
            r += static_cast<char>(*to.PixelAddress(x, y));
        return r;
    };
    EXPECT_EQ(row(0), "xxxx");
    EXPECT_EQ(row(1), "xaxb");
    EXPECT_EQ(row(2), "xcxd");
    // Key -1 matches no index, so '.' is copied too. Of the 3 x 2 block only "a." fits, in columns
    // 2 and 3 of the last row.
    from.CopyBlockTo(&to, 2, 2, 3, 2, 0, 0, -1); // partly outside the target
    EXPECT_EQ(row(2), "xca.");
}

TEST(Image, LoadsGameFilesWithoutRegardToCase) {
    const auto dir = std::filesystem::temp_directory_path() / "kvrn-image-test";
    std::filesystem::create_directories(dir / "Images");
    const auto bytes = Bmp({kRows});
    std::ofstream(dir / "Images" / "BG01.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    std::ofstream(dir / "Images" / "junk.bmp") << "not a picture";
    const auto previous = std::filesystem::current_path();
    // The current directory is shared by the whole process. The checks before it is restored are
    // EXPECT, which carry on after a failure.
    std::filesystem::current_path(dir);
    GImage image;
    EXPECT_TRUE(image.Load("\\images\\bg01.BMP"));
    EXPECT_EQ(image.Width(), 5);
    EXPECT_FALSE(image.Load("\\Images\\missing.bmp"));
    EXPECT_EQ(image.Width(), 5); // a missing file changes nothing
    EXPECT_FALSE(image.Load("\\Images\\junk.bmp"));
    EXPECT_EQ(image.Width(), 5); // neither does a file that is not a BMP
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
}

TEST(Image, ResourcesAreBareBitmapsAndRefusedUnlessEightBitUncompressed) {
    std::vector<std::uint8_t> good = Bmp({kRows});
    // A bitmap resource starts at the info header, without the 14-byte file header. The bit count
    // therefore moves from offset 28 to 14, the byte patched below.
    good.erase(good.begin(), good.begin() + 14);
    std::vector<std::uint8_t> fourBit = good;
    fourBit[14] = 4;
    // Only a padding byte of the last stored row is missing, no visible pixel, and the load is
    // still refused.
    std::vector<std::uint8_t> cut(good.begin(), good.end() - 1);
    const plat::ResourceEntry table[] = {
        {plat::ResourceKind::Bitmap, 132, good.data(), good.size()},
        {plat::ResourceKind::Bitmap, 133, fourBit.data(), fourBit.size()},
        {plat::ResourceKind::Bitmap, 134, cut.data(), cut.size()},
    };
    plat::RegisterResources(table);
    GImage image;
    ASSERT_TRUE(image.LoadResource(132));
    EXPECT_EQ(image.Width(), 5);
    EXPECT_EQ(*image.PixelAddress(2, 1), 'h');
    for (int refused : {133, 134}) {
        EXPECT_FALSE(image.LoadResource(refused));
        ASSERT_NE(image.Dib(), nullptr);
        EXPECT_EQ(image.Width(), 16); // the blank picture
    }
    // An unregistered id leaves no picture at all, whereas a registered but unusable resource
    // leaves one that can still be queried.
    EXPECT_FALSE(image.LoadResource(999));
    EXPECT_EQ(image.Dib(), nullptr);
    plat::ClearResources();
}

} // namespace

#include "engine/graphics/bmp_writer.h"
#include "plat/display_present.h"

namespace {

TEST(BmpWriter, AScreenCaptureRoundTripsThroughTheReader) {
    GGraphics graphics;
    ASSERT_TRUE(graphics.Initialize(nullptr, 640, 480, 8));
    graphics.Primary()->Fill(nullptr, 17);
    const plat::Rect corner{0, 0, 3, 1};
    graphics.Primary()->Fill(&corner, 200);
    std::array<plat::PaletteEntry, 256> colours{};
    colours[17] = {1, 2, 3, 0};
    colours[200] = {250, 128, 7, 0};
    graphics.Primary()->Raw()->SetPalette(std::make_shared<plat::Palette>(colours.data()));
    const auto capture = plat::CaptureScreen();
    ASSERT_TRUE(capture);
    const auto file =
        EncodeBmp8(capture->pixels.data(), capture->width, capture->width, capture->height,
                   std::span<const plat::PaletteEntry, 256>(capture->palette));
    // 54 header bytes, 1024 of colour table and 640 * 480 = 307200 pixels; rows of 640 need no
    // padding.
    EXPECT_EQ(file.size(), 308278u);
    GDIB dib;
    ASSERT_TRUE(dib.ReadFromBytes(file));
    EXPECT_EQ(dib.Width(), 640);
    EXPECT_EQ(dib.Height(), 480);
    EXPECT_EQ(*dib.PixelAddress(2, 0), 200);
    EXPECT_EQ(*dib.PixelAddress(3, 0), 17);
    EXPECT_EQ(*dib.PixelAddress(639, 479), 17);
    GColour c{};
    dib.GetColours(200, 1, &c);
    EXPECT_EQ(c, (GColour{250, 128, 7, 0}));
}

} // namespace

namespace {

TEST(ImageSurface, APictureSurfaceIsFilledFromItsPictureAndRefilledOnRestore) {
    GGraphics graphics;
    ASSERT_TRUE(graphics.Initialize(nullptr, 640, 480, 8));
    const auto dir = std::filesystem::temp_directory_path() / "kvrn-image-surface-test";
    std::filesystem::create_directories(dir);
    const auto bytes = Bmp({{"ab.", "c.d"}});
    std::ofstream(dir / "pic.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    GImage image;
    // The result is checked only after the directory is back, because a failing ASSERT_TRUE leaves
    // the test at once.
    const bool loaded = image.Load("PIC.BMP");
    std::filesystem::current_path(previous);
    ASSERT_TRUE(loaded);
    image.SetKeyIndex('.');
    GSurface surface;
    ASSERT_TRUE(surface.CreateFromImage(&graphics, &image, true));
    EXPECT_EQ(surface.KeyIndex(), '.');
    EXPECT_EQ(fixtures::Row(surface, 1), "c.d");
    surface.Fill(nullptr, -1); // the key index
    EXPECT_EQ(fixtures::Row(surface, 0), "...");
    // The surface holds only '.' by now, so "ab." after Restore() has to come from the picture.
    surface.Raw()->MarkLost();
    ASSERT_EQ(surface.Restore(), 0);
    EXPECT_EQ(fixtures::Row(surface, 0), "ab.");
    // Drawing through a context copies the indices 1:1, clipped.
    GSurface target;
    ASSERT_TRUE(target.Create(&graphics, 4, 2));
    target.Fill(nullptr, '-');
    // At (2, 1) on a 4 x 2 surface only the first two pixels of the top row fit.
    EXPECT_EQ(image.Dib()->DrawToSurfaceDC(&target, 2, 1, 0), 0);
    EXPECT_EQ(fixtures::Row(target, 0), "----");
    EXPECT_EQ(fixtures::Row(target, 1), "--ab");
    std::filesystem::remove_all(dir);
}

} // namespace
