/*
 * Copying, pasting, mirroring and measuring of pictures, with alpha 128 as the line between opaque
 * and clear.
 */
#include "tools/assetgen/art/render/image.h"

#include <algorithm>

namespace art {

Image Image::crop(int x, int y, int width, int height) const {
    // New pixels start with alpha 0, so whatever the loop skips outside the source stays
    // transparent.
    Image out(width, height);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            if (contains(x + col, y + row))
                out.at(col, row) = at(x + col, y + row);
    return out;
}

void Image::pasteInto(Image& under, int x, int y) const {
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            if (opaque(col, row) && under.contains(x + col, y + row))
                under.at(x + col, y + row) = at(col, row);
}

Image Image::mirrored() const {
    Image out(w, h);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            out.at(w - 1 - col, row) = at(col, row);
    return out;
}

void Image::hardenAlpha() {
    // Same threshold as opaque(), so hardening never changes which pixels count as opaque.
    for (Rgba& p : px)
        p.a = p.a >= 128 ? 255 : 0;
}

PixelBox OpaqueBounds(const Image& image) {
    // Starts inside out so that the first opaque pixel sets all four sides: a lone pixel at (3, 5)
    // gives 3, 5, 4, 6.
    PixelBox box{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.opaque(x, y)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    // Any opaque pixel makes right at least 1, so 0 means none was found.
    if (box.right == 0)
        return {};
    return box;
}

} // namespace art
