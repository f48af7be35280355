/*
 * Checks how PaintDialogBackground fills a surface by reading palette indices back after one call.
 * Without a picture the fill is index 24; a framed dialog also gets a two-pixel bevel in indices
 * 8, 24, 25 and 26. A picture repeats in both directions over the whole surface, or over the area
 * inside a three-pixel inset when the dialog is framed.
 */
#include "engine/ui/dialog_background.h"
#include "tests/engine/graphics/fixtures.h"

#include <gtest/gtest.h>

namespace {

using fixtures::GraphicsTest;
using fixtures::Row;

class DialogBackgroundTest : public GraphicsTest {};

TEST_F(DialogBackgroundTest, FramedDialogHasTheBevel) {
    GSurface face;
    ASSERT_TRUE(face.Create(&graphics, 10, 10));
    ASSERT_TRUE(PaintDialogBackground(face, nullptr, true));
    struct Pixel {
        int x, y, index;
    };
    // The corners tell which line of the bevel wins where two meet. (9, 0) belongs to the right
    // edge, and (9, 8) holds 25 between two 26s, so the inner bottom line runs on into the
    // outermost column.
    const Pixel pixels[] = {
        {9, 0, 26}, {0, 0, 24}, {1, 1, 8},  {8, 1, 25}, {9, 8, 25}, {0, 9, 26},
        {8, 0, 24}, {9, 1, 26}, {1, 7, 8},  {8, 7, 25}, {9, 7, 26}, {1, 8, 25},
        {0, 8, 24}, {0, 1, 24}, {2, 2, 24}, {7, 7, 24}, {9, 9, 26}, {7, 1, 8},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(face.Raw()->PixelAt(p.x, p.y), p.index) << "(" << p.x << ", " << p.y << ")";
}

TEST_F(DialogBackgroundTest, UnframedDialogIsFaceOnly) {
    GSurface face;
    ASSERT_TRUE(face.Create(&graphics, 6, 5));
    // Index 99 is not a background colour, so any pixel the paint leaves out would show.
    face.Fill(nullptr, 99);
    ASSERT_TRUE(PaintDialogBackground(face, nullptr, false));
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(Row(face, y), std::string(6, 24));
}

// The picture's rows repeat across the width; the last row is never used.
TEST_F(DialogBackgroundTest, PictureTilesAndSkipsItsLastRow) {
    GSurface picture;
    ASSERT_TRUE(picture.Create(&graphics, 3, 3));
    fixtures::Paint(picture, 0, 0, {"abc", "def", "ghi"});
    GSurface face;
    ASSERT_TRUE(face.Create(&graphics, 7, 5));
    // Skipping the last of three rows leaves a period of 2: face row 4 takes picture row 4 % 2 =
    // 0.
    ASSERT_TRUE(PaintDialogBackground(face, &picture, false));
    EXPECT_EQ(Row(face, 0), "abcabca");
    EXPECT_EQ(Row(face, 1), "defdefd");
    EXPECT_EQ(Row(face, 2), "abcabca");
    EXPECT_EQ(Row(face, 3), "defdefd");
    EXPECT_EQ(Row(face, 4), "abcabca");
}

TEST_F(DialogBackgroundTest, FramedPictureIsInsetThreePixels) {
    GSurface picture;
    ASSERT_TRUE(picture.Create(&graphics, 2, 4));
    fixtures::Paint(picture, 0, 0, {"ab", "cd", "ef", "gh"});
    GSurface face;
    ASSERT_TRUE(face.Create(&graphics, 11, 11));
    ASSERT_TRUE(PaintDialogBackground(face, &picture, true));
    const std::string f(1, static_cast<char>(24));
    // Columns 2 to 8: one face pixel on either side of the five picture columns 3 to 7. With four
    // picture rows the period is 3, so row 6 starts again at "ab".
    EXPECT_EQ(Row(face, 2, 2, 9), f + f + f + f + f + f + f);
    EXPECT_EQ(Row(face, 3, 2, 9), f + "ababa" + f);
    EXPECT_EQ(Row(face, 4, 2, 9), f + "cdcdc" + f);
    EXPECT_EQ(Row(face, 5, 2, 9), f + "efefe" + f);
    EXPECT_EQ(Row(face, 6, 2, 9), f + "ababa" + f);
    EXPECT_EQ(Row(face, 7, 2, 9), f + "cdcdc" + f);
    EXPECT_EQ(Row(face, 8, 2, 9), f + f + f + f + f + f + f);
    EXPECT_EQ(face.Raw()->PixelAt(1, 5), 8); // the bevel is still there
}

// A dialog as tall as its picture shows the picture's first row last.
TEST_F(DialogBackgroundTest, DialogAsTallAsItsPictureEndsWithTheFirstRow) {
    GSurface picture;
    ASSERT_TRUE(picture.Create(&graphics, 4, 4));
    fixtures::Paint(picture, 0, 0, {"aaaa", "bbbb", "cccc", "dddd"});
    GSurface face;
    ASSERT_TRUE(face.Create(&graphics, 4, 4));
    ASSERT_TRUE(PaintDialogBackground(face, &picture, false));
    EXPECT_EQ(Row(face, 0), "aaaa");
    EXPECT_EQ(Row(face, 2), "cccc");
    EXPECT_EQ(Row(face, 3), "aaaa");
}

TEST_F(DialogBackgroundTest, LostSurfaceIsReported) {
    GSurface face;
    ASSERT_TRUE(face.Create(&graphics, 4, 4));
    face.Raw()->MarkLost();
    EXPECT_FALSE(PaintDialogBackground(face, nullptr, true));
}

} // namespace
