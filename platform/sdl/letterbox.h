#pragma once
// Where the 640 x 480 picture goes in a window of any size, and back: the
// largest centred rectangle with the picture's shape (whole multiples only
// with integer scaling, when the window holds at least one), and the
// conversion of window positions to logical ones, clamped to the picture.

#include "plat/geometry.h"

namespace plat::sdl {

Rect LetterboxRect(int outputWidth, int outputHeight, bool integerScaling);
Point WindowToLogical(double x, double y, const Rect& box);
// The window position of the centre of a logical pixel.
Point LogicalToWindow(Point logical, const Rect& box);

} // namespace plat::sdl
