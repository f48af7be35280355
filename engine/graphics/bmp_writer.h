#pragma once
// Writes an 8-bit picture as a BMP file image in the layout the readers take:
// a 14-byte file header, a 40-byte information header, 256 colour entries
// (blue, green, red, 0) and the rows bottom-up, each padded to 4 bytes. A
// 640 x 480 picture gives the 308278-byte screenshot file.

#include "plat/palette_entry.h"

#include <cstdint>
#include <span>
#include <vector>

// pixels: height rows of width bytes, top-down, pitch bytes apart.
std::vector<std::uint8_t> EncodeBmp8(const std::uint8_t* pixels, int pitch, int width, int height,
                                     std::span<const plat::PaletteEntry, 256> palette);
