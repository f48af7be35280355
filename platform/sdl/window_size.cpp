/*
 * Computes the window's inside rectangle by taking the frame off the usable area, choosing the
 * largest size that fits, and centring it in what remains.
 */
#include "window_size.h"

#include "plat/backend.h"

#include <algorithm>

namespace plat::sdl {

Rect WindowedRect(int scale, const Rect& usable, const Rect& frame) {
    scale = std::max(1, scale);
    int width = kLogicalWidth * scale;
    int height = kLogicalHeight * scale;
    if (usable.Width() <= 0 || usable.Height() <= 0)
        return {0, 0, width, height};
    const int roomW = std::max(1, usable.Width() - frame.left - frame.right);
    const int roomH = std::max(1, usable.Height() - frame.top - frame.bottom);
    // A 1920 x 1050 room at scale 4 gives min(4, 3, 2) = 2, so 1280 x 960.
    const int fits = std::min({scale, roomW / kLogicalWidth, roomH / kLogicalHeight});
    if (fits >= 1) {
        width = kLogicalWidth * fits;
        height = kLogicalHeight * fits;
    } else {
        // A 500 x 700 room gives min(500, 933) = 500, then 375 high.
        width = std::min(roomW, roomH * kLogicalWidth / kLogicalHeight);
        height = width * kLogicalHeight / kLogicalWidth;
    }
    const int left = usable.left + frame.left + (roomW - width) / 2;
    const int top = usable.top + frame.top + (roomH - height) / 2;
    return {left, top, left + width, top + height};
}

} // namespace plat::sdl
