/*
 * Checks text output by drawing into a small one-byte-per-pixel buffer and reading the pixels
 * back, and by comparing measured widths and heights. Picture owns such a buffer: its Target is
 * what DrawText writes into, and Ink and Colours report what came out. The layout tests pass an
 * empty target with kTextCalcRect instead and take the size from the return value and from the
 * rectangle, which DrawText rewrites. No buffer or font is shared between tests.
 */
#include "plat/text.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

constexpr int kW = 200, kH = 80;

struct Picture {
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kW * kH, 0);
    // The target points into this Picture's own vector, so the Picture must outlive it. Rows lie
    // back to back with no padding, which At relies on for its y * kW + x.
    plat::PixelTarget Target() { return {pixels.data(), kW, kW, kH}; }
    std::uint8_t At(int x, int y) const { return pixels[y * kW + x]; }

    // The bounding box of every pixel not 0, as {left, top, right, bottom}.
    plat::TextRect Ink() const {
        // The box starts inside out so that the first inked pixel sets all four edges. A picture
        // without ink returns {200, 80, -1, -1}; one pixel at (5, 6) gives {5, 6, 6, 7}, the right
        // and bottom edges being exclusive.
        plat::TextRect box{kW, kH, -1, -1};
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (At(x, y)) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        return box;
    }
    std::set<std::uint8_t> Colours() const {
        return std::set<std::uint8_t>(pixels.begin(), pixels.end());
    }
};

// The expectation here records a failure but does not stop the test, so callers still assert on
// the pointer before they use it.
std::unique_ptr<plat::Font> Courier() {
    auto font = plat::Font::Create("Courier", 12, 700);
    EXPECT_NE(font, nullptr);
    return font;
}

TEST(Text, CourierIsTwelvePixelCellsAndMonospaced) {
    auto font = Courier();
    ASSERT_TRUE(font);
    EXPECT_LE(font->Height(), 12);
    EXPECT_GE(font->Height(), 10);
    // A narrow and a wide letter measure the same only in a monospaced face; the sans face below
    // shows that the comparison can tell the two apart.
    EXPECT_EQ(font->TextWidth("iiii"), font->TextWidth("WWWW"));
    auto sans = plat::Font::Create("MS Sans Serif", 13, 400);
    ASSERT_TRUE(sans);
    EXPECT_LT(sans->TextWidth("iiii"), sans->TextWidth("WWWW"));
}

// A character the font lacks, and a malformed byte, are drawn as one
// replacement glyph (the fonts lack U+FFFD: a white square), as wide as it
// and in the same pixels; never as a question mark or as nothing.
TEST(Text, MissingGlyphsAndBadBytesShowAReplacementGlyph) {
    for (const char* face : {"MS Sans Serif", "Courier"}) {
        auto font = plat::Font::Create(face, 16, 400);
        ASSERT_TRUE(font);
        // Every call starts from a blank picture and a full-size rectangle, so two results are
        // equal exactly when the drawn pixels are.
        auto draw = [&](std::string_view text) {
            Picture picture;
            plat::TextRect rect{0, 0, kW, kH};
            plat::DrawText(picture.Target(), *font, text, rect, 7, plat::kTextLeft);
            return picture.pixels;
        };
        // The literal is split before the B because B is a hex digit: unsplit, the escape would
        // read on as \xA1B.
        const std::string replaced = "A\xE2\x96\xA1"
                                     "B"; // U+25A1
        const auto expected = draw(replaced);
        // These two checks keep the loop below meaningful: the expected picture is neither a
        // dropped character nor a question mark.
        EXPECT_NE(draw("AB"), expected) << face;
        EXPECT_NE(draw("A?B"), expected) << face;
        // In turn: a three-byte character (U+65E5), a lone continuation byte, a four-byte
        // character (U+1F98C) and U+FFFD itself. Each must collapse to one glyph, not one per
        // byte.
        for (std::string_view text : {std::string_view("A\xE6\x97\xA5"
                                                       "B"),
                                      std::string_view("A\x80"
                                                       "B"),
                                      std::string_view("A\xF0\x9F\xA6\x8C"
                                                       "B"),
                                      std::string_view("A\xEF\xBF\xBD"
                                                       "B")}) {
            EXPECT_EQ(draw(text), expected) << face;
            EXPECT_EQ(font->TextWidth(text), font->TextWidth(replaced)) << face;
        }
        // Characters the font has are drawn as themselves.
        EXPECT_NE(draw("A\xC5\x81"
                       "B"),
                  expected)
            << face;
    }
}

TEST(Text, GlyphsUseOneIndexAndLeaveTheBackground) {
    auto font = Courier();
    ASSERT_TRUE(font);
    Picture picture;
    // With a background of 9 instead of 0, a glyph cell filled with 0 would show up as a third
    // colour, and so would any blended edge shade.
    std::fill(picture.pixels.begin(), picture.pixels.end(), 9);
    plat::TextRect rect{0, 0, kW, kH};
    plat::DrawText(picture.Target(), *font, "Weight: 420 lbs.", rect, 200, plat::kTextLeft);
    EXPECT_EQ(picture.Colours(), (std::set<std::uint8_t>{9, 200}));
}

