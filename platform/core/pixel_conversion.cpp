/*
 * Turns pictures of palette indices into 32-bit ARGB. PaletteToArgb builds a table of 256 colours,
 * and ConvertIndexedToArgb looks each pixel up in it.
 */
#include "plat/pixel_conversion.h"

#include <cstddef>

namespace plat {

void PaletteToArgb(const PaletteEntry palette[256], std::uint32_t out[256]) {
    // Alpha is always full: red 255, green 128, blue 0 gives 0xFFFF8000.
    for (int i = 0; i < 256; ++i)
        out[i] = 0xFF000000u | (std::uint32_t{palette[i].red} << 16) |
                 (std::uint32_t{palette[i].green} << 8) | palette[i].blue;
}

void ConvertIndexedToArgb(const std::uint8_t* pixels, int pitch, int width, int height,
                          const std::uint32_t lookup[256], std::uint32_t* out, int outPitch) {
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        // Both pitches count bytes, not pixels, so the row is found through a byte pointer.
        auto* to = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(out) +
                                                    static_cast<std::ptrdiff_t>(y) * outPitch);
        int x = 0;
        // Four pixels a turn, the rest below: a width of 10 takes 8 here and 2 there.
        for (; x + 4 <= width; x += 4) {
            to[x] = lookup[from[x]];
            to[x + 1] = lookup[from[x + 1]];
            to[x + 2] = lookup[from[x + 2]];
            to[x + 3] = lookup[from[x + 3]];
        }
        for (; x < width; ++x)
            to[x] = lookup[from[x]];
    }
}

} // namespace plat
