// The compass and the wind gauge: the picture each value shows, and that a
// change of value is drawn at once onto the visible page while an unchanged
// or unknown value draws nothing.

#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "hunt/instruments/instrument_ctrl.h"
#include "ids/weapon_frames.h"
#include "plat/headless_backend.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// Fills the page before each check. A pixel drawn in this same index would go unnoticed, so the
// bar is filled with a different one, 20.
constexpr std::uint8_t kMarker = 5;

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    // A file that cannot be opened yields an empty vector, which is left for the loading assertion
    // in SetUp to catch.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class InstrumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sprite file comes from a directory named by the environment; without the variable
        // the tests fail here rather than being skipped.
        const char* data = std::getenv("KVRN_DATA_DIR");
        ASSERT_NE(data, nullptr);
        // The class has to be registered before a window of that name can be created.
        plat::RegisterWindowClass(plat::WindowClass{"InstrumentTestHost", 0, {}, false});
        ASSERT_TRUE(host.CreateEx(0, "InstrumentTestHost", "host",
                                  plat::ws::Popup | plat::ws::Visible, {0, 0, 640, 480}, nullptr,
                                  0));
        ASSERT_TRUE(graphics.Initialize(&host, 640, 480, 8));
        ASSERT_TRUE(control.LoadFromBytes(ReadFile(std::string(data) + "/control.spf")));
        ASSERT_TRUE(controlSprites.CreateFromSpriteMap(&graphics, &control));
        ASSERT_TRUE(bar.Create(&graphics, 640, 73));
        bar.Fill(nullptr, 20);
        // The bar fills the bottom of the screen: 480 - 407 = 73 rows, the height of its surface.
        const plat::Rect barRect{0, 407, 640, 480};
        barView.Attach(&bar, graphics.Back(), &barRect, 0, 0);
    }

    // Makes a sprite placed in bar coordinates and attached to the bar and its view. The caller
    // receives ownership and hands it on to the instrument's Create.
    std::unique_ptr<GSprite> Picture(int set, int x, int y) {
        auto s = std::make_unique<GSprite>(x, y, 0, &controlSprites, set, &control);
        s->AttachTo(&bar, &barView);
        return s;
    }

    // Whether the visible page changed inside rect (bar coordinates) since it
    // was last marked.
    bool Drawn(const plat::Rect& rect) {
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                if (graphics.Primary()->Raw()->PixelAt(x, y + 407) != kMarker)
                    return true;
        return false;
    }
    void Mark() { graphics.Primary()->Fill(nullptr, kMarker); }

    // First member, so the headless backend is installed before the window and graphics objects
    // below are constructed.
    plat::HeadlessBackend* backend = &plat::InstallHeadlessBackend();
    plat::Window host;
    GGraphics graphics;
    GSpriteMap control;
    GSurface controlSprites;
    GSurface bar;
    GViewport barView{&graphics};
};

TEST_F(InstrumentTest, TheCompassShowsTheHeadingAndDrawsOnlyAChange) {
    GCompassCtrl compass;
    ASSERT_TRUE(compass.Create(&graphics, Picture(weapon_frames::kCompassSet, 409, 8), &host, 43));
    // The compass starts at 8, no direction, so heading 0 in the first case already counts as a
    // change.
    EXPECT_EQ(compass.Value(), 8);
    EXPECT_FALSE(compass.IsWindowVisible()); // made hidden; the bar shows it
    compass.ShowWindow(plat::sw::Show);
    const plat::Rect r = compass.Rect();
    struct Case {
        int heading;
        int frameId;
    };
    // The frame ids do not follow the order of the headings, so each pair is listed: heading 1
    // shows 161 but heading 5 shows 156.
    const Case cases[] = {{0, 155}, {1, 161}, {2, 160}, {3, 159},
                          {4, 158}, {5, 156}, {6, 162}, {7, 157}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        Mark();
        compass.SetHeading(c.heading);
        EXPECT_EQ(compass.Picture()->CurrentFrame()->frameId, c.frameId);
        EXPECT_TRUE(Drawn(r));
        EXPECT_FALSE(Drawn({0, 0, r.left, 73})); // only its own rectangle
        // Marking again wipes out the first drawing; setting the same heading must then leave the
        // page untouched.
        Mark();
        compass.SetHeading(c.heading);
        EXPECT_FALSE(Drawn(r));
    }
    Mark();
    // One value above the range and one below it. Both are ignored, so the picture for heading 7,
    // frame 157, remains.
    compass.SetHeading(9);
    compass.SetHeading(-1);
    EXPECT_FALSE(Drawn(r));
    EXPECT_EQ(compass.Picture()->CurrentFrame()->frameId, 157);
    // No direction: drawn only when the file has a picture for it.
    const bool hasNone = compass.Picture()->SelectFrameById(0);
    // The query above may itself have changed the picture, so heading 7's frame is put back before
    // the change to 8 is tried.
    compass.Picture()->SelectFrameById(157);
    Mark();
    compass.SetHeading(8);
    EXPECT_EQ(Drawn(r), hasNone);
}

TEST_F(InstrumentTest, TheWindGaugeShowsTheRelativeWindAndDrawsOnlyAChange) {
    GWindCtrl wind;
    ASSERT_TRUE(wind.Create(&graphics, Picture(weapon_frames::kWindGaugeSet, 491, 8), &host, 60));
    EXPECT_EQ(wind.Picture()->FrameIndex(), 8); // calm
    wind.ShowWindow(plat::sw::Show);
    const plat::Rect r = wind.Rect();
    // Indexed by wind value, giving the frame position rather than a frame id: wind 4 shows frame
    // 7, and calm, 8, shows frame 8.
    const int frameFor[9] = {0, 2, 1, 3, 7, 6, 4, 5, 8};
    // Calm comes last on purpose: the gauge already shows frame 8 at the start, but after wind 7
    // it is a real change and must be drawn.
    for (int w : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(w);
        Mark();
        wind.SetWind(w);
        EXPECT_EQ(wind.Picture()->FrameIndex(), frameFor[w]);
        EXPECT_TRUE(Drawn(r));
        Mark();
        wind.SetWind(w);
        EXPECT_FALSE(Drawn(r));
    }
    Mark();
    // 12 is outside 0 to 8, so the gauge stays calm and draws nothing.
    wind.SetWind(12);
    EXPECT_FALSE(Drawn(r));
    // Hidden, it changes its picture but draws nothing.
    wind.ShowWindow(plat::sw::Hide);
    // Marked after hiding, so anything the hiding itself put on the page is not mistaken for a
    // drawing by SetWind.
    Mark();
    wind.SetWind(3);
    EXPECT_EQ(wind.Picture()->FrameIndex(), 3);
    EXPECT_FALSE(Drawn(r));
}

} // namespace
