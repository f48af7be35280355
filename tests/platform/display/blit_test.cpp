/*
 * Checks copying, stretching, mirroring, keying and clipping between 8-bit surfaces by spelling
 * pixels as letters. Pattern writes a known alphabet into the source, Clear fills the destination
 * with one character, and Row reads a line back as a string. Failures are checked by their result
 * codes: rectangles out of bounds, a clipper on a fast blit and lost surfaces. Fills obey an
 * attached clipper, so Clear has to run while the destination has none if it is to cover
 * everything.
 */
#include "plat/display.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using plat::Rect;
using plat::Surface;

// A surface whose pixel (x, y) holds 'a' + x + 8 * y... written as letters so a
// row reads as a string.
void Pattern(Surface& s) {
    // Each row starts four letters after the one above, so a 4 x 2 surface reads "abcd" and then
    // "efgh".
    std::uint8_t* bits = nullptr;
    int pitch = 0;
    ASSERT_EQ(s.Lock(&bits, &pitch), plat::kDisplayOk);
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            bits[y * pitch + x] = static_cast<std::uint8_t>('a' + x + 4 * y);
    s.Unlock();
}

void Clear(Surface& s, char c) {
    s.Fill(nullptr, static_cast<std::uint8_t>(c));
}

std::string Row(const Surface& s, int y) {
    std::string r;
    for (int x = 0; x < s.Width(); ++x)
        r += static_cast<char>(s.PixelAt(x, y));
    return r;
}

TEST(Blit, FastBlitFailsWhereTheCallersFallBack) {
    Surface src(4, 2), dst(8, 4);
    Pattern(src);
    const Rect whole{0, 0, 4, 2};
    // Four columns from x = 5 would end at 9, one past the width of 8. BltFast refuses the whole
    // blit and does not trim it.
    EXPECT_EQ(dst.BltFast(5, 0, src, &whole, plat::kBltFastWait), plat::kDisplayInvalidRect);
    EXPECT_EQ(dst.BltFast(-1, 0, src, &whole, plat::kBltFastWait), plat::kDisplayInvalidRect);
    const Rect beyondSource{2, 0, 6, 2};
    EXPECT_EQ(dst.BltFast(0, 0, src, &beyondSource, 0), plat::kDisplayInvalidRect);
    // Attaching a clipper is enough to make BltFast fail, even one without a clip rectangle.
    dst.SetClipper(std::make_shared<plat::Clipper>());
    EXPECT_EQ(dst.BltFast(0, 0, src, &whole, 0), plat::kDisplayCantClip);
    // Removed before Clear, since BltFast would still refuse with it attached.
    dst.SetClipper(nullptr);
    Clear(dst, '.');
    // The largest offset that fits, as 4 + 4 is exactly the width.
    ASSERT_EQ(dst.BltFast(4, 1, src, &whole, 0), plat::kDisplayOk);
    EXPECT_EQ(Row(dst, 0), "........");
    EXPECT_EQ(Row(dst, 1), "....abcd");
    EXPECT_EQ(Row(dst, 2), "....efgh");
}

TEST(Blit, KeyedBlitsLeaveTheDestinationWhereTheSourceHasTheKey) {
    Surface src(4, 1), dst(4, 1);
    Pattern(src); // "abcd"
    src.SetColorKey('b');
    Clear(dst, '.');
    ASSERT_EQ(dst.BltFast(0, 0, src, nullptr, plat::kBltFastSrcColorKey), 0);
    EXPECT_EQ(Row(dst, 0), "a.cd");
    Clear(dst, '.');
    // The normal blit has its own flag for the source key, with the same result as the fast one.
    ASSERT_EQ(dst.Blt(nullptr, &src, nullptr, plat::kBltKeySrc | plat::kBltWait), 0);
    EXPECT_EQ(Row(dst, 0), "a.cd");
    Clear(dst, '.');
    ASSERT_EQ(dst.BltFast(0, 0, src, nullptr, 0), 0); // the key only counts when asked for
    EXPECT_EQ(Row(dst, 0), "abcd");
}

// One row of the table below: how to draw the 4 x 2 source and the four destination rows expected
// afterwards.
struct BlitCase {
    const char* name;
    Rect dst;
    unsigned effects;
    Rect clip; // empty: no clipper
    std::vector<std::string> rows;
};

