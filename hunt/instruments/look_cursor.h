#pragma once
// The cursor while the hunter aims or glasses, the same on every screen with
// a view: hidden, held inside the view and brought back to the middle after
// each move, a move being a scroll of the view (through the binoculars,
// divided by their magnification).

#include "plat/rect.h"

class GViewport;

namespace look_cursor {

inline constexpr int kCentreX = 320;
inline constexpr int kCentreY = 210;

// Hides the cursor, keeps it in the view's rectangle on the screen (the top
// 640 x 407 without a view) and puts it in the middle.
void Capture(const GViewport* view);
// Shows the cursor and lets it go anywhere.
void Release();
// The scroll a move to (x, y) asks for while aiming: the move itself.
plat::Point AimScroll(int x, int y);
// The scroll while glassing: the move over the magnification, rounded.
plat::Point GlassScroll(int x, int y, double magnification);
// The cursor back in the middle once its move has been taken.
void Recentre();

} // namespace look_cursor
