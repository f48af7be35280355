/*
 * Drives the display device through palette changes, suspend and resume, failed mode changes and
 * dialog blits, then reads raw pixels and palette entries back to see the effect. Most tests use a
 * fixture that adds a known 256-entry palette to the scene, so an expected colour can be worked
 * out from its index. Refused display modes are simulated through a process-wide handler, which
 * has to be cleared again before another test sets up a device.
 */
#include "engine/graphics/palette.h"
#include "plat/display_colours.h"
#include "plat/display_present.h"
#include "scene_fixture.h"

#include <gtest/gtest.h>

namespace {

using fixtures::SceneTest;

// Entry i of the test palette: (i, 255 - i, i / 2).
plat::PaletteEntry Entry(int i) {
    return {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
            static_cast<std::uint8_t>(i / 2), 0};
}

class DeviceTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GDIB dib;
        // The two pixels do not matter; the picture is here for its colour table, which follows
        // the same formula as Entry.
        ASSERT_TRUE(dib.ReadFromBytes(fixtures::Bmp({{"ab"}})));
        dib.SetKeyIndex(3);
        ASSERT_TRUE(palette.CreateFromImage(dib));
        graphics.SetPalette(&palette);
    }
    // A test that stops early at an ASSERT would otherwise leave its handler in place for the next
    // one.
    void TearDown() override { plat::SetDisplayModeHandler({}); }
    plat::PaletteEntry Shown(int i) {
        return graphics.Primary()->Raw()->GetPalette()->Entries()[i];
    }
    GPalette palette;
};

TEST_F(DeviceTest, SetPaletteShowsItAndGivesTheScratchItsKey) {
    EXPECT_EQ(Shown(200), Entry(200));
    EXPECT_EQ(graphics.Scratch()->KeyIndex(), 3);
    EXPECT_EQ(graphics.Primary()->KeyIndex(), 3);
    EXPECT_EQ(graphics.CurrentPalette(), &palette);
}

TEST_F(DeviceTest, FadesAndTintsStartFromTheSavedPaletteAndDoNotCompound) {
    // The arguments are percent, first entry and count: entries 10 to 14 go black, and the
    // neighbours 9 and 15 show that both ends are exact.
    ASSERT_EQ(graphics.FadePalette(100, 10, 5), 0);
    EXPECT_EQ(Shown(10), (plat::PaletteEntry{0, 0, 0, 0}));
    EXPECT_EQ(Shown(14), (plat::PaletteEntry{0, 0, 0, 0}));
    EXPECT_EQ(Shown(15), Entry(15));
    EXPECT_EQ(Shown(9), Entry(9));
    ASSERT_EQ(graphics.FadePalette(50, 0, 256), 0);
    // The same fade again must change nothing. Working from the shown colours instead of the saved
    // ones would halve red 201 twice, to about 50.
    ASSERT_EQ(graphics.FadePalette(50, 0, 256), 0);
    EXPECT_EQ(Shown(201), (plat::PaletteEntry{100, 27, 50, 0})); // 201 - 100.5, 54 - 27, 100 - 50
    ASSERT_EQ(graphics.FadePalette(0, 0, 256), 0);
    EXPECT_EQ(Shown(201), Entry(201));
    // A tint of green and blue leaves only red; the other entries keep what they show.
    ASSERT_EQ(graphics.FadePalette(50, 0, 256), 0);
    ASSERT_EQ(graphics.TintPalette(100, 6, 100, 10), 0);
    // Entry 105 is (105, 150, 52) and shows as (52, 75, 26) after the half fade. The tint takes
    // green and blue away and leaves red at the faded 52, not the saved 105. Entry 110 is the
    // first one past the ten tinted.
    EXPECT_EQ(Shown(105), (plat::PaletteEntry{52, 0, 0, 0}));
    EXPECT_EQ(Shown(110), (plat::PaletteEntry{55, 72, 27, 0}));
    graphics.RestorePalette();
    EXPECT_EQ(Shown(105), Entry(105));
    EXPECT_EQ(Shown(110), Entry(110));
}

TEST_F(DeviceTest, FadesBeyondThePaletteAreRefused) {
    // In order: a range that runs past 256, a start past the end even with nothing to change, a
    // negative start, and one entry too many.
    for (const auto& [first, count] : {std::pair{200, 100}, {257, 0}, {-1, 5}, {0, 257}}) {
        EXPECT_NE(graphics.FadePalette(100, first, count), 0) << first << " " << count;
        EXPECT_NE(graphics.TintPalette(100, 7, first, count), 0) << first << " " << count;
    }
    EXPECT_EQ(Shown(255), Entry(255));
}

TEST_F(DeviceTest, SystemColoursFollowTheDevice) {
    EXPECT_EQ(plat::GetSysColour(plat::kColourWindow), 0x000000u);
    EXPECT_EQ(plat::GetSysColour(plat::kColourWindowText), 0xFFFFFFu);
    // The black and white scheme holds only while the device has the display; both Suspend and
    // ReleaseAll bring the ordinary colours back.
    graphics.Suspend();
    EXPECT_EQ(plat::GetSysColour(plat::kColourWindow), 0xFFFFFFu);
    EXPECT_EQ(plat::GetSysColour(plat::kColourHighlight), 0x800000u);
    graphics.Resume();
    EXPECT_EQ(plat::GetSysColour(plat::kColourHighlightText), 0x000000u);
    graphics.ReleaseAll();
    EXPECT_EQ(plat::GetSysColour(plat::kColourWindowText), 0x000000u);
}