// Source rows "abcd" / "efgh" (4 x 2) into an 8 x 4 destination of '.'.
TEST(Blit, NormalBlitsStretchMirrorAndClipPixelByPixel) {
    // Sampling maps each destination column back to the source. Shrinking to 2 columns takes
    // columns 0 and 2, so "ac". In the clipped stretch, columns 3, 4 and 5 take source columns 1,
    // 2 and 2, so "bcc". Clipping hides pixels without changing this mapping.
    const BlitCase cases[] = {
        {"copy", {1, 1, 5, 3}, 0, {}, {"........", ".abcd...", ".efgh...", "........"}},
        {"mirror left-right",
         {0, 0, 4, 2},
         plat::kFxMirrorLeftRight,
         {},
         {"dcba....", "hgfe....", "........", "........"}},
        {"mirror up-down",
         {0, 0, 4, 2},
         plat::kFxMirrorUpDown,
         {},
         {"efgh....", "abcd....", "........", "........"}},
        {"stretch twice", {0, 0, 8, 4}, 0, {}, {"aabbccdd", "aabbccdd", "eeffgghh", "eeffgghh"}},
        {"shrink to half", {0, 0, 2, 1}, 0, {}, {"ac......", "........", "........", "........"}},
        {"three of four columns",
         {0, 0, 3, 2},
         0,
         {},
         {"abc.....", "efg.....", "........", "........"}},
        {"clipped keeps its mapping",
         {0, 0, 8, 4},
         0,
         {3, 1, 6, 3},
         {"........", "...bcc..", "...fgg..", "........"}},
        {"clipped and mirrored shows mirrored pixels",
         {2, 0, 6, 2},
         plat::kFxMirrorLeftRight,
         {0, 0, 4, 4},
         {"..dc....", "..hg....", "........", "........"}},
        {"clipper beyond the surface",
         {6, 2, 10, 4},
         0,
         {0, 0, 100, 100},
         {"........", "........", "......ab", "......ef"}},
    };
    for (const BlitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Surface src(4, 2), dst(8, 4);
        Pattern(src);
        Clear(dst, '.');
        // Attached only after Clear, so the area outside the clip is also filled with dots.
        if (!c.clip.IsEmpty()) {
            auto clipper = std::make_shared<plat::Clipper>();
            clipper->SetClipRect(c.clip);
            dst.SetClipper(clipper);
        }
        plat::BltFx fx;
        fx.effects = c.effects;
        ASSERT_EQ(dst.Blt(&c.dst, &src, nullptr, plat::kBltWait | plat::kBltDdFx, &fx),
                  plat::kDisplayOk);
        for (int y = 0; y < 4; ++y)
            EXPECT_EQ(Row(dst, y), c.rows[y]) << "row " << y;
    }
}

TEST(Blit, NormalBlitRefusesRectanglesOutsideItsSurfacesWithoutAClipper) {
    Surface src(4, 2), dst(8, 4);
    // Ends at column 10 of 8. The table above draws a similar rectangle successfully because a
    // clipper is attached there.
    const Rect outside{6, 0, 10, 2};
    EXPECT_EQ(dst.Blt(&outside, &src, nullptr, plat::kBltWait), plat::kDisplayInvalidRect);
    const Rect badSource{0, 0, 5, 2};
    EXPECT_EQ(dst.Blt(nullptr, &src, &badSource, plat::kBltWait), plat::kDisplayInvalidRect);
    // A rectangle of zero width is an error and not a blit that does nothing.
    const Rect empty{2, 2, 2, 3};
    EXPECT_EQ(dst.Blt(&empty, &src, nullptr, plat::kBltWait), plat::kDisplayInvalidRect);
}

TEST(Blit, StretchSamplingAgreesWithTruncatedDivisionByTheScale) {
    // 10 columns drawn at scale 0.4 (4 columns) and 2.5 (25 columns): each
    // destination column shows frame column trunc(dx / scale).
    for (const double scale : {0.4, 2.5}) {
        Surface src(10, 1);
        Pattern(src);
        // Adding 0.5 before the cast rounds to the nearest whole width: 4.5 becomes 4 and 25.5
        // becomes 25.
        const int width = static_cast<int>(10 * scale + 0.5);
        Surface dst(width, 1);
        const Rect d{0, 0, width, 1};
        ASSERT_EQ(dst.Blt(&d, &src, nullptr, plat::kBltWait), 0);
        // At scale 0.4 the four columns show source columns 0, 2, 5 and 7. At 2.5 the last one,
        // 24, shows 9.
        for (int dx = 0; dx < width; ++dx)
            EXPECT_EQ(dst.PixelAt(dx, 0), 'a' + static_cast<int>(dx / scale))
                << "scale " << scale << " column " << dx;
    }
}

