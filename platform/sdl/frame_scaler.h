#pragma once
// The framebuffer path's own scaling: the 640 x 480 picture, already turned
// into 32-bit pixels, enlarged by nearest neighbour into its letter-box of a
// window-sized buffer with black around it. Each window pixel takes the
// picture pixel under its centre, the rule the accelerated renderer's
// nearest sampling follows, so both paths show the same pixels.

#include "plat/geometry.h"

#include <cstdint>

namespace plat::sdl {

// picture: width x height pixels, tightly packed. out: outWidth x outHeight
// pixels, outPitch bytes apart. box: where the picture goes (may reach past
// the buffer; what lies outside is cut off).
void ScaleIntoBox(const std::uint32_t* picture, int width, int height, std::uint32_t* out,
                  int outPitch, int outWidth, int outHeight, const Rect& box, std::uint32_t black);

} // namespace plat::sdl
