// 32-bit pictures that the art generator draws before they are quantised to
// the master palette. Colours are straight (not premultiplied); a pixel is
// opaque when its alpha is at least 128, which is how frames become keyed.
#pragma once

#include <cstdint>
#include <vector>

namespace art {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Image {
public:
    Image() = default;
    Image(int width, int height) : w(width), h(height), px(std::size_t(width) * height) {}

    int width() const { return w; }
    int height() const { return h; }
    bool empty() const { return w == 0 || h == 0; }

    Rgba& at(int x, int y) { return px[std::size_t(y) * w + x]; }
    const Rgba& at(int x, int y) const { return px[std::size_t(y) * w + x]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    bool opaque(int x, int y) const { return contains(x, y) && at(x, y).a >= 128; }

    std::vector<Rgba>& pixels() { return px; }
    const std::vector<Rgba>& pixels() const { return px; }

    // A copy of the rectangle (x, y, width, height); parts outside stay transparent.
    Image crop(int x, int y, int width, int height) const;
    // This picture drawn over `under` at (x, y): opaque pixels replace.
    void pasteInto(Image& under, int x, int y) const;
    // Left-right mirror image.
    Image mirrored() const;
    // Every pixel either fully opaque or fully transparent (alpha 255 or 0).
    void hardenAlpha();

private:
    int w = 0, h = 0;
    std::vector<Rgba> px;
};

// The bounding box of the opaque pixels; all zero when there are none.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom exclusive
    bool empty() const { return right <= left || bottom <= top; }
};
PixelBox OpaqueBounds(const Image& image);

} // namespace art
