/*
 * Checks how a GViewport maps a source surface onto a rectangle of the back buffer. The scroll
 * position picks the source pixel shown at the rectangle's corner; an axis either wraps, so the
 * view is put together from pieces across the seam, or stops at the source's edge. Redraw copies
 * the pixels, while a change of view is reported through a sprite list's notifier to the dirty
 * lists of the graphics object.
 */
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/viewport.h"
#include "fixtures.h"

#include <gtest/gtest.h>

namespace {

class ViewportTest : public fixtures::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        ASSERT_TRUE(panorama.Create(&graphics, 2560, 8));
        ASSERT_EQ(panorama.Lock(), 0);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 2560; ++x)
                panorama.LockedBits()[y * panorama.Pitch() + x] = Code(x, y);
        panorama.Unlock();
    }
    // The pixel at panorama (x, y): the low bits of x, and the row in the top bits.
    static std::uint8_t Code(int x, int y) { return static_cast<std::uint8_t>((x % 32) + 32 * y); }

    GSurface panorama;
};

TEST_F(ViewportTest, AWrappingPanoramaShowsTwoPiecesAcrossItsSeam) {
    const plat::Rect rect{0, 0, 640, 8};
    GViewport view(&graphics);
    view.SetWrap(true, false);
    view.Attach(&panorama, graphics.Back(), &rect, 2300, 0);
    view.Redraw();
    EXPECT_EQ(view.PieceMode(), 2);
    // From 2300 there are 260 columns left before the seam at 2560. Screen column 259 therefore
    // shows source 2559, 260 shows source 0, and 639 shows 379.
    for (int sx : {0, 259, 260, 639}) {
        const int source = (2300 + sx) % 2560;
        EXPECT_EQ(graphics.Back()->Raw()->PixelAt(sx, 3), Code(source, 3)) << sx;
    }
    view.Scroll(-2310, 0); // to -10
    EXPECT_EQ(view.ScrollX(), 2550);
    view.Redraw();
    EXPECT_EQ(graphics.Back()->Raw()->PixelAt(9, 0), Code(2559, 0));
    EXPECT_EQ(graphics.Back()->Raw()->PixelAt(10, 0), Code(0, 0));
}

TEST_F(ViewportTest, ScrollPositionsAreNormalised) {
    const plat::Rect rect{0, 0, 640, 8};
    const struct {
        bool wrap;
        int start, dx, expected;
    } cases[] = {
        {false, 0, 5000, 1920}, {false, 100, -500, 0},      {true, 0, -10, 2550},
        {true, 2550, 20, 10},   {true, 0, 2560 * 3 + 7, 7}, {false, 1900, 19, 1919},
    };
    // Without wrap the position is clamped to 0..1920, the panorama's 2560 less the view's 640.
    // With wrap it is reduced modulo 2560: 2550 + 20 gives 10, and three full turns plus 7 give 7.
    for (const auto& c : cases) {
        GViewport view(&graphics);
        view.SetWrap(c.wrap, false);
        view.Attach(&panorama, graphics.Back(), &rect, c.start, 0);
        view.Scroll(c.dx, 0);
        EXPECT_EQ(view.ScrollX(), c.expected) << c.wrap << " " << c.start << " " << c.dx;
    }
}

TEST_F(ViewportTest, ASourceOfTheRectanglesSizeIgnoresScrollAndALargerRectangleShrinks) {
    GSurface picture;
    ASSERT_TRUE(picture.Create(&graphics, 100, 50));
    GSpriteList list;
    list.Notifier()->SetGraphics(&graphics);
    const plat::Rect exact{10, 10, 110, 60};
    GViewport view(&graphics, &picture, graphics.Back(), &exact, 0, 0);
    // The notifier is set after the view was attached, so the dirty list can hold nothing from the
    // attaching when the scroll is tested.
    view.SetNotifier(list.Notifier());
    view.Scroll(5, 5);
    EXPECT_EQ(view.ScrollX(), 0);
    EXPECT_TRUE(graphics.NextList().IsEmpty()); // nothing moved, nothing to redraw
    const plat::Rect large{0, 0, 300, 300};
    // The rectangle keeps its corner and shrinks to the picture's 100 x 50.
    view.SetDestRect(large);
    plat::Rect got{};
    view.GetDestRect(&got);
    EXPECT_EQ(got, (plat::Rect{0, 0, 100, 50}));
}

