#pragma once
// Builds small 8-bit BMP resources for the front end's tests.

#include <cstdint>
#include <vector>

namespace fixture {

// A bare bitmap resource (no file header): 40-byte header, 256 colours where
// colour i is (red i, green 255 - i, blue 7), and rows bottom-up whose pixel
// (x, y) holds index `fill + x + y` (mod 256).
inline std::vector<std::uint8_t> BitmapResource(int width, int height, int fill,
                                                std::uint16_t bitCount = 8,
                                                std::uint32_t compression = 0,
                                                std::uint32_t imageSize = 0) {
    const int row = (width + 3) & ~3;
    std::vector<std::uint8_t> bytes(40 + 1024 + static_cast<std::size_t>(row) * height, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    put32(0, 40);
    put32(4, static_cast<std::uint32_t>(width));
    put32(8, static_cast<std::uint32_t>(height));
    bytes[12] = 1;
    bytes[14] = static_cast<std::uint8_t>(bitCount);
    put32(16, compression);
    put32(20, imageSize);
    for (int i = 0; i < 256; ++i) {
        bytes[40 + 4 * i] = 7;
        bytes[40 + 4 * i + 1] = static_cast<std::uint8_t>(255 - i);
        bytes[40 + 4 * i + 2] = static_cast<std::uint8_t>(i);
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bytes[1064 + static_cast<std::size_t>(height - 1 - y) * row + x] =
                static_cast<std::uint8_t>(fill + x + y);
    return bytes;
}

inline std::uint32_t Rgb(int index) {
    index &= 255;
    return static_cast<std::uint32_t>(index) << 16 | (255 - index) << 8 | 7;
}

} // namespace fixture
