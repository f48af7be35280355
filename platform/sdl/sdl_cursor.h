#pragma once
// The program's cursor picture: "KCUR", the hotspot (two little-endian 16-bit
// values), then a 32-bit BMP file with alpha. Made into an SDL cursor scaled
// by a whole factor so that it keeps its size relative to the picture.

#include <SDL2/SDL.h>
#include <cstdint>
#include <span>

namespace plat::sdl {

// Null when the bytes are not such a picture.
SDL_Cursor* CreateProgramCursor(std::span<const std::uint8_t> bytes, int scale);

} // namespace plat::sdl
