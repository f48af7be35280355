/*
 * Paints snow onto a finished picture in two passes. SnowOnTops first scans for edges that face
 * the sky and collects lumps, then has SnowLump paint them, so fresh snow never counts as a
 * surface for more.
 */
#include "tools/assetgen/art/scenery/snow_lumps.h"

#include "tools/assetgen/art/panorama/paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {

const pano::Col kShade{164, 180, 212}, kMid{222, 228, 240}, kLit{250, 251, 253};

// Outside the picture counts as air, so callers may probe past its borders.
bool Solid(const assetgen::RgbaImage& img, int x, int y) {
    return x >= 0 && y >= 0 && x < img.width && y < img.height &&
           img.at(x, y).a >= assetgen::kOpaqueAlpha;
}

} // namespace

void SnowLump(assetgen::RgbaImage& img, double cx, double cy, double rx, double ry) {
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            if (x < 0 || y < 0 || x >= img.width || y >= img.height)
                continue;
            double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            double r = u * u + v * v;
            if (r > 1)
                continue;
            // The test on r keeps the root real. Light comes from the upper left: the centre gives
            // 0.4, lit; the right end, u = 1, gives -0.45, shade.
            double lit = -u * 0.45 - v * 0.7 + std::sqrt(1 - r) * 0.4;
            img.at(x, y) = pano::ToRgba(lit > 0.25 ? kLit : lit > -0.25 ? kMid : kShade);
        }
}

void SnowOnTops(assetgen::RgbaImage& img, double size, unsigned seed) {
    const assetgen::RgbaImage src = img;
    // Where each column's surfaces face the sky: an opaque pixel under air.
    auto topNear = [&](int x, int y) {
        // Six rows either way, probed three columns off, lets slopes of up to 2 in 1 pass as
        // level.
        for (int d = -6; d <= 6; ++d) {
            int yy = y + d;
            if (Solid(src, x, yy) && !Solid(src, x, yy - 1))
                return true;
        }
        return false;
    };
    struct Lump {
        double x, y, r;
    };
    std::vector<Lump> lumps;
    for (int x = 0; x < src.width; x += 2)
        for (int y = 1; y < src.height; ++y) {
            if (!Solid(src, x, y) || Solid(src, x, y - 1) || Solid(src, x, y - 2))
                continue;
            // Only where the surface is near level: it goes on to both sides.
            if (!topNear(x - 3, y) || !topNear(x + 3, y))
                continue;
            double clump = ValueNoise({x / 13.0, y / 9.0, seed * 0.37});
            if (clump < 0.5)
                continue;
            // Denser clumps give bigger lumps: with size 4, a clump of 0.75 gives r = 1.5 + 2 =
            // 3.5.
            double r = 1.5 + size * (clump - 0.5) * 2;
            lumps.push_back({x + 0.5, y + 0.5, r});
        }
    // Raised by 0.35 r, a lump stands 1.35 r above its surface point and reaches 0.65 r below it.
    for (const Lump& l : lumps)
        SnowLump(img, l.x, l.y - l.r * 0.35, l.r * 1.5, l.r);
}

} // namespace art
