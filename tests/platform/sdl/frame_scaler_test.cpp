// The framebuffer path's scaling: every window pixel shows the picture pixel
// under its centre (as nearest sampling on the GPU does), black outside the
// picture's box, whatever the box's size and place.

#include "frame_scaler.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace plat::sdl {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;

struct Case {
    const char* what;
    int outWidth, outHeight;
    Rect box;
};

TEST(FrameScaler, EachWindowPixelShowsThePicturePixelUnderItsCentre) {
    constexpr int w = 64, h = 48;
    std::vector<std::uint32_t> picture(w * h);
    for (int i = 0; i < w * h; ++i)
        picture[i] = 0x00100000u + static_cast<std::uint32_t>(i); // every pixel its own colour
    const Case cases[] = {
        {"the same size", 64, 48, {0, 0, 64, 48}},
        {"twice, letter-boxed above and below", 128, 110, {0, 7, 128, 103}},
        {"three times, pillar-boxed", 200, 144, {4, 0, 196, 144}},
        {"a fifth larger", 77, 58, {0, 0, 77, 58}},
        {"smaller than the picture", 40, 30, {0, 0, 40, 30}},
        {"larger than the window: cut off", 100, 60, {-14, -6, 114, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int pitchPixels = c.outWidth + 3; // rows with padding after them
        std::vector<std::uint32_t> out(static_cast<std::size_t>(pitchPixels) * c.outHeight,
                                       0x12345678u);
        ScaleIntoBox(picture.data(), w, h, out.data(), pitchPixels * 4, c.outWidth, c.outHeight,
                     c.box, kBlack);
        int wrong = 0;
        for (int y = 0; y < c.outHeight; ++y)
            for (int x = 0; x < c.outWidth; ++x) {
                std::uint32_t expected = kBlack;
                if (x >= c.box.left && x < c.box.right && y >= c.box.top && y < c.box.bottom) {
                    const int sx =
                        static_cast<int>(std::floor((x - c.box.left + 0.5) * w / c.box.Width()));
                    const int sy =
                        static_cast<int>(std::floor((y - c.box.top + 0.5) * h / c.box.Height()));
                    expected = picture[sy * w + sx];
                }
                wrong += out[y * pitchPixels + x] != expected;
            }
        EXPECT_EQ(wrong, 0);
        // The padding after each row is left alone.
        EXPECT_EQ(out[c.outWidth], 0x12345678u);
    }
}

TEST(FrameScaler, WithoutAPictureTheWindowIsBlack) {
    std::vector<std::uint32_t> out(20 * 10, 7);
    ScaleIntoBox(nullptr, 64, 48, out.data(), 20 * 4, 20, 10, {0, 0, 20, 10}, kBlack);
    for (std::uint32_t pixel : out)
        ASSERT_EQ(pixel, kBlack);
}

} // namespace
} // namespace plat::sdl
