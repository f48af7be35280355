// Every picture: the files under Images/ and the programs' compiled-in
// bitmaps, each with its size and the master palette.
#include "tests/tools/assetgen/data/generated_data.h"
#include "tools/assetgen/core/bmp.h"
#include "tools/assetgen/core/sprite_file.h"
#include "tools/assetgen/data/ui/lodge_board.h"
#include "tools/assetgen/resources/program_resources.h"

#include <map>

namespace assetgen {
namespace {

using testing::ReadGenerated;

// Walks the table in order and decodes the first entry whose kind and id both match; the kind
// matters because other resources, such as cursors, have ids in the same table. Failures are
// recorded with EXPECT and ADD_FAILURE, since googletest's ASSERT macros cannot be used in a
// function that returns a value. A caller must therefore test the result before dereferencing it.
std::optional<DecodedBmp> FindBitmap(std::span<const plat::ResourceEntry> table, int id) {
    for (const auto& e : table)
        if (e.kind == plat::ResourceKind::Bitmap && e.id == id) {
            std::string why;
            auto bmp = CheckBitmapResource({e.bytes, e.size}, &why);
            EXPECT_TRUE(bmp) << "bitmap " << id << ": " << why;
            return bmp;
        }
    // Reached only when no entry matched. An entry that fails to decode also gives an empty
    // result, but with the decoder's reason in its message.
    ADD_FAILURE() << "no bitmap " << id;
    return std::nullopt;
}

TEST(Pictures, FilesHaveTheirSizesAndTheMasterPalette) {
    const std::pair<const char*, std::pair<int, int>> files[] = {
        {"Images/splash.bmp", {640, 480}},
        {"Images/smmap.bmp", {374, 374}},
    };
    for (const auto& [name, size] : files) {
        std::string why;
        auto bmp = CheckBmp(ReadGenerated(name), &why);
        // Ends the whole test, because the checks below dereference bmp; a wrong size or palette
        // is only recorded and the next file is still checked.
        ASSERT_TRUE(bmp) << name << ": " << why;
        EXPECT_EQ(bmp->image.width, size.first) << name;
        EXPECT_EQ(bmp->image.height, size.second) << name;
        EXPECT_EQ(bmp->palette, MasterPalette()) << name;
    }
}

TEST(Pictures, GameBitmapsHaveTheirSizesAndTheMasterPalette) {
    const std::map<int, std::pair<int, int>> sizes = {
        {132, {640, 480}}, {144, {640, 480}}, {146, {640, 480}}, {157, {640, 73}},
        {159, {640, 480}}, {161, {640, 480}}, {269, {640, 480}}, {228, {200, 276}},
        {266, {640, 68}},  {267, {311, 239}},
    };
    auto table = KvrnResources();
    for (const auto& [id, size] : sizes) {
        auto bmp = FindBitmap(table, id);
        ASSERT_TRUE(bmp);
        EXPECT_EQ(bmp->image.width, size.first) << id;
        EXPECT_EQ(bmp->image.height, size.second) << id;
        EXPECT_EQ(bmp->palette, MasterPalette()) << id;
        // Stops at the first reserved pixel, so a bad bitmap reports once instead of up to 640 *
        // 480 times, and the remaining ids are still checked.
        for (std::uint8_t v : bmp->image.pixels)
            if (v == pal::kKey || v == pal::kLens) {
                ADD_FAILURE() << "bitmap " << id << " uses reserved index " << int(v);
                break;
            }
    }
    // The tiled backgrounds repeat their first row in place of the last.
    for (int id : {157, 159}) {
        auto bmp = FindBitmap(table, id);
        ASSERT_TRUE(bmp);
        const IndexedImage& img = bmp->image;
        for (int x = 0; x < img.width; ++x)
            ASSERT_EQ(img.at(x, 0), img.at(x, img.height - 1)) << id << " column " << x;
    }
    bool cursor = false;
    for (const auto& e : table)
        if (e.kind == plat::ResourceKind::Cursor && e.id == 104) {
            // The size test comes first because it guards the reads of bytes 0 to 3 and of byte 8.
            // The flag starts false, so a missing cursor fails just as a malformed one does.
            cursor = e.size > 8 && std::equal(e.bytes, e.bytes + 4, "KCUR") && e.bytes[8] == 'B';
        }
    EXPECT_TRUE(cursor) << "cursor 104";
}

// Ids have meaning only within their own table: 132 is 408 by 455 here but 640 by 480 among the
// game's bitmaps.
TEST(Pictures, FrontEndPicturesShareOnePaletteAndHaveTheirSizes) {
    const std::map<int, std::pair<int, int>> sizes = {
        {132, {408, 455}}, {133, {317, 30}}, {134, {317, 30}}, {135, {91, 30}},  {136, {91, 30}},
        {137, {317, 30}},  {138, {100, 40}}, {139, {100, 40}}, {140, {317, 30}}, {141, {100, 40}},
        {142, {100, 40}},  {146, {317, 30}}, {147, {100, 40}}, {148, {100, 40}},
    };
    auto table = InstallResources();
    for (const auto& [id, size] : sizes) {
        auto bmp = FindBitmap(table, id);
        ASSERT_TRUE(bmp);
        EXPECT_EQ(bmp->image.width, size.first) << id;
        EXPECT_EQ(bmp->image.height, size.second) << id;
        EXPECT_EQ(bmp->palette, MasterPalette()) << id;
    }
}

// The lodge picture paints the sign boards where the lodge buttons sit, so a
// button's normal frame matches the picture under it.
TEST(Pictures, LodgeBoardsArePaintedWhereTheirButtonsGo) {
    auto lodge = FindBitmap(KvrnResources(), 132);
    ASSERT_TRUE(lodge);
    std::string why;
    auto control = CheckSpriteFile(ReadGenerated("control.spf"), &why);
    ASSERT_TRUE(control) << why;
    for (const ui::LodgeBoard& board : ui::kLodgeBoards) {
        auto frames = control->set(board.frameSet);
        // Must hold before frames[1], the normal look, is taken.
        ASSERT_EQ(frames.size(), 2u) << board.label;
        const DecodedFrame& normal = *frames[1];
        int opaque = 0, matching = 0;
        for (int y = 0; y < normal.height; ++y)
            for (int x = 0; x < normal.width; ++x) {
                std::uint8_t v = normal.image.at(x, y);
                // Key pixels are see-through, so the lodge picture may show anything there; they
                // count neither as opaque nor as matching.
                if (v == control->keyIndex)
                    continue;
                ++opaque;
                const Colour& a = MasterPalette()[v];
                const Colour& b = MasterPalette()[lodge->image.at(board.x + x, board.y + y)];
                // Colours match when their channel differences add up to less than 60: 20, 20 and
                // 19 pass, 20 in each does not.
                matching += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60;
            }
        // Keeps a nearly empty frame from passing on a handful of pixels. A 100 by 40 frame needs
        // at least 2001 opaque pixels; with 3000 opaque, at least 2701 must match.
        EXPECT_GT(opaque, normal.width * normal.height / 2) << board.label;
        EXPECT_GT(matching, opaque * 9 / 10) << board.label << " is not on the sign";
    }
    // And no two boards overlap, or one button would cover another.
    for (const auto& a : ui::kLodgeBoards)
        for (const auto& b : ui::kLodgeBoards)
            if (&a != &b) {
                // The comparisons are strict, so boards that merely share an edge pass: one ending
                // at x = 100 does not overlap one starting there.
                EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
                             b.y < a.y + a.h)
                    << a.label << " / " << b.label;
            }
}

// The game hides the trophy room's buttons while a report is open; the wall
// under each must then still show the button, with its label, not a blank
// slab.
TEST(Pictures, TrophyWallShowsEachRoomButtonUnderIt) {
    auto wall = FindBitmap(KvrnResources(), 146);
    ASSERT_TRUE(wall);
    std::string why;
    auto control = CheckSpriteFile(ReadGenerated("control.spf"), &why);
    ASSERT_TRUE(control) << why;
    struct Place {
        int set, x, y;
    };
    // An unweighted sum of the three channels, used for button and wall alike since both index the
    // master palette.
    auto brightness = [](std::uint8_t v) {
        const Colour& c = MasterPalette()[v];
        return c.r + c.g + c.b;
    };
    for (Place p : {Place{5, 5, 439}, Place{3, 525, 439}}) {
        auto frames = control->set(p.set);
        ASSERT_EQ(frames.size(), 2u) << "set " << p.set;
        const DecodedFrame& normal = *frames[1];
        // The button's letters are its brightest pixels; on the wall the same
        // pixels must stand out from the face around them.
        int brightest = 0;
        for (std::uint8_t v : normal.image.pixels)
            if (v != control->keyIndex)
                brightest = std::max(brightest, brightness(v));
        long letters = 0, letterCount = 0, face = 0, faceCount = 0;
        // The outer six pixels on each side stay out of both averages, yet they did count towards
        // brightest above, so a rim brighter than the lettering would raise the cutoff.
        for (int y = 6; y < normal.height - 6; ++y)
            for (int x = 6; x < normal.width - 6; ++x) {
                const int under = brightness(wall->image.at(p.x + x, p.y + y));
                // With a brightest value of 600, a pixel counts as lettering from 541 up.
                if (brightness(normal.image.at(x, y)) > brightest * 9 / 10) {
                    letters += under;
                    ++letterCount;
                } else {
                    face += under;
                    ++faceCount;
                }
            }
        // Also keeps the division by letterCount below from dividing by zero.
        ASSERT_GT(letterCount, 40) << "set " << p.set;
        // A lead of more than 60 in the summed channels, or about 20 in each.
        EXPECT_GT(letters / letterCount, face / faceCount + 60)
            << "set " << p.set << ": no label on the wall under the button";
    }
}

TEST(Pictures, DataDirectoryHasTheFontsDocumentsAndIcons) {
    for (const char* name :
         {"fonts/LiberationMono-Bold.ttf", "fonts/LiberationSans-Regular.ttf", "kvrn.html",
          "readme.txt", "icons/kvrn.png", "icons/roomsave.png", "icons/install.png"}) {
        Bytes bytes = ReadGenerated(name);
        EXPECT_GT(bytes.size(), 100u) << name;
    }
    Bytes icon = ReadGenerated("icons/kvrn.png");
    // Guards the indexing below. A PNG signature opens with a non-letter byte, so its P and N sit
    // at positions 1 and 2.
    ASSERT_GT(icon.size(), 8u);
    EXPECT_EQ(icon[1], 'P');
    EXPECT_EQ(icon[2], 'N');
}

} // namespace
} // namespace assetgen
