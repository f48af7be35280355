// Rocks of the hunting areas: granite boulders cut into flat facets, each
// facet one tone of the light, with a few dark crevices; the outcrop a
// cluster of them, or in the foothills a ledge of bedded sandstone.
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
            double grain = CellHash(x, y, int(seed * 10) + 7);
            lit += grain > 0.93 ? -0.12 : grain < 0.05 ? 0.08 : 0;
            lit += (ValueNoise({x * 0.3, y * 0.3, seed + 10}) - 0.5) * 0.1;
            Col c = Tone(dark, mid, light, Posterise(lit, 5, ValueNoise({x * 0.7, y * 0.7, seed})));
            if (s.snow <= 0 && f.ny < -0.1 && ValueNoise({x / 3.5, y / 3.0, seed + 11}) > 0.7)
                c = Blend(c, Scale(lichen, 0.6 + lit * 0.6), 0.55);
            if (s.snow > 0) {
                // A cap of snow on the rock's top, drifted deeper in the
                // middle, with the blue shade of its overhang under it.
                double topV = reach * std::sqrt(std::max(0.0, 1 - u * u / (reach * reach)));
                double depth = (0.14 + 0.22 * ValueNoise({u * 3 + seed, 0.5, 7.3})) * topV;
                if (v > topV - depth)
                    c = v < topV - depth + 0.045 ? kSnowShade
                                                 : Snow(0.78 - u * 0.35 + (v - topV) * 0.6);
            }
            sp.set(x, y, c);
        }
}

// A crevice cut down into the rock from its outline at column x: a notch
// where it starts, dark in the crack, its right wall catching the light,
// thinning out to nothing.
void Crevice(PixelSprite& sp, double x, double length, double width, double seed) {
    double y = 0;
    while (y < 400 && !sp.opaque(int(x), int(y)))
        ++y;
    double a = M_PI / 2 + (CellHash(int(seed * 10), 1, 9) - 0.5) * 1.2;
    for (double t = 0; t < length; t += 0.5) {
        double k = 1 - t / length, w = width * k * k;
        for (double o = -w / 2; o <= w / 2 + 0.01; o += 0.5) {
            int px = int(std::floor(x + o)), py = int(std::floor(y));
            if (!sp.opaque(px, py) || !sp.opaque(px + 1, py))
                continue;
            Col here = sp.get(px, py);
            if (here.b > 200 && here.r > 150)
                continue; // not through snow
            sp.set(px, py, Scale(here, 0.58));
        }
        int lip = int(std::floor(x + w / 2 + 1));
        if (sp.opaque(lip, int(y)) && k > 0.2)
            sp.set(lip, int(y), Scale(sp.get(lip, int(y)), 1.12));
        x += std::cos(a) * 0.5;
        y += std::sin(a) * 0.5;
        a += (ValueNoise({t * 0.08, seed, 4.4}) - 0.5) * 0.12;
        a = std::clamp(a, 0.6, M_PI - 0.6);
    }
}

