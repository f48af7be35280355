/*
 * Copies rectangles of palette pictures one pixel at a time, testing each coordinate so that
 * positions may be negative or run past the edge.
 */
#include "tools/assetgen/core/image.h"

namespace assetgen {

IndexedImage Crop(const IndexedImage& image, int x, int y, int w, int h, std::uint8_t fill) {
    IndexedImage out(w, h, fill);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            int sx = x + col, sy = y + row;
            // Skipped pixels keep the fill: with x = -2, columns 0 and 1 of the result do.
            if (sx >= 0 && sy >= 0 && sx < image.width && sy < image.height)
                out.at(col, row) = image.at(sx, sy);
        }
    return out;
}

void Blit(const IndexedImage& src, IndexedImage& dst, int x, int y, int key) {
    for (int row = 0; row < src.height; ++row)
        for (int col = 0; col < src.width; ++col) {
            int dx = x + col, dy = y + row;
            if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height)
                continue;
            std::uint8_t v = src.at(col, row);
            if (key >= 0 && v == key)
                continue;
            dst.at(dx, dy) = v;
        }
}

} // namespace assetgen
