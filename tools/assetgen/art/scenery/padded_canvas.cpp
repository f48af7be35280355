/*
 * Gives drawing code a cairo context whose origin lies 64 pixels inside a larger buffer, then
 * scans that buffer for opaque pixels and copies out a frame that just holds them, mirrored about
 * the centre.
 */
#include "tools/assetgen/art/scenery/padded_canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
constexpr int kMargin = 64;
}

PaddedCanvas::PaddedCanvas(int w, int h) : w_(w), h_(h), canvas_(w + 2 * kMargin, h + kMargin) {
    cairo_translate(canvas_.cr(), kMargin, kMargin);
    // Nothing below the ground line: the picture stands on it.
    cairo_rectangle(canvas_.cr(), -kMargin, -kMargin, w + 2 * kMargin, h + kMargin);
    cairo_clip(canvas_.cr());
}

assetgen::RgbaImage PaddedCanvas::image() const {
    assetgen::RgbaImage all = canvas_.image();
    int top = all.height, halfWidth = 0;
    double centre = kMargin + w_ / 2.0;
    for (int y = 0; y < all.height; ++y)
        for (int x = 0; x < all.width; ++x)
            if (all.at(x, y).a >= assetgen::kOpaqueAlpha) {
                top = std::min(top, y);
                halfWidth = std::max(halfWidth, int(std::ceil(std::fabs(x + 0.5 - centre))));
            }
    if (top == all.height)
        return assetgen::RgbaImage(w_, h_);
    top = std::max(0, top - 1);
    halfWidth += 1;
    int left = int(std::floor(centre)) - halfWidth;
    // An odd w_ keeps a middle column. For w_ = 4 the centre is 66, and halfWidth 2 gives left 64
    // and width 4; for w_ = 5 it is 66.5, and halfWidth 1 gives left 65 and width 3.
    int width = 2 * halfWidth + (w_ % 2);
    assetgen::RgbaImage out(width, all.height - top);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int sx = left + x, sy = top + y;
            // Ink in the outermost column puts the extra clear column outside the buffer, at left
            // = -1.
            if (sx >= 0 && sx < all.width)
                out.at(x, y) = all.at(sx, sy);
        }
    return out;
}

} // namespace art
