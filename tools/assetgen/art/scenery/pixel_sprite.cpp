/*
 * Keeps painted pixels in a store larger than the nominal picture, offset by a fixed margin, and
 * turns that store into a finished sprite. Painting code writes with set and can read back with
 * opaque and get, in coordinates that start at the nominal top left. Trimming, which PaddedCanvas
 * shares, then cuts the store to its opaque pixels, and edge shading runs on an image such as the
 * trimmed one.
 */
#include "tools/assetgen/art/scenery/pixel_sprite.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
constexpr int kMargin = 64;
}

// Only one margin is added to the height, so row h - 1 is the last stored and paint below the
// ground is dropped.
PixelSprite::PixelSprite(int w, int h) : w_(w), h_(h), all_(w + 2 * kMargin, h + kMargin) {}

void PixelSprite::set(int x, int y, Col c) {
    int ax = x + kMargin, ay = y + kMargin;
    if (ax < 0 || ay < 0 || ax >= all_.width || ay >= all_.height)
        return;
    all_.at(ax, ay) = pano::ToRgba(c);
}

bool PixelSprite::opaque(int x, int y) const {
    int ax = x + kMargin, ay = y + kMargin;
    if (ax < 0 || ay < 0 || ax >= all_.width || ay >= all_.height)
        return false;
    return all_.at(ax, ay).a >= assetgen::kOpaqueAlpha;
}

// Outside the store this returns the nearest border pixel, where opaque returns false.
Col PixelSprite::get(int x, int y) const {
    int ax = std::clamp(x + kMargin, 0, all_.width - 1),
        ay = std::clamp(y + kMargin, 0, all_.height - 1);
    return pano::FromRgba(all_.at(ax, ay));
}

assetgen::RgbaImage PixelSprite::image() const {
    return TrimToPicture(all_, kMargin, w_);
}

assetgen::RgbaImage TrimToPicture(const assetgen::RgbaImage& all, int margin, int w) {
    int top = all.height, halfWidth = 0;
    double centre = margin + w / 2.0;
    for (int y = 0; y < all.height; ++y)
        for (int x = 0; x < all.width; ++x)
            if (all.at(x, y).a >= assetgen::kOpaqueAlpha) {
                top = std::min(top, y);
                // Measured from the pixel's middle: with margin 64 and w = 4 the centre is 66, so
                // x = 67 lies 1.5 away and counts as 2. The clear column makes that 3, and columns
                // 63 to 68 are kept.
                halfWidth = std::max(halfWidth, int(std::ceil(std::fabs(x + 0.5 - centre))));
            }
    if (top == all.height)
        return assetgen::RgbaImage(w, all.height - margin);
    top = std::max(0, top - 1);
    halfWidth += 1;
    int left = int(std::floor(centre)) - halfWidth;
    // An odd w is centred on a pixel, not between two, so the extra column keeps the result
    // symmetric.
    int width = 2 * halfWidth + (w % 2);
    assetgen::RgbaImage out(width, all.height - top);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int sx = left + x, sy = top + y;
            // Paint in the outermost columns can push left below 0.
            if (sx >= 0 && sx < all.width)
                out.at(x, y) = all.at(sx, sy);
        }
    return out;
}

assetgen::RgbaImage Shrink(const assetgen::RgbaImage& img, double k) {
    // Each new pixel averages the opaque pixels of the block it covers;
    // it stays opaque when at least half the block was.
    const int w = std::max(1, int(std::lround(img.width * k))),
              h = std::max(1, int(std::lround(img.height * k)));
    assetgen::RgbaImage out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Blocks may differ in width: at k = 0.4, pixel 0 covers columns 0 to 1 and pixel 1
            // covers 2 to 4.
            int x0 = int(x / k), x1 = std::max(x0 + 1, int((x + 1) / k));
            int y0 = int(y / k), y1 = std::max(y0 + 1, int((y + 1) / k));
            double r = 0, g = 0, b = 0;
            int n = 0, all = 0;
            for (int sy = y0; sy < std::min(y1, img.height); ++sy)
                for (int sx = x0; sx < std::min(x1, img.width); ++sx) {
                    ++all;
                    const assetgen::Rgba& p = img.at(sx, sy);
                    if (p.a < assetgen::kOpaqueAlpha)
                        continue;
                    r += p.r;
                    g += p.g;
                    b += p.b;
                    ++n;
                }
            // The n > 0 test prevents a division by zero when the source is empty.
            if (n * 2 >= all && n > 0)
                out.at(x, y) = {std::uint8_t(r / n), std::uint8_t(g / n), std::uint8_t(b / n), 255};
        }
    return out;
}

void FinishEdges(assetgen::RgbaImage& image, double dark, double light) {
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width && y < image.height &&
               image.at(x, y).a >= assetgen::kOpaqueAlpha;
    };
    assetgen::RgbaImage out = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (!solid(x, y))
                continue;
            // The ground line is no edge: the picture stands on it.
            bool below = y + 1 < image.height && !solid(x, y + 1);
            bool shadowSide = !solid(x + 1, y) || below;
            bool litSide = !solid(x - 1, y) || !solid(x, y - 1);
            // Shadow wins where both apply, so a form one pixel wide turns dark.
            double k = shadowSide ? dark : litSide ? light : 1.0;
            if (k == 1.0)
                continue;
            Col c = pano::Scale(pano::FromRgba(image.at(x, y)), k);
            assetgen::Rgba p = pano::ToRgba(c);
            p.a = image.at(x, y).a;
            out.at(x, y) = p;
        }
    image = std::move(out);
}

} // namespace art
