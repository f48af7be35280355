/*
 * Exercises the display layer with a fake present handler and no real screen. A test draws on the
 * primary or back page, or changes the palette, then calls Flip or PresentIfDirty and checks how
 * often the handler ran and what the first pixel looked like. The handlers are global to plat, so
 * the fixture installs its own for each test and removes it afterwards. A picture reaches the
 * handler only when its pixels or colours differ from the last one presented, and most counts here
 * rest on that. The later tests cover mode requests, index to colour conversion and the system
 * colour table.
 */
#include "plat/display.h"
#include "plat/display_colours.h"
#include "plat/display_present.h"

#include <gtest/gtest.h>

namespace {

// What the present handler saw last; count starts from zero after SetUp has shown the first
// picture.
struct Presented {
    int count = 0;
    std::uint8_t firstPixel = 0;
    plat::PaletteEntry firstColour{};
};

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler captures this fixture, so TearDown must replace it before the fixture is
        // destroyed.
        plat::SetPresentHandler([this](const plat::FrameView& frame) {
            ++presented.count;
            presented.firstPixel = frame.pixels[0];
            // Looked up through the palette, so a recolouring shows here even when the pixel index
            // stays the same.
            presented.firstColour = frame.palette[frame.pixels[0]];
        });
        ASSERT_EQ(display.SetDisplayMode(640, 480, 8), plat::kDisplayOk);
        ASSERT_EQ(display.CreatePrimary(), plat::kDisplayOk);
        // Shows the blank picture once so nothing is left to present, then clears the record.
        // Without this the first PresentIfDirty or Flip in a test would count the start-up picture
        // too.
        display.Present();
        presented = {};
    }
    void TearDown() override {
        plat::SetPresentHandler({});
        // One test installs a mode handler that refers to its own local variables, which are gone
        // by now.
        plat::SetDisplayModeHandler({});
    }

    plat::Display display;
    Presented presented;
};

TEST_F(DisplayTest, FlipSwapsThePagesAndPresentsTheNewPicture) {
    display.Primary()->Fill(nullptr, 1);
    display.BackBuffer()->Fill(nullptr, 2);
    // Flip presents by itself; no PresentIfDirty call is needed for the count to reach 1.
    ASSERT_EQ(display.Flip(), plat::kDisplayOk);
    EXPECT_EQ(display.Primary()->PixelAt(0, 0), 2);
    EXPECT_EQ(display.BackBuffer()->PixelAt(0, 0), 1); // the previously visible picture
    EXPECT_EQ(presented.count, 1);
    EXPECT_EQ(presented.firstPixel, 2);
    // Flipping to the desktop's page goes back to the page visible at creation.
    ASSERT_EQ(display.FlipToGdiSurface(), 0);
    EXPECT_EQ(display.Primary()->PixelAt(0, 0), 1);
    // The desktop's page is already visible, so a second call must leave it there rather than swap
    // again.
    ASSERT_EQ(display.FlipToGdiSurface(), 0);
    EXPECT_EQ(display.Primary()->PixelAt(0, 0), 1);
}

