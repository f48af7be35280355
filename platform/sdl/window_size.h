#pragma once
// Where the game's window goes when it is not full screen: 640 x 480 times
// the "Window Scale" setting, but never larger than the desktop's usable area
// (the screen less panels and docks) with room for the window's frame. The
// largest whole scale that fits is taken, so the pixels stay sharp; where not
// even one fits, the largest 4:3 size that does.

#include "plat/geometry.h"

namespace plat::sdl {

// usable: the usable area in desktop coordinates (empty: unknown, no limit).
// frame: the thickness of the window manager's frame on each side (left,
// top, right, bottom). Returns the window's inside, in desktop coordinates.
Rect WindowedRect(int scale, const Rect& usable, const Rect& frame);

} // namespace plat::sdl