TEST(Text, CentresEachLineAndClipsToTheRectangle) {
    auto font = Courier();
    ASSERT_TRUE(font);
    Picture picture;
    plat::TextRect rect{20, 10, 180, 70};
    plat::DrawText(picture.Target(), *font, "Bull elk", rect, 5, plat::kTextCentre);
    const plat::TextRect ink = picture.Ink();
    const int leftMargin = ink.left - rect.left, rightMargin = rect.right - ink.right;
    // Ink measures lit pixels, not character cells, so the blank columns inside the first and last
    // cells may upset the balance by about half a cell.
    EXPECT_NEAR(leftMargin, rightMargin, font->TextWidth("B") / 2 + 1);

    Picture clipped;
    // Ten by six pixels is narrower than the text and lower than one line, so both the right and
    // the bottom edge have to cut.
    plat::TextRect narrow{50, 10, 60, 16};
    plat::DrawText(clipped.Target(), *font, "A long line that cannot fit", narrow, 5,
                   plat::kTextLeft);
    const plat::TextRect box = clipped.Ink();
    EXPECT_GE(box.left, 50);
    EXPECT_LE(box.right, 60);
    EXPECT_GE(box.top, 10);
    EXPECT_LE(box.bottom, 16);
}

TEST(Text, LineBreaksAndWordWrap) {
    auto font = Courier();
    ASSERT_TRUE(font);
    const int line = font->Height();
    struct Case {
        const char* text;
        int width;
        unsigned format;
        // Zero marks the wrapped case, whose exact line count is not fixed. In the first case the
        // closing pair opens an empty third line, which counts towards the height.
        int lines;
    } cases[] = {
        {"Bear\n\rWeight: 300 lbs.\n\r", kW, plat::kTextLeft, 3}, // pairs are one break each
        {"a\r\nb", kW, plat::kTextLeft, 2},
        {"a\n\nb", kW, plat::kTextLeft, 3},
        {"Are you sure you would like to clear out your trophy room?", 100, plat::kTextWordBreak,
         0},
        {"one two", kW, plat::kTextWordBreak, 1},
        {"a\nb", kW, plat::kTextSingleLine, 1},
    };
    for (const Case& c : cases) {
        plat::TextRect rect{0, 0, c.width, 1000};
        // Measuring needs no pixels, hence the null target. The bottom of 1000 is replaced by the
        // measured one, as the last check of the loop confirms.
        const int height = plat::DrawText({nullptr, 0, 0, 0}, *font, c.text, rect, 1,
                                          c.format | plat::kTextCalcRect);
        if (c.lines > 0) {
            EXPECT_EQ(height, c.lines * line) << c.text;
        } else {
            // Wrapped: several lines, each within the width.
            EXPECT_GE(height, 4 * line) << c.text;
            EXPECT_LE(rect.right, c.width) << c.text;
        }
        EXPECT_EQ(rect.bottom, height) << c.text;
    }
}

TEST(Text, PrefixesShowOneAmpersandOrUnderline) {
    auto font = Courier();
    ASSERT_TRUE(font);
    plat::TextRect a{0, 0, kW, kH}, b{0, 0, kW, kH}, c{0, 0, kW, kH};
    plat::DrawText({}, *font, "B&&C score", a, 1, plat::kTextCalcRect);
    plat::DrawText({}, *font, "B&C score", b, 1, plat::kTextCalcRect | plat::kTextNoPrefix);
    plat::DrawText({}, *font, "B&C score", c, 1, plat::kTextCalcRect);
    EXPECT_EQ(a.right, b.right); // "&&" is one "&"
    EXPECT_LT(c.right, b.right); // a single "&" takes no room

    Picture plain, underlined;
    plat::TextRect r1{0, 0, kW, kH}, r2{0, 0, kW, kH};
    plat::DrawText(plain.Target(), *font, "BC", r1, 1, plat::kTextNoPrefix);
    plat::DrawText(underlined.Target(), *font, "B&C", r2, 1, plat::kTextLeft);
    // Neither B nor C reaches below the baseline, so lower ink can only come from the underline.
    EXPECT_GT(underlined.Ink().bottom, plain.Ink().bottom); // the C is underlined
}

TEST(Text, NearestPaletteIndex) {
    std::vector<plat::PaletteEntry> palette(256);
    palette[3] = {250, 5, 5, 0};
    palette[4] = {255, 0, 0, 0};
    palette[7] = {255, 0, 0, 0};
    palette[9] = {255, 255, 255, 0};
    EXPECT_EQ(plat::NearestPaletteIndex(palette, 255, 0, 0), 4); // exact, first of equals
    // Entry 3 is off by (10, 5, 5) and entry 4 by (15, 10, 10), so the less saturated red wins.
    EXPECT_EQ(plat::NearestPaletteIndex(palette, 240, 10, 10), 3);
    EXPECT_EQ(plat::NearestPaletteIndex(palette, 0, 0, 0), 0);
    EXPECT_EQ(plat::NearestPaletteIndex(palette, 250, 250, 240), 9);
}

} // namespace