TEST_F(DisplayTest, WritesToThePrimaryAndPaletteChangesArePresentedOnRequest) {
    EXPECT_FALSE(plat::PresentIfDirty());
    display.BackBuffer()->Fill(nullptr, 3); // not visible: nothing to present
    EXPECT_FALSE(plat::PresentIfDirty());

    const plat::Rect r{0, 0, 10, 10};
    // The rectangle covers pixel (0, 0), the one the handler records.
    display.Primary()->Fill(&r, 4);
    EXPECT_TRUE(plat::PresentIfDirty());
    EXPECT_EQ(presented.firstPixel, 4);
    EXPECT_FALSE(plat::PresentIfDirty());

    auto palette = std::make_shared<plat::Palette>();
    const plat::PaletteEntry green{0, 255, 0, 0};
    // Entry 4 is the index just drawn at pixel (0, 0), so firstColour follows it.
    palette->SetEntries(4, 1, &green);
    display.Primary()->SetPalette(palette);
    EXPECT_TRUE(plat::PresentIfDirty());
    EXPECT_EQ(presented.firstColour, green);
    const plat::PaletteEntry red{255, 0, 0, 0};
    // The palette is shared with the surface, so a change made after SetPalette still has to be
    // noticed.
    palette->SetEntries(4, 1, &red);
    EXPECT_TRUE(plat::PresentIfDirty());
    EXPECT_EQ(presented.firstColour, red);
    EXPECT_EQ(presented.count, 3);

    // Written and recoloured, but showing what is shown already: nothing is presented.
    std::uint8_t* bits = nullptr;
    display.Primary()->Lock(&bits, nullptr);
    display.Primary()->Unlock();
    EXPECT_FALSE(plat::PresentIfDirty());
    palette->SetEntries(4, 1, &red);
    EXPECT_FALSE(plat::PresentIfDirty());
    // A different palette object with equal colours: what counts is the colours, not which object
    // holds them.
    display.Primary()->SetPalette(std::make_shared<plat::Palette>(*palette));
    EXPECT_FALSE(plat::PresentIfDirty());
    EXPECT_EQ(presented.count, 3);
    // One pixel differs: presented.
    display.Primary()->Lock(&bits, nullptr);
    // Offset 640 * 479 + 639 = 307199 lies far from the first pixel, so a comparison that stopped
    // early would miss the change.
    bits[640 * 479 + 639] = 9;
    display.Primary()->Unlock();
    EXPECT_TRUE(plat::PresentIfDirty());
    EXPECT_EQ(presented.count, 4);
}

// The same picture flipped onto the screen again, as the dirty-rectangle
// scheme does when it brings the second page up to date, is not presented
// again; a new one is, once.
TEST_F(DisplayTest, APictureIsPresentedOnceHoweverOftenItIsFlipped) {
    display.Primary()->Fill(nullptr, 5);
    display.BackBuffer()->Fill(nullptr, 5);
    ASSERT_EQ(display.Flip(), plat::kDisplayOk);
    EXPECT_EQ(presented.count, 1);
    ASSERT_EQ(display.Flip(), plat::kDisplayOk);
    ASSERT_EQ(display.Flip(), plat::kDisplayOk);
    EXPECT_EQ(presented.count, 1);
    const plat::Rect r{100, 100, 101, 101};
    // Only the back page gets the 6, so this flip shows a new picture. The page that then becomes
    // the back one still lacks it; the same fill below makes both pages equal, and the flip after
    // that presents nothing.
    display.BackBuffer()->Fill(&r, 6);
    ASSERT_EQ(display.Flip(), plat::kDisplayOk);
    EXPECT_EQ(presented.count, 2);
    display.BackBuffer()->Fill(&r, 6);
    ASSERT_EQ(display.Flip(), plat::kDisplayOk);
    EXPECT_EQ(presented.count, 2);
}

TEST_F(DisplayTest, FlipWhileLockedIsRefused) {
    std::uint8_t* bits = nullptr;
    display.BackBuffer()->Lock(&bits, nullptr);
    // A lock on either page's memory must not outlive a swap, so Flip refuses with a busy result.
    // The refusal is not lasting: the same call succeeds after Unlock.
    EXPECT_EQ(display.Flip(), plat::kDisplaySurfaceBusy);
    display.BackBuffer()->Unlock();
    EXPECT_EQ(display.Flip(), plat::kDisplayOk);
}