TEST(Blit, AGivenScaleSetsTheSamplingWhateverTheRoundedSize) {
    // 10 columns at scale 1.25 fill 13 columns (12.5 rounded up); sampling by the
    // scale gives trunc(dx / 1.25), which the rectangle ratio 10 / 13 would not.
    Surface src(10, 1), dst(13, 1);
    Pattern(src);
    const Rect d{0, 0, 13, 1};
    for (const bool mirrored : {false, true}) {
        plat::BltFx fx;
        fx.scale = 1.25;
        fx.effects = mirrored ? plat::kFxMirrorLeftRight : 0;
        ASSERT_EQ(dst.Blt(&d, &src, nullptr, plat::kBltWait | plat::kBltDdFx, &fx), 0);
        // Column 5 tells the two methods apart: 5 / 1.25 gives source column 4, while 5 * 10 / 13
        // would give 3.
        for (int dx = 0; dx < 13; ++dx) {
            // The cap keeps the expected column within the ten source columns. Mirroring then
            // counts from the other end, so column 0 shows source column 9.
            const int column = std::min(static_cast<int>(dx / 1.25), 9);
            EXPECT_EQ(dst.PixelAt(dx, 0), 'a' + (mirrored ? 9 - column : column)) << dx;
        }
    }
}

TEST(Blit, ColourFillHonoursTheClipper) {
    Surface dst(8, 2);
    Clear(dst, '.');
    auto clipper = std::make_shared<plat::Clipper>();
    // Right and bottom edges are exclusive, so this leaves columns 2 and 3 of the first row.
    clipper->SetClipRect({2, 0, 4, 1});
    dst.SetClipper(clipper);
    ASSERT_EQ(dst.Fill(nullptr, 'x'), 0);
    EXPECT_EQ(Row(dst, 0), "..xx....");
    EXPECT_EQ(Row(dst, 1), "........");
}

TEST(Blit, BlitWithinOneSurfaceReadsTheOriginalPixels) {
    Surface s(8, 1);
    Pattern(s); // abcdefgh
    // The rectangles overlap. Copying left to right in place would read columns already
    // overwritten and give "abababab".
    const Rect from{0, 0, 6, 1}, to{2, 0, 8, 1};
    ASSERT_EQ(s.Blt(&to, &s, &from, plat::kBltWait), 0);
    EXPECT_EQ(Row(s, 0), "ababcdef");
}

TEST(Blit, LostSurfacesFailUntilRestored) {
    Surface src(4, 2), dst(8, 4);
    // Only the source is lost, yet blits into the intact destination fail as well.
    src.MarkLost();
    EXPECT_EQ(dst.BltFast(0, 0, src, nullptr, 0), plat::kDisplaySurfaceLost);
    EXPECT_EQ(dst.Blt(nullptr, &src, nullptr, 0), plat::kDisplaySurfaceLost);
    std::uint8_t* bits = nullptr;
    EXPECT_EQ(src.Lock(&bits, nullptr), plat::kDisplaySurfaceLost);
    ASSERT_EQ(src.Restore(), plat::kDisplayOk);
    EXPECT_EQ(dst.BltFast(0, 0, src, nullptr, 0), plat::kDisplayOk);
}

TEST(Surface, LockHandsOutTheMemoryItselfWithItsPitch) {
    Surface s(5, 3);
    std::uint8_t* bits = nullptr;
    int pitch = 0;
    ASSERT_EQ(s.Lock(&bits, &pitch), 0);
    EXPECT_GE(pitch, 5);
    EXPECT_EQ(bits, s.Pixels());
    // Writes the last pixel of the last row through the pointer, which PixelAt must then see
    // without any copying back.
    bits[2 * pitch + 4] = 9;
    EXPECT_EQ(s.Unlock(), 0);
    EXPECT_EQ(s.PixelAt(4, 2), 9);
    // The lock has already been released, so a second unlock reports an error.
    EXPECT_NE(s.Unlock(), 0);
    // A surface without any width has no memory to hand out, so locking it fails.
    Surface none(0, 4);
    EXPECT_EQ(none.Lock(&bits, &pitch), plat::kDisplayGeneric);
}

} // namespace
