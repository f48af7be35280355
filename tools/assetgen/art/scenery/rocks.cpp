// Rocks of the hunting areas: granite boulders cut into flat facets, each
// facet one tone of the light, with a few dark crevices; the outcrop a
// cluster of them; in the foothills sandstone, its beds showing.
#include "tools/assetgen/art/scenery/pixel_sprite.h"
#include "tools/assetgen/art/scenery/scenery_art.h"
#include "tools/assetgen/art/scenery/solid_paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

using pano::Blend;
using pano::CellHash;
using pano::Posterise;
using pano::Scale;
using pano::Smoothstep;
using pano::Tone;

namespace {

// A rock's outline round its base: corners at uneven angles and distances
// joined by nearly straight sides, so it reads as broken stone rather than
// a pebble. Angle 0 is to the right, pi/2 straight up.
class Outline {
public:
    Outline(double seed, double angular) : angular_(angular) {
        const int n = 7 + int(CellHash(int(seed * 100), 1, 3) * 3);
        for (int i = 0; i < n; ++i) {
            double a = M_PI * (i + 0.2 + 0.6 * CellHash(i, int(seed * 100), 4)) / n;
            double r = 1 - angular * 0.22 * CellHash(i, int(seed * 100), 5);
            corners_.push_back({a, r});
        }
    }
    // Reach of the rock at angle a in [0, pi], as a share of its radii.
    double reach(double a) const {
        double prev = 0, prevR = 0.92, r = 0.92;
        for (const auto& [ca, cr] : corners_) {
            if (a <= ca) {
                double t = (a - prev) / std::max(1e-6, ca - prev);
                r = prevR + (cr - prevR) * t;
                // Between corners the side is a chord, pulled in towards the middle.
                r *= 1 - angular_ * 0.06 * std::sin(t * M_PI);
                return r;
            }
            prev = ca;
            prevR = cr;
        }
        double t = (a - prev) / std::max(1e-6, M_PI - prev);
        return prevR + (0.92 - prevR) * t;
    }

private:
    double angular_;
    std::vector<std::pair<double, double>> corners_;
};

struct Facet {
    double nx, ny, nz;
    int id;
};

// The facet under (u, v): the nearest of a scatter of seeds; each facet is a
// flat plane tilted from the dome's surface at its seed.
Facet FacetAt(double u, double v, double cell, double seed) {
    int ci = int(std::floor(u / cell)), cj = int(std::floor(v / cell));
    double best = 9;
    int bi = 0, bj = 0;
    double bu = 0, bv = 0;
    for (int j = cj - 1; j <= cj + 1; ++j)
        for (int i = ci - 1; i <= ci + 1; ++i) {
            double pu = (i + 0.15 + 0.7 * CellHash(i, j, int(seed * 10))) * cell;
            double pv = (j + 0.15 + 0.7 * CellHash(i, j, int(seed * 10) + 1)) * cell;
            double d = std::hypot(u - pu, (v - pv) * 1.25);
            if (d < best) {
                best = d;
                bi = i;
                bj = j;
                bu = pu;
                bv = pv;
            }
        }
    double q = std::min(0.95, std::hypot(bu, bv));
    double nx = bu * 0.9 + (CellHash(bi, bj, int(seed * 10) + 2) - 0.5) * 0.9;
    double ny = -bv * 0.9 + (CellHash(bi, bj, int(seed * 10) + 3) - 0.5) * 0.7;
    double nz = std::sqrt(1 - q * q) + 0.2;
    return {nx, ny, nz, bi * 31 + bj};
}

void PaintRock(PixelSprite& sp, double cx, double base, double rx, double ry, const AreaStyle& s,
               double seed, double angular) {
    const Col dark = C(s.rockDark), mid = C(s.rock), light = C(s.rockLight);
    const Col lichen = s.area == 2   ? Col{196, 150, 70}
                       : s.area == 3 ? Col{96, 120, 60}
                                     : Col{170, 176, 120};
    const Outline outline(seed, angular);
    const double cell = 0.42;
    // The rock's top edge in each column, for the snow lying on it.
    const int xLo = int(cx - rx * 1.05), xHi = int(cx + rx * 1.05);
    std::vector<double> topOf(std::size_t(xHi - xLo + 1), -1);
    for (int x = xLo; x <= xHi; ++x) {
        double u = (x + 0.5 - cx) / rx;
        for (double v = 1.1; v > 0; v -= 0.004)
            if (std::hypot(u, v) <= outline.reach(std::clamp(std::atan2(v, u), 0.0, M_PI))) {
                topOf[std::size_t(x - xLo)] = v;
                break;
            }
    }
    auto topAt = [&](int x) { return topOf[std::size_t(std::clamp(x, xLo, xHi) - xLo)]; };
    for (int y = int(base - ry * 1.05); y < int(base); ++y)
        for (int x = int(cx - rx * 1.05); x <= int(cx + rx * 1.05); ++x) {
            double u = (x + 0.5 - cx) / rx, v = (base - (y + 0.5)) / ry;
            double a = std::atan2(v, u);
            double reach = outline.reach(std::clamp(a, 0.0, M_PI));
            double d = std::hypot(u, v) / reach;
            if (d > 1)
                continue;
            Facet f = FacetAt(u, v, cell, seed);
            double lit = 0.12 + 0.95 * Lambert(f.nx, f.ny, f.nz);
            lit *= 0.6 + 0.4 * Smoothstep(0.0, 0.25, v);  // in the shade of the ground
            lit *= 0.82 + 0.18 * Smoothstep(1.0, 0.8, d); // rounding off at the outline
            // Granite's grain: dark and pale crystals.
            // Granite's crystals, coarser on some faces than others.
            double grain = CellHash(x, y, int(seed * 10) + 7);
            double coarse = 0.03 + 0.08 * CellHash(f.id, 5, int(seed * 10));
            lit += grain > 1 - coarse ? -0.12 : grain < coarse * 0.6 ? 0.08 : 0;
            lit += (ValueNoise({x * 0.3, y * 0.3, seed + 10}) - 0.5) * 0.1;
            Col c = Tone(dark, mid, light, Posterise(lit, 5, ValueNoise({x * 0.7, y * 0.7, seed})));
            // Lichen and moss in patches on the faces turned up to the sky.
            if (s.snow <= 0 && f.ny < -0.25 && ValueNoise({x / 9.0, y / 7.0, seed + 11}) > 0.62)
                c = Blend(c, Scale(lichen, 0.6 + lit * 0.6), 0.55);
            if (s.snow > 0) {
                // A cap of snow along the rock's top edge, deeper on level
                // ground, thin where the side is steep, with the blue shade
                // of its rounded lower edge.
                double topV = topAt(x);
                double slope = std::fabs(topAt(x + 3) - topAt(x - 3)) * ry / 6; // rise per pixel
                double depth = (0.14 + 0.1 * ValueNoise({x / 30.0, seed, 7.3})) *
                               std::clamp(1.3 - slope * 0.7, 0.0, 1.0);
                if (depth > 0.03 && v > topV - depth)
                    c = v < topV - depth + 0.05 ? kSnowShade
                                                : Snow(0.78 - u * 0.35 + (v - topV) * 0.6);
            }
            sp.set(x, y, c);
        }
    if (s.snow > 0) {
        // Snow drifted into the notches between the rock's corners, so the
        // cap is one rounded mound rather than a cloth over every point.
        for (int x = xLo; x <= xHi; ++x) {
            double here = topAt(x);
            if (here < 0)
                continue;
            // Only in a notch: higher rock both sides of it.
            double left = -1, right = -1;
            for (int d = 1; d <= 12; ++d) {
                left = std::max(left, topAt(x - d));
                right = std::max(right, topAt(x + d));
            }
            double drift = here + (std::min(left, right) - here) * 0.6;
            double u = (x + 0.5 - cx) / rx;
            for (int y = int(base - drift * ry); y < int(base - here * ry) + 1; ++y) {
                double v = (base - (y + 0.5)) / ry;
                if (v <= here || v > drift)
                    continue;
                sp.set(x, y, Snow(0.85 - u * 0.35));
            }
        }
    }
}

// Sandstone's bedding across whatever rock is painted in the box: thin dark
// seams, gently wavy, with the lit lip of the bed below each.
void Bedding(PixelSprite& sp, int x0, int y0, int x1, int y1, double seed) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (!sp.opaque(x, y))
                continue;
            Col c = sp.get(x, y);
            if (c.b > 200 && c.r > 150)
                continue; // not through snow
            double wavy =
                y + 5 * ValueNoise({x / 45.0, seed, 3.1}) + 2 * ValueNoise({x / 9.0, seed, 3.2});
            double spacing = 11 + 5 * ValueNoise({std::floor(wavy / 13), seed, 3.3});
            double band = std::fmod(wavy, spacing);
            if (band < 1.3 && ValueNoise({x / 9.0, y / 13.0, seed + 1}) > 0.42)
                sp.set(x, y, Scale(c, 0.7));
            else if (band < 2.5)
                sp.set(x, y, Scale(c, 1.07));
        }
}

} // namespace

