// The window's size and place when it is not full screen: the chosen scale
// when it fits the desktop's usable area, else the largest whole scale that
// does, else the largest 4:3 size; centred in that area, frame included.

#include "window_size.h"

#include <gtest/gtest.h>

namespace plat::sdl {
namespace {

TEST(WindowSize, TheWindowStaysInsideTheUsableArea) {
    struct Case {
        const char* what;
        int scale;
        Rect usable, frame, expected;
    };
    const Case cases[] = {
        {"scale 2 fits 1920 x 1080", 2, {0, 0, 1920, 1080}, {}, {320, 60, 1600, 1020}},
        {"scale 3 on 1280 x 1024 becomes 2", 3, {0, 0, 1280, 1024}, {}, {0, 32, 1280, 992}},
        {"a panel and a frame take room",
         2,
         {0, 28, 1920, 1080},
         {2, 24, 2, 2},
         {320, 85, 1600, 1045}},
        {"the frame leaves no room for 2",
         2,
         {0, 0, 1280, 960},
         {1, 20, 1, 1},
         {320, 249, 960, 729}},
        {"a second screen to the right", 1, {1920, 0, 3200, 1024}, {}, {2240, 272, 2880, 752}},
        {"not even 640 x 480 fits", 4, {0, 0, 600, 400}, {}, {33, 0, 566, 399}},
        {"the usable area is unknown", 2, {}, {}, {0, 0, 1280, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rect r = WindowedRect(c.scale, c.usable, c.frame);
        EXPECT_EQ(r, c.expected) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
}

} // namespace
} // namespace plat::sdl
