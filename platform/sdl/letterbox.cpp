/*
 * Works out the picture's rectangle in a window and maps points through it in both directions. The
 * conversions take the rectangle as an argument, so a caller must use one made for the current
 * window size.
 */
#include "letterbox.h"

#include "plat/backend.h"

#include <algorithm>
#include <cmath>

namespace plat::sdl {

Rect LetterboxRect(int outputWidth, int outputHeight, bool integerScaling) {
    if (outputWidth <= 0 || outputHeight <= 0)
        return {0, 0, kLogicalWidth, kLogicalHeight};
    // The tighter axis decides. A 1920 x 1080 window gives min(3, 2.25) = 2.25, so 1440 x 1080 at
    // left 240; integer scaling floors that to 2, so 1280 x 960 at (320, 60).
    double scale = std::min(static_cast<double>(outputWidth) / kLogicalWidth,
                            static_cast<double>(outputHeight) / kLogicalHeight);
    if (integerScaling && scale >= 1.0)
        scale = std::floor(scale);
    const int width = std::max(1, static_cast<int>(std::lround(kLogicalWidth * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(kLogicalHeight * scale)));
    const int left = (outputWidth - width) / 2;
    const int top = (outputHeight - height) / 2;
    return {left, top, left + width, top + height};
}

Point WindowToLogical(double x, double y, const Rect& box) {
    const double lx = (x - box.left) * kLogicalWidth / std::max(1, box.Width());
    const double ly = (y - box.top) * kLogicalHeight / std::max(1, box.Height());
    return {std::clamp(static_cast<int>(std::floor(lx)), 0, kLogicalWidth - 1),
            std::clamp(static_cast<int>(std::floor(ly)), 0, kLogicalHeight - 1)};
}

// Aiming at the centre lets WindowToLogical return the same pixel when the box is at least picture
// size.
Point LogicalToWindow(Point logical, const Rect& box) {
    const double x = box.left + (logical.x + 0.5) * box.Width() / kLogicalWidth;
    const double y = box.top + (logical.y + 0.5) * box.Height() / kLogicalHeight;
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

} // namespace plat::sdl