TEST_F(DisplayTest, CaptureHasTheVisiblePageAndItsCurrentPalette) {
    display.Primary()->Fill(nullptr, 7);
    // Right and bottom are exclusive, so this is the single pixel (639, 479).
    const plat::Rect corner{639, 479, 640, 480};
    display.Primary()->Fill(&corner, 9);
    // A different value on the hidden page, so capturing the wrong page would show up as 8.
    display.BackBuffer()->Fill(nullptr, 8);
    auto palette = std::make_shared<plat::Palette>();
    const plat::PaletteEntry dim{10, 20, 30, 0};
    palette->SetEntries(7, 1, &dim);
    display.Primary()->SetPalette(palette);
    // Nothing has been presented since the drawing, so the capture must read the page and palette
    // as they are now.
    auto capture = plat::CaptureScreen();
    ASSERT_TRUE(capture);
    EXPECT_EQ(capture->width, 640);
    EXPECT_EQ(capture->height, 480);
    ASSERT_EQ(capture->pixels.size(), 640u * 480u);
    EXPECT_EQ(capture->pixels[0], 7);
    EXPECT_EQ(capture->pixels.back(), 9);
    EXPECT_EQ(capture->palette[7], dim);
}

TEST_F(DisplayTest, DisplayModeGoesThroughTheBackend) {
    std::vector<bool> requests;
    bool allow = true;
    // The handler's answer decides the result: once allow is false, the same mode request fails.
    plat::SetDisplayModeHandler([&](bool fullScreen) {
        requests.push_back(fullScreen);
        return allow;
    });
    EXPECT_EQ(display.RestoreDisplayMode(), plat::kDisplayOk);
    EXPECT_EQ(display.SetDisplayMode(640, 480, 8), plat::kDisplayOk);
    allow = false;
    EXPECT_NE(display.SetDisplayMode(640, 480, 8), plat::kDisplayOk);
    // False comes from RestoreDisplayMode, the two trues from SetDisplayMode, the refused one
    // included. The 16-bit request comes after this check, so whether it reaches the handler is
    // left open.
    EXPECT_EQ(requests, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(display.SetDisplayMode(640, 480, 16), plat::kDisplayInvalidParams);
}

TEST(Present, ConversionMapsEveryIndexThroughThePalette) {
    plat::PaletteEntry palette[256] = {};
    palette[1] = {0x12, 0x34, 0x56, 0};
    palette[2] = {0xFF, 0x00, 0x80, 0};
    // Two rows of two pixels, each padded to four bytes. Row 0 is 1, 2 and row 1 is 2, 1; reading
    // without the pitch would take the padding zeros as row 1.
    const std::uint8_t pixels[] = {1, 2, 0, 0, /* pitch 4 */ 2, 1, 0, 0};
    std::uint32_t out[4] = {};
    // The output pitch is in bytes, here 8. Entry 1 becomes 0x12 << 16 | 0x34 << 8 | 0x56 =
    // 0x123456.
    plat::ConvertToXrgb(pixels, 4, 2, 2, palette, out, 2 * sizeof(std::uint32_t));
    EXPECT_EQ(out[0], 0x123456u);
    EXPECT_EQ(out[1], 0xFF0080u);
    EXPECT_EQ(out[2], 0xFF0080u);
    EXPECT_EQ(out[3], 0x123456u);
}

TEST(SystemColours, KeptLocallyAndUnknownElementsRefused) {
    // The colours are kept for the whole process, so the test resets them before and after.
    plat::ResetSysColours();
    const int elements[] = {plat::kColourWindow, plat::kColourHighlightText};
    const std::uint32_t colours[] = {0x000000, 0x000000};
    ASSERT_TRUE(plat::SetSysColours(2, elements, colours));
    EXPECT_EQ(plat::GetSysColour(plat::kColourWindow), 0u);
    EXPECT_EQ(plat::GetSysColour(plat::kColourWindowText), 0u);
    // The first element is valid and the second is not. The call must change nothing at all, so
    // the window text colour stays 0.
    const int bad[] = {plat::kColourWindowText, 99};
    const std::uint32_t white[] = {0xFFFFFF, 0xFFFFFF};
    EXPECT_FALSE(plat::SetSysColours(2, bad, white));
    EXPECT_EQ(plat::GetSysColour(plat::kColourWindowText), 0u);
    plat::ResetSysColours();
    EXPECT_EQ(plat::GetSysColour(plat::kColourWindow), 0xFFFFFFu);
}

} // namespace
