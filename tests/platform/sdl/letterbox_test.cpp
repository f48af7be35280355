/*
 * Checks the two directions of the picture's scaling: LetterboxRect places the 640 x 480 picture
 * in a window, and WindowToLogical and LogicalToWindow convert points through such a rectangle.
 * Rectangles hold left, top, right and bottom, not a width and height.
 */
#include "letterbox.h"

#include <gtest/gtest.h>

namespace plat::sdl {
namespace {

TEST(Letterbox, CentresTheLargestPictureOfTheRightShape) {
    struct Case {
        int w, h;
        bool integer;
        Rect expected;
    };
    // For 1920 x 1080 the scale is the smaller of 1920/640 = 3 and 1080/480 = 2.25. The picture is
    // then 1440 wide, leaving (1920 - 1440) / 2 = 240 on each side.
    const Case cases[] = {
        {640, 480, false, {0, 0, 640, 480}},
        {1280, 960, false, {0, 0, 1280, 960}},
        {1920, 1080, false, {240, 0, 1680, 1080}}, // pillar-boxed, x2.25
        {1920, 1080, true, {320, 60, 1600, 1020}}, // whole multiples only: x2
        {1280, 1024, false, {0, 32, 1280, 992}},   // letter-boxed
        {1280, 1024, true, {0, 32, 1280, 992}},
        {320, 240, true, {0, 0, 320, 240}}, // smaller than one: scaled down anyway
        {0, 0, false, {0, 0, 640, 480}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LetterboxRect(c.w, c.h, c.integer), c.expected) << c.w << "x" << c.h;
}

TEST(Letterbox, WindowPositionsMapToLogicalPixelsClampedAtTheEdges) {
    const Rect box{240, 0, 1680, 1080}; // x2.25
    struct Case {
        double x, y;
        Point expected;
    };
    // Positions round down: 2.2 / 2.25 is still pixel 0, 2.3 / 2.25 is already pixel 1.
    const Case cases[] = {
        {240, 0, {0, 0}},       {242.2, 2.2, {0, 0}},
        {242.3, 2.3, {1, 1}},   {1679.9, 1079.9, {639, 479}},
        {0, 0, {0, 0}},         {1919, 1079, {639, 479}},
        {960, 540, {320, 240}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowToLogical(c.x, c.y, box), c.expected) << c.x << "," << c.y;
    // A warp lands on the pixel it names.
    for (Point p : {Point{0, 0}, Point{320, 210}, Point{639, 479}, Point{17, 401}}) {
        // Pixel 17 begins at 240 + 17 * 2.25 = 278.25, so truncating to 278 would read back as 16;
        // the warp has to land further in.
        const Point w = LogicalToWindow(p, box);
        EXPECT_EQ(WindowToLogical(w.x, w.y, box), p);
    }
}

} // namespace
} // namespace plat::sdl
