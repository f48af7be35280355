#include "tools/assetgen/art/scenery/solid_paint.h"

#include <algorithm>
#include <cmath>

namespace art {

using pano::Blend;
using pano::CellHash;
using pano::Posterise;
using pano::Scale;
using pano::Tone;

Col C(assetgen::Colour c) {
    return {double(c.r), double(c.g), double(c.b)};
}

namespace {
// Light from the upper left and a little in front.
struct Light {
    double x = -0.55, y = -0.62, z = 0.56;
};
} // namespace

double Lambert(double nx, double ny, double nz) {
    Light l;
    double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    return std::max(0.0, (nx * l.x + ny * l.y + nz * l.z) / std::max(1e-6, len));
}

Col Snow(double lit) {
    return Tone(kSnowShade, kSnowMid, kSnowLit, Posterise(lit, 4, 0.5));
}

void Foot(PixelSprite& sp, double x0, double x1, double base, const AreaStyle& s, double seed) {
    Col dark = C(s.groundDark), light = C(s.groundLight);
    int n = int((x1 - x0) / 5);
    for (int i = 0; i < n; ++i) {
        double x = x0 + (x1 - x0) * (i + CellHash(i, int(seed), 1)) / n;
        if (s.snow > 0) {
            // A few drifts banked against the thing, deepest against its
            // middle, blue in their lee; most of the foot stays bare so the
            // thing stands in the snow rather than on a plate of it.
            if (CellHash(i, int(seed), 7) < 0.6)
                continue;
            double mid = 1 - std::fabs((x - (x0 + x1) / 2) / ((x1 - x0) / 2));
            double w = 5 + 7 * CellHash(i, int(seed), 2),
                   h = 2 + 6 * mid * CellHash(i, int(seed), 3);
            for (int px = int(x - w); px <= int(x + w); ++px)
                for (int py = int(base - h); py < int(base); ++py) {
                    double u = (px + 0.5 - x) / w, v = (base - py - 0.5) / h;
                    if (u * u + v * v < 1 && sp.opaque(px, int(base) - 1 - int(h * 0.3)))
                        sp.set(px, py,
                               u > 0.35 && v < 0.7 ? kSnowShade : Snow(0.7 + v * 0.3 - u * 0.3));
                }
            continue;
        }
        // Grass in tufts of their own heights, with bare ground between some.
        double tuft = ValueNoise({x / 14.0, seed, 0.3});
        if (tuft < 0.35)
            continue;
        int blades = 2 + int(CellHash(i, int(seed), 4) * 5 * tuft);
        double tall = 0.5 + 1.1 * tuft;
        for (int b = 0; b < blades; ++b) {
            double lean = (b - blades / 2.0) * 0.35 + (CellHash(i, b, int(seed) + 5) - 0.5) * 0.6;
            double len = (4 + 9 * CellHash(i, b, int(seed) + 6)) * tall;
            for (int k = 0; k <= int(len); ++k) {
                double t = k / len;
                sp.set(int(std::floor(x + lean * k * 0.6 * t + lean)), int(base - 1 - k),
                       Blend(dark, light, t * 0.9));
            }
        }
    }
}

void SnowMound(PixelSprite& sp, double cx, double base, double rx, double ry, double seed) {
    for (int y = int(base - ry - 2); y < int(base); ++y)
        for (int x = int(cx - rx - 1); x <= int(cx + rx + 1); ++x) {
            double u = (x + 0.5 - cx) / rx;
            if (std::fabs(u) >= 1)
                continue;
            // Lumpy on top, highest a little left of the middle.
            double h = ry * std::sqrt(1 - u * u) * (0.85 + 0.3 * ValueNoise({x / 5.0, seed, 4.4}));
            double v = (base - (y + 0.5)) / std::max(1.0, h); // 0 at the foot, 1 at the top
            if (v > 1 || v < 0)
                continue;
            // The surface's turn to the light from the upper left.
            double lit = 0.35 + 0.7 * v - 0.55 * u;
            sp.set(x, y, lit > 0.85 ? kSnowLit : lit > 0.45 ? kSnowMid : kSnowShade);
        }
}

Col BarkTone(const AreaStyle& s, double lit, double furrow) {
    Col dark = C(s.barkDark), mid = C(s.bark), light = C(s.barkLight);
    Col c = Tone(dark, mid, light, Posterise(lit, 5, 0.5));
    return furrow > 0 ? Blend(c, Scale(dark, 0.7), furrow) : c;
}

// Pale wood in rings, a darker heart, cracks.
Col EndGrain(double r, double a, const AreaStyle& s, double lit) {
    Col pale = s.area == 4 ? Col{190, 160, 118} : Col{200, 166, 116};
    Col ring = s.area == 4 ? Col{140, 108, 72} : Col{150, 112, 70};
    double rings = std::fabs(std::sin(r * 13 + std::sin(a * 3) * 0.6));
    Col c = Blend(pale, ring, rings > 0.8 ? 0.85 : 0.08);
    // Weathered grey towards the rim, drying checks running in from it.
    c = Blend(c, Col{150, 140, 124}, std::clamp((r - 0.55) * 1.2, 0.0, 0.45));
    if (std::fabs(std::sin(a * 2.5 + 0.7)) < 0.07 && r > 0.3)
        c = Scale(ring, 0.5);
    if (r < 0.1)
        c = Scale(ring, 0.8); // the pith
    if (r > 0.86)
        c = C(s.barkDark);
    return Scale(c, 0.8 + 0.3 * lit);
}

void PaintLog(PixelSprite& sp, double x0, double y0, double x1, double y1, double r,
              const AreaStyle& s, double seed) {
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    const double ax = dx / len, ay = dy / len; // along the log
    const double nx = -ay, ny = ax;            // across it, pointing down for a level log
    const double side = ny >= 0 ? 1 : -1;      // so that -1 is always its top
    const int lo = int(std::floor(std::min(x0, x1) - r - 2)),
              hi = int(std::ceil(std::max(x0, x1) + r + 2));
    const int top = int(std::floor(std::min(y0, y1) - r - 2)),
              bottom = int(std::ceil(std::max(y0, y1) + r + 2));
    for (int y = top; y <= bottom; ++y)
        for (int x = lo; x <= hi; ++x) {
            double px = x + 0.5 - x0, py = y + 0.5 - y0;
            double t = px * ax + py * ay, o = (px * nx + py * ny) * side / r;
            // The far end is broken off unevenly.
            double end = len - 3 * ValueNoise({o * 3, seed, 1.7});
            if (t < 0 || t > end || std::fabs(o) > 1)
                continue;
            double lit = 0.1 + 0.9 * Lambert(0, o, std::sqrt(1 - o * o));
            double grain = ValueNoise({t * 0.06, o * 2.2, seed + 0.4});
            Col c = BarkTone(s, lit * (0.85 + 0.3 * ValueNoise({t * 0.2, o * 4, seed})),
                             std::fabs(grain - 0.5) < 0.06 ? 0.7 : 0);
            if (s.snow > 0 && o < -0.45 + (ValueNoise({t / 6, seed, 2.2}) - 0.5) * 0.4)
                c = Snow(0.9 + o * 0.3);
            sp.set(x, y, c);
        }
    // The sawn end: an ellipse of end grain, foreshortened as the log turns
    // away from the viewer.
    const double rx = r * std::max(0.3, std::fabs(ay) * 0.5 + 0.35);
    for (int y = int(y0 - r - 1); y <= int(y0 + r + 1); ++y)
        for (int x = int(x0 - r - 1); x <= int(x0 + r + 1); ++x) {
            double px = x + 0.5 - x0, py = y + 0.5 - y0;
            double u = (px * ax + py * ay) / rx, v = (px * nx + py * ny) * side / r;
            double rr = std::sqrt(u * u + v * v);
            if (rr <= 1)
                sp.set(x, y, EndGrain(rr, std::atan2(v, u), s, 0.85 - v * 0.2));
        }
}

} // namespace art
