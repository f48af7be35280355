#include "tools/assetgen/art/scenery/padded_canvas.h"

#include "tools/assetgen/art/scenery/pixel_sprite.h"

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
    return TrimToPicture(canvas_.image(), kMargin, w_);
}

} // namespace art