// Sandstone of the foothills: a ledge of beds laid one on another, broken
// back in steps, so that its top is a run of flat lit shelves with short
// walls between them; dark seams where a bed overhangs the one below, the
// face of each bed swelling a little, and a joint down through a few.
void PaintLedge(PixelSprite& sp, double x0, double x1, double base, double height,
                const AreaStyle& s, double seed) {
    const Col dark = C(s.rockDark), mid = C(s.rock), light = C(s.rockLight);
    std::vector<double> beds{0}; // heights of the bed boundaries above the base
    for (int i = 0; beds.back() < height * 1.2; ++i)
        beds.push_back(beds.back() + 8 + 14 * CellHash(i, int(seed * 10), 1));
    auto bedOf = [&](double h) {
        std::size_t k = 0;
        while (k + 2 < beds.size() && beds[k + 1] <= h)
            ++k;
        return k;
    };
    // The ledge's height along it: tallest left of the middle, lower to the
    // right, every top cut flat at a bed boundary.
    auto rough = [&](double x) {
        double u = (x - x0) / (x1 - x0);
        if (u <= 0 || u >= 1)
            return 0.0;
        double e = Smoothstep(0.0, 0.16, u) * (1 - 0.8 * Smoothstep(0.4, 1.0, u));
        double n = ValueNoise({x / 30.0, seed, 1.5}) * 0.6 + ValueNoise({x / 9.0, seed, 2.5}) * 0.3;
        return height * e * (0.25 + n);
    };
    auto shelf = [&](double x) {
        double h = rough(x);
        std::size_t k = bedOf(h);
        double frac = (h - beds[k]) / (beds[k + 1] - beds[k]);
        return frac > 0.45 ? beds[k + 1] : beds[k];
    };
    // No shelf narrower than a few pixels: a lone pillar would read as a post.
    auto top = [&](double x) {
        double t = shelf(x);
        for (int d = 1; d <= 4; ++d)
            t = std::min({t, shelf(x - d), shelf(x + d)});
        return t;
    };
    // The beds are not quite level: their boundaries undulate.
    auto wave = [&](double x, std::size_t k) {
        return 4 * (ValueNoise({x / 40.0, double(k), seed + 7}) - 0.5);
    };
    for (int x = int(x0); x <= int(x1); ++x) {
        double t = top(x + 0.5);
        // The shelf's edge rounds over where it steps down.
        for (int d = 1; d <= 6; ++d)
            if (top(x + 0.5 - d) < t || top(x + 0.5 + d) < t) {
                t -= (6 - d) * (6 - d) / 9.0;
                break;
            }
        t += wave(x, bedOf(t - 1));
        // Which way the wall faces where the shelf steps: down to the left
        // it faces the light, down to the right it is in shade.
        const double leftTop = top(x - 5.5), rightTop = top(x + 6.5);
        for (int y = int(base - t); y < int(base); ++y) {
            double h = base - (y + 0.5);
            std::size_t k = bedOf(h - wave(x, bedOf(h)));
            double hw = h - wave(x, k);
            double v =
                std::clamp((hw - beds[k]) / (beds[k + 1] - beds[k]), 0.0, 1.0); // 0 foot .. 1 top
            double lit = 0.5 + (v > 0.75 ? 0.1 : 0); // flat faces, the top edge worn lighter
            if (t - h < 3)
                lit = 0.95; // the shelf's top in the sun
            else if (h > rightTop)
                lit -= 0.28; // a wall turned away from the light
            else if (h > leftTop)
                lit += 0.12; // a wall facing it
            double seam = ValueNoise({x / 12.0, double(k), seed + 3});
            if (v < 0.2 && k > 0 && seam > 0.3)
                lit = 0.12; // under the overhang of the bed above
            // Weathering: pockets and streaks, and the sand's grain.
            double pocket = ValueNoise({x / 5.0, y / 4.0, seed + 6});
            lit += pocket > 0.72 ? -0.2 : 0;
            lit += (ValueNoise({x * 0.2, y * 0.45, seed + 2}) - 0.5) * 0.18;
            lit += (CellHash(x, y, int(seed * 10) + 5) - 0.5) * 0.06;
            Col c =
                Tone(dark, mid, light, Posterise(lit, 5, ValueNoise({x * 0.6, y * 0.6, seed + 4})));
            c = Scale(c, 0.92 + 0.14 * CellHash(int(k), 7, int(seed * 10))); // redder or paler beds
            sp.set(x, y, c);
        }
    }
    // A joint down through a few of the beds.
    for (std::size_t k = 0; k + 1 < beds.size(); ++k) {
        if (CellHash(int(k), 3, int(seed * 10) + 8) < 0.45)
            continue;
        double jx = x0 + (x1 - x0) * (0.2 + 0.6 * CellHash(int(k), 4, int(seed * 10) + 6));
        for (int y = int(base - beds[k + 1] + 3); y < int(base - beds[k] - 2); ++y) {
            int px = int(jx + 2 * (ValueNoise({y / 5.0, jx, seed}) - 0.5));
            if (sp.opaque(px, y) && sp.opaque(px, y - 3)) {
                sp.set(px, y, Scale(sp.get(px, y), 0.55));
                if (sp.opaque(px + 1, y))
                    sp.set(px + 1, y, Scale(sp.get(px + 1, y), 1.1));
            }
        }
    }
}

} // namespace

assetgen::RgbaImage DrawOutcrop(const AreaStyle& s) {
    PixelSprite sp(330, 230);
    const double k = s.seed * 0.01;
    if (s.area == 2) {
        // A broken ledge: the main one and a fallen block at its foot.
        PaintLedge(sp, 14, 290, 230, 170, s, k + 1);
        PaintRock(sp, 286, 230, 38, 32, s, k + 5, 0.9);
    } else {
        // Blocks of granite, the back ones first, each standing higher.
        const double angular = s.area == 4 ? 0.9 : 0.75;
        PaintRock(sp, 120, 230, 96, 196, s, k + 1, angular);
        PaintRock(sp, 232, 230, 82, 140, s, k + 2, angular);
        PaintRock(sp, 60, 230, 48, 70, s, k + 3, angular);
        PaintRock(sp, 176, 230, 58, 56, s, k + 4, angular);
        Crevice(sp, 170, 50, 6, k + 6);
        Crevice(sp, 250, 34, 5, k + 7);
    }
    Foot(sp, 10, 320, 230, s, 12);
    assetgen::RgbaImage img = sp.image();
    FinishEdges(img);
    return img;
}

assetgen::RgbaImage DrawBoulder(const AreaStyle& s) {
    PixelSprite sp(170, 112);
    const double k = s.seed * 0.01;
    const double angular = s.area == 1 ? 0.5 : s.area == 3 ? 0.7 : 0.9;
    PaintRock(sp, 85, 112, 76, 72, s, k + 3, angular);
    if (s.area == 3) // a smaller stone against it
        PaintRock(sp, 144, 112, 22, 20, s, k + 5, 0.8);
    Crevice(sp, 104, 26, 5, k + 2);
    Foot(sp, 8, 162, 112, s, 11);
    assetgen::RgbaImage img = sp.image();
    FinishEdges(img);
    return img;
}

} // namespace art
