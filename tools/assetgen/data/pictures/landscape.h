// Painted landscape pieces for the full-screen pictures: skies, mountain
// ranges with snow, forests of spruce, meadows.
#pragma once

#include "tools/assetgen/core/canvas.h"

#include <cstdint>

namespace assetgen::paint {

void Sky(cairo_t* cr, double w, double h, Colour top, Colour horizon);
// A mountain range whose ridge wanders around baseY - height; filled down to
// the bottom of the picture. Snow above `snowLine` (a y value; < 0 none).
void Mountains(cairo_t* cr, double w, double bottom, double baseY, double height, Colour colour,
               double snowLine, std::uint64_t seed);
// A spruce standing on (x, baseY).
void Spruce(cairo_t* cr, double x, double baseY, double height, Colour colour);
// A band of spruces along baseY, heights varying.
void TreeLine(cairo_t* cr, double w, double baseY, double height, Colour colour, std::uint64_t seed,
              double spacing = 14);
// A meadow from y down to the bottom, with grass strokes.
void Meadow(cairo_t* cr, double w, double y, double h, Colour top, Colour bottom,
            std::uint64_t seed);
// An elk bull in profile facing right, feet at (x, baseY), `size` tall.
void ElkSilhouette(cairo_t* cr, double x, double baseY, double size, Colour colour);

} // namespace assetgen::paint