TEST_F(DeviceTest, ResumeRedrawsSceneryAndTheWholePictureTwice) {
    auto tree = Make(fixtures::treeSet, 40, 0, 10, 0);
    background.Add(tree.get());
    Settle();
    graphics.Suspend();
    EXPECT_FALSE(graphics.IsReady());
    EXPECT_TRUE(graphics.NextList().IsEmpty());
    panorama.Fill(nullptr, 'g'); // what a lost panorama gets back from its picture
    // A value other than 0, so that the check after Resume proves the visible page was cleared.
    graphics.Primary()->Fill(nullptr, 9);
    graphics.Resume();
    ASSERT_TRUE(graphics.IsReady());
    EXPECT_EQ(fixtures::Row(panorama, 1, 39, 44), "gTTTg");
    EXPECT_EQ(graphics.Primary()->Raw()->PixelAt(0, 0), 0);
    const plat::Rect whole{0, 0, 640, 60};
    // The whole picture is queued for this pass and for the one after it, so a single RedrawDirty
    // does not use up the repair.
    EXPECT_EQ(graphics.NextList().Rects(), std::list<plat::Rect>{whole});
    EXPECT_EQ(graphics.AfterNextList().Rects(), std::list<plat::Rect>{whole});
    graphics.RedrawDirty();
    EXPECT_EQ(BackRow(1, 39, 44), "gTTTg");
}

TEST_F(DeviceTest, ResumeWithoutTheDisplayModeLeavesTheDeviceNotReady) {
    graphics.Suspend();
    // Refuses full screen and accepts a windowed mode, so Resume cannot get the display back.
    plat::SetDisplayModeHandler([](bool fullScreen) { return !fullScreen; });
    graphics.Resume();
    EXPECT_FALSE(graphics.IsReady());
    graphics.Back()->Fill(nullptr, 7);
    const plat::Rect corner{0, 0, 10, 10};
    graphics.AddDirtyNext(&corner);
    graphics.RedrawDirty();
    EXPECT_EQ(Back(0, 0), 7); // the pass drew nothing
    plat::SetDisplayModeHandler({});
    // A failed Resume is not final: once the mode can be set, calling it again is enough.
    graphics.Resume();
    EXPECT_TRUE(graphics.IsReady());
}

TEST(Device, InitializeReportsAModeThatCannotBeSet) {
    plat::SetDisplayModeHandler([](bool) { return false; });
    GGraphics graphics;
    EXPECT_FALSE(graphics.Initialize(nullptr, 640, 480, 8));
    EXPECT_EQ(graphics.LastError(), 5);
    EXPECT_EQ(graphics.Primary(), nullptr);
    EXPECT_EQ(graphics.Display(), nullptr);
    plat::SetDisplayModeHandler({});
    // The mode handler is cleared by now, so it is the depth of 16 bits that is refused. The same
    // object then initializes at 8 bits, so earlier failures do not spoil it.
    EXPECT_FALSE(graphics.Initialize(nullptr, 640, 480, 16));
    ASSERT_TRUE(graphics.Initialize(nullptr, 640, 480, 8));
    EXPECT_EQ(graphics.Scratch()->Width(), 800);
    EXPECT_EQ(graphics.Scratch()->Height(), 1000);
    EXPECT_EQ(graphics.Back()->Caps(), GSurface::capsBackBuffer);
}

TEST_F(DeviceTest, BlitToScreenCopiesADialogOntoBothPages) {
    GSurface dialog;
    ASSERT_TRUE(dialog.Create(&graphics, 30, 20));
    dialog.Fill(nullptr, 'd');
    const plat::Rect at{620, 100, 650, 120}; // leaves the screen: the fallback clips
    graphics.Primary()->Fill(nullptr, 0);
    graphics.Back()->Fill(nullptr, 0);
    // Columns 640 to 649 lie off the screen, which makes the result false.
    EXPECT_FALSE(graphics.BlitToScreen(&dialog, GGraphics::toPrimary | GGraphics::toBack, &at));
    const plat::Rect inside{100, 100, 130, 120};
    EXPECT_TRUE(graphics.BlitToScreen(&dialog, GGraphics::toPrimary | GGraphics::toBack, &inside));
    for (GSurface* page : {graphics.Primary(), graphics.Back()}) {
        // Columns 99 to 130 are read: one pixel on either side of the 30 dialog columns, so a
        // shift or an extra column would show.
        EXPECT_EQ(fixtures::Row(*page, 100, 99, 131),
                  std::string(1, '\0') + std::string(30, 'd') + std::string(1, '\0'));
        EXPECT_EQ(page->Raw()->PixelAt(100, 120), 0);
    }
    // Without a rectangle the dialog lands at the top-left corner, and the page that was not named
    // stays as it was.
    EXPECT_TRUE(graphics.BlitToScreen(&dialog, GGraphics::toBack));
    EXPECT_EQ(Back(0, 0), 'd');
    EXPECT_EQ(graphics.Primary()->Raw()->PixelAt(0, 0), 0);
}

TEST_F(DeviceTest, SurfacesAreCounted) {
    const int alive = GSurface::AliveCount();
    const long long bytes = GSurface::TotalBytes();
    {
        GSurface s;
        ASSERT_TRUE(s.Create(&graphics, 10, 3));
        EXPECT_EQ(GSurface::AliveCount(), alive + 1);
        // Memory is counted by pitch and not by the width of 10, since rows may be padded.
        EXPECT_EQ(GSurface::TotalBytes(), bytes + s.Pitch() * 3);
        GSurface none;
        EXPECT_FALSE(none.Create(&graphics, 0, 5));
        EXPECT_EQ(none.Caps(), 0u);
    }
    EXPECT_EQ(GSurface::AliveCount(), alive);
    EXPECT_EQ(GSurface::TotalBytes(), bytes);
}

} // namespace
