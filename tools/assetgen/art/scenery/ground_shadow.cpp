#include "tools/assetgen/art/scenery/ground_shadow.h"

#include "tools/assetgen/art/panorama/paint.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

bool Opaque(const assetgen::RgbaImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height &&
           image.at(x, y).a >= assetgen::kOpaqueAlpha;
}

// How far in front of the foot the oval reaches, as a share of ry.
constexpr double kInFront = 0.75;
// The ragged rim reaches this far past the oval.
constexpr double kRagged = 1.13;

double ShadowDepth(double rx) {
    return std::clamp(rx * 0.2, 4.0, 13.0);
}

struct Foot {
    int left = 1, right = 0, row = 0; // none when right < left
};

void Paint(assetgen::RgbaImage& image, double cx, double cy, double rx, double ry,
           const AreaStyle& s, bool overGround, Foot foot) {
    const pano::Col deep{double(s.shadowDeep.r), double(s.shadowDeep.g), double(s.shadowDeep.b)};
    const pano::Col soft{double(s.shadow.r), double(s.shadow.g), double(s.shadow.b)};
    for (int y = int(std::floor(cy - ry * kRagged)); y <= int(std::ceil(cy + ry * kRagged)); ++y)
        for (int x = int(std::floor(cx - rx * kRagged)); x <= int(std::ceil(cx + rx * kRagged));
             ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height)
                continue;
            const bool drawn = Opaque(image, x, y);
            if (drawn && !overGround)
                continue;
            double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            double r = std::sqrt(u * u + v * v);
            // Ragged, like grass and stones half in the shade.
            double ragged = ValueNoise({x / 3.0, y / 1.5, s.seed * 0.01 + 2.5});
            double core = 1 - r * r + (ragged - 0.5) * 0.25;
            if (foot.right >= foot.left) {
                int dx = x < foot.left ? foot.left - x : x > foot.right ? x - foot.right : 0;
                double contact =
                    std::max(0.0, 1 - dx / 7.0) * std::max(0.0, 1 - std::abs(y - foot.row) / 3.0);
                core = std::max(core, contact * (r < 1 ? 1 : 0));
            }
            if (core <= 0)
                continue;
            // The rim thins out pixel by pixel into the ground.
            // On snow the rim is narrower: a wide speckle reads as a halo there.
            const double rim = s.snow > 0 ? 0.2 : 0.4;
            if (core < rim && pano::CellHash(x, y, int(s.seed) + 17) * rim > core)
                continue;
            if (drawn) {
                pano::Col here = pano::FromRgba(image.at(x, y));
                image.at(x, y) = pano::ToRgba(pano::Scale(here, core > 0.35 ? 0.55 : 0.75));
                continue;
            }
            // Only the area's two shadow colours, so that every pixel of
            // the shade keeps to the same two palette entries.
            pano::Col c = core > 0.35 || ragged > 0.72 ? deep : soft;

            image.at(x, y) = pano::ToRgba(c);
        }
}

} // namespace

void PaintGroundShadow(assetgen::RgbaImage& image, double cx, double cy, double rx, double ry,
                       const AreaStyle& style, bool overGround) {
    Paint(image, cx, cy, rx, ry, style, overGround, {});
}

void PaintGroundShadow(assetgen::RgbaImage& image, double cx, double cy, double rx, double ry,
                       const AreaStyle& style, int footLeft, int footRight, int footRow) {
    Paint(image, cx, cy, rx, ry, style, false, {footLeft, footRight, footRow});
}

assetgen::RgbaImage WithGroundShadow(const assetgen::RgbaImage& image, const AreaStyle& s,
                                     double spread) {
    int x0 = image.width, x1 = -1;
    for (int y = std::max(0, image.height - 3); y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (Opaque(image, x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
            }
    if (x1 < x0)
        return image;
    // Wider than the foot by a share and a few pixels, so that some shows
    // on the lit side too; thrown a little to the right, away from the light.
    const double half = (x1 - x0 + 1) / 2.0;
    // On snow the shade keeps close: a wide blue pool reads as a plate.
    const double rx = s.snow > 0 ? half * 0.95 + 3 : half * spread + std::max(6.0, half * 0.12);
    const double ry = ShadowDepth(rx) * (s.snow > 0 ? 0.45 : 1);
    const double cx = (x0 + x1 + 1) / 2.0 + rx * 0.05;
    const int below = int(std::ceil(ry * (kInFront + 0.1)));
    const double centre = image.width / 2.0;
    const int pad = std::max(0, int(std::ceil(std::fabs(cx - centre) + rx * kRagged - centre)) + 2);
    assetgen::RgbaImage out(image.width + 2 * pad, image.height + below);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            out.at(x + pad, y) = image.at(x, y);
    PaintGroundShadow(out, cx + pad, image.height - 0.5 + 0.1 * ry, rx, ry, s, x0 + pad, x1 + pad,
                      image.height - 1);
    // The thinnest rows of the rim at the front go: the picture stands on
    // a row that the shade still covers under its middle.
    int keep = out.height;
    auto covered = [&](int y) {
        for (int x = out.width / 3; x < out.width - out.width / 3; ++x)
            if (Opaque(out, x, y))
                return true;
        return false;
    };
    while (keep > image.height && !covered(keep - 1))
        --keep;
    if (keep == out.height)
        return out;
    assetgen::RgbaImage cut(out.width, keep);
    for (int y = 0; y < keep; ++y)
        for (int x = 0; x < out.width; ++x)
            cut.at(x, y) = out.at(x, y);
    return cut;
}

} // namespace art