assetgen::RgbaImage DrawOutcrop(const AreaStyle& s) {
    PixelSprite sp(330, 230);
    const double k = s.seed * 0.01;
    // Blocks of rock, the back ones first, each standing higher: granite,
    // or in the foothills sandstone, bedded and squarer.
    const double angular = s.area == 2 ? 1.0 : s.area == 4 ? 0.9 : 0.75;
    PaintRock(sp, 120, 230, 96, s.area == 2 ? 160 : 196, s, k + 1, angular);
    PaintRock(sp, 232, 230, 82, s.area == 2 ? 118 : 140, s, k + 2, angular);
    PaintRock(sp, 60, 230, 48, 70, s, k + 3, angular);
    PaintRock(sp, 176, 230, 58, 56, s, k + 4, angular);
    if (s.area == 2)
        Bedding(sp, 0, 0, 330, 230, k + 8);
    Foot(sp, 10, 320, 230, s, 12);
    assetgen::RgbaImage img = sp.image();
    FinishEdges(img);
    return img;
}

assetgen::RgbaImage DrawBoulder(const AreaStyle& s) {
    // Each area's boulder a stone of its own: a rounded erratic by the
    // stream, a squarish bedded block of sandstone in the foothills, a
    // mossy pair in the timber, a tall broken block up high.
    PixelSprite sp(170, 112);
    const double k = s.seed * 0.01;
    switch (s.area) {
    case 1:
        PaintRock(sp, 85, 112, 80, 64, s, k + 3, 0.45);
        break;
    case 2:
        PaintRock(sp, 80, 112, 72, 66, s, k + 3, 0.7);
        PaintRock(sp, 140, 112, 24, 20, s, k + 6, 0.8);
        break;
    case 3:
        PaintRock(sp, 76, 112, 66, 76, s, k + 3, 0.7);
        PaintRock(sp, 140, 112, 26, 24, s, k + 5, 0.8);
        break;
    default:
        PaintRock(sp, 85, 112, 62, 84, s, k + 3, 0.95);
        break;
    }
    Foot(sp, 8, 162, 112, s, 11);
    assetgen::RgbaImage img = sp.image();
    FinishEdges(img);
    return img;
}

} // namespace art