TEST_F(ViewportTest, SourceToScreenFollowsTheWrap) {
    const plat::Rect rect{20, 0, 660, 8};
    GViewport view(&graphics);
    view.SetWrap(true, false);
    view.Attach(&panorama, graphics.Back(), &rect, 2300, 0);
    const struct {
        int scroll, left, screen;
    } cases[] = {
        {2300, 100, 100 + 260 + 20},    // repeated part right of the seam
        {2300, 2400, 2400 - 2300 + 20}, // before the seam
        {0, 2540, -20 + 20},            // beyond the right edge: the repetition at the left
        {0, 300, 300 + 20},
    };
    for (const auto& c : cases) {
        GViewport v(&graphics);
        v.SetWrap(true, false);
        v.Attach(&panorama, graphics.Back(), &rect, c.scroll, 0);
        plat::Rect r{c.left, 2, c.left + 40, 6};
        // The rectangle is converted in place, moved but not clipped. At scroll 2300, column 100
        // gives 100 - 2300 + 2560 + 20 = 380. At scroll 0, columns 2540..2580 cross the seam and
        // start at screen 0, left of the view, so that their second half appears at the view's
        // left edge.
        v.SourceToScreen(&r);
        EXPECT_EQ(r.left, c.screen) << c.scroll << " " << c.left;
        EXPECT_EQ(r.Width(), 40);
        EXPECT_EQ(r.top, 2);
    }
}

TEST_F(ViewportTest, ScrollingReportsTheViewForBothPasses) {
    GSpriteList list;
    list.Notifier()->SetGraphics(&graphics);
    const plat::Rect rect{0, 0, 640, 8};
    GViewport view(&graphics);
    view.SetNotifier(list.Notifier());
    view.Attach(&panorama, graphics.Back(), &rect, 0, 0);
    // Two passes use up what Attach reported, since a change is listed for the next pass and for
    // the one after it.
    graphics.RedrawDirty();
    graphics.RedrawDirty();
    ASSERT_TRUE(graphics.NextList().IsEmpty());
    view.Scroll(3, 0);
    ASSERT_EQ(graphics.NextList().Rects().size(), 1u);
    EXPECT_EQ(graphics.NextList().Rects().front(), rect);
    EXPECT_EQ(graphics.AfterNextList().Rects().front(), rect);
}

TEST_F(ViewportTest, RedrawPartCopiesOnlyTheViewOfThatRectangle) {
    const plat::Rect rect{0, 0, 640, 8};
    GViewport view(&graphics);
    view.SetWrap(true, false);
    view.Attach(&panorama, graphics.Back(), &rect, 2500, 0);
    // 255 marks untouched pixels. The panorama has that code in row 7 alone, so it cannot be
    // confused with a copied pixel in the rows checked here.
    graphics.Back()->Fill(nullptr, 255);
    // Source column 10 lies beyond the seam: 10 - 2500 + 2560 = 70 on the screen. The right and
    // bottom edges are exclusive, so column 80 and row 4 stay untouched.
    view.RedrawPart(plat::Rect{10, 2, 20, 4}); // shown at screen 70..80
    EXPECT_EQ(graphics.Back()->Raw()->PixelAt(69, 2), 255);
    EXPECT_EQ(graphics.Back()->Raw()->PixelAt(70, 2), Code(10, 2));
    EXPECT_EQ(graphics.Back()->Raw()->PixelAt(79, 3), Code(19, 3));
    EXPECT_EQ(graphics.Back()->Raw()->PixelAt(80, 3), 255);
    EXPECT_EQ(graphics.Back()->Raw()->PixelAt(70, 4), 255);
    EXPECT_EQ(view.ScrollX(), 2500);
}

} // namespace

namespace {

TEST_F(ViewportTest, WrappingBothWaysUsesFourPieces) {
    GSurface tile;
    ASSERT_TRUE(tile.Create(&graphics, 8, 8));
    ASSERT_EQ(tile.Lock(), 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tile.LockedBits()[y * tile.Pitch() + x] = static_cast<std::uint8_t>(x + 8 * y);
    tile.Unlock();
    const plat::Rect rect{100, 50, 108, 58};
    const struct {
        bool wrapX, wrapY;
        int mode;
    } cases[] = {{true, true, 4}, {false, true, 3}, {true, false, 2}};
    for (const auto& c : cases) {
        GViewport view(&graphics);
        view.SetWrap(c.wrapX, c.wrapY);
        view.Attach(&tile, graphics.Back(), &rect, 3, 5);
        view.Redraw();
        EXPECT_EQ(view.PieceMode(), c.mode);
        // The positions are read back because an axis without wrap may not keep its start value: a
        // view as large as the 8-pixel tile has room for position 0 alone. With both axes
        // wrapping, (3, 5) splits the view into 5 + 3 columns and 3 + 5 rows, four pieces.
        const int sx = view.ScrollX(), sy = view.ScrollY();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(graphics.Back()->Raw()->PixelAt(100 + x, 50 + y),
                          (x + sx) % 8 + 8 * ((y + sy) % 8))
                    << c.mode << " at " << x << "," << y;
    }
}

} // namespace
