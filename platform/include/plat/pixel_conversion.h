#pragma once
// Turning an 8-bit page into 32-bit pixels through its palette, as the
// backend does whenever it presents the primary page.

#include "plat/palette_entry.h"

#include <cstdint>

namespace plat {

// 0xAARRGGBB values (alpha 0xFF) for the 256 entries.
void PaletteToArgb(const PaletteEntry palette[256], std::uint32_t out[256]);

// Converts width x height pixels; pitches are in bytes.
void ConvertIndexedToArgb(const std::uint8_t* pixels, int pitch, int width, int height,
                          const std::uint32_t lookup[256], std::uint32_t* out, int outPitch);

} // namespace plat
