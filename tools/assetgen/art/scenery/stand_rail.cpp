// What the hunter sitting in a tree stand has in front of him: the padded
// shooting rail across the bottom of the view on its two steel arms, and a
// bough of the stand's own tree hanging into the view from the upper left.
#include "tools/assetgen/art/scenery/pixel_sprite.h"
#include "tools/assetgen/art/scenery/scenery_art.h"
#include "tools/assetgen/art/scenery/snow_lumps.h"
#include "tools/assetgen/core/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {

using pano::Blend;
using pano::Posterise;
using pano::Scale;
using pano::Tone;

Col C(assetgen::Colour c) {
    return {double(c.r), double(c.g), double(c.b)};
}

constexpr int kW = 640, kH = 190;

struct Painter {
    assetgen::RgbaImage img{kW, kH};
    void set(double x, double y, Col c) {
        int px = int(std::floor(x)), py = int(std::floor(y));
        if (px >= 0 && py >= 0 && px < kW && py < kH)
            img.at(px, py) = pano::ToRgba(c);
    }
};

// Light from the upper left.
double Lit(double nx, double ny, double nz) {
    double l = (-0.5 * nx - 0.7 * ny + 0.5 * nz) / std::sqrt(nx * nx + ny * ny + nz * nz);
    return std::max(0.0, l);
}

// A spruce twig with its needles: a woody line from (x0, y0) at `angle`,
// needles on both sides pointing forward along it, lit on top.
void Spray(Painter& p, double x0, double y0, double angle, double len, const AreaStyle& s,
           unsigned seed) {
    Col dark = C(s.needleDark), mid = C(s.needle), light = C(s.needleLight);
    double dx = std::cos(angle), dy = std::sin(angle);
    for (double t = 0; t < len; t += 0.5)
        p.set(x0 + dx * t, y0 + dy * t, C(s.barkDark));
    for (double t = 1.5; t < len; t += 1.5) {
        double bx = x0 + dx * t, by = y0 + dy * t;
        double needle = 5 * (1 - 0.4 * t / len);
        for (int side : {-1, 1}) {
            double a = angle + side * 0.85;
            double nx = std::cos(a), ny = std::sin(a);
            double h = pano::CellHash(int(t * 3), side, int(seed));
            for (double k = 0; k < needle * (0.8 + 0.4 * h); k += 0.5) {
                double lit =
                    0.35 + (side * ny < 0 ? 0.35 : -0.1) + (k / needle) * 0.3 + (h - 0.5) * 0.3;
                p.set(bx + nx * k, by + ny * k, Tone(dark, mid, light, Posterise(lit, 4, h)));
            }
        }
    }
}

} // namespace

assetgen::RgbaImage DrawStandRail(const AreaStyle& s) {
    Painter p;
    // The bough: a limb from beyond the left edge, sagging under its sprays.
    auto limbY = [](double x) { return 8 + 0.0012 * x * x + 0.12 * x; };
    const double limbEnd = 330;
    for (double x = -4; x < limbEnd; x += 0.5) {
        double y = limbY(x), w = 7 - 4.5 * x / limbEnd;
        for (double o = -w; o <= w; o += 0.5) {
            double v = o / w;
            Col c = Tone(C(s.barkDark), C(s.bark), C(s.barkLight),
                         Posterise(0.15 + 0.8 * Lit(0, v, std::sqrt(1 - v * v)), 4, 0.5));
            p.set(x, y + o, c);
        }
    }
    // Fronds along the limb, as a fir's are: each a twig with side twigs
    // in a feather, hanging forward and down, longer near the trunk. The
    // back fronds lie deep in the bough's own shade (its dark core), the
    // middle ones half lit, the front ones catch the sun; gaps in the front
    // show the shade behind.
    struct Frond {
        double x, y, angle, len;
        unsigned seed;
    };
    std::vector<Frond> fronts; // where the snow can lie
    auto frond = [&](const Frond& f, const AreaStyle& tone) {
        Spray(p, f.x, f.y, f.angle, f.len, tone, f.seed);
        const double dx = std::cos(f.angle), dy = std::sin(f.angle);
        int side = 1;
        for (double t = f.len * 0.12; t < f.len * 0.85; t += f.len * 0.13, side = -side) {
            double sub = f.len * 0.42 * (1 - t / f.len) + 4;
            Spray(p, f.x + dx * t, f.y + dy * t, f.angle + side * 0.62, sub, tone,
                  f.seed + unsigned(t * 5));
        }
    };
    for (int layer = 0; layer < 3; ++layer) {
        AreaStyle shaded = s;
        if (layer == 0) {
            shaded.needleDark = assetgen::Mix(s.needleDark, {0, 0, 0}, 0.35);
            shaded.needle = assetgen::Mix(s.needleDark, {0, 0, 0}, 0.1);
            shaded.needleLight = assetgen::Mix(s.needleDark, s.needle, 0.35);
        } else if (layer == 1) {
            shaded.needle = assetgen::Mix(s.needleDark, s.needle, 0.6);
            shaded.needleLight = s.needle;
        }
        const double step = layer == 0 ? 11 : layer == 1 ? 17 : 23;
        for (double x = layer * 6; x < limbEnd - 10; x += step) {
            const double h = pano::CellHash(int(x), layer, 31),
                         h2 = pano::CellHash(int(x), layer, 32);
            if (layer == 2 && pano::CellHash(int(x), 5, 33) < 0.3)
                continue;
            const double len = (86 - 56 * x / limbEnd) * (0.7 + 0.45 * h);
            // Hanging forward and down, the back ones lower, and a few
            // front ones standing up and out off the top of the limb.
            double angle = layer == 0 ? 1.0 + 0.7 * h2 : 0.45 + 0.8 * h2;
            Frond f{x, limbY(x) + (layer - 1) * 2, angle, len, unsigned(x * 7 + layer * 1000)};
            frond(f, shaded);
            if (layer == 2)
                fronts.push_back(f);
            if (layer == 2 && h > 0.6)
                frond({x + 4, limbY(x) - 4, -0.35 - 0.5 * h2, len * 0.45, f.seed + 9}, s);
        }
    }
    if (s.snow > 0) {
        // Snow on the bough in a few heavy clumps resting on the top of the
        // foliage, each two or three lumps run together, wider than tall,
        // blue underneath; bare green between them.
        const assetgen::RgbaImage bare = p.img;
        auto topOf = [&](int x) {
            for (int y = 0; y < kH; ++y)
                if (x >= 0 && x < kW && bare.at(x, y).a >= assetgen::kOpaqueAlpha)
                    return y;
            return -1;
        };
        auto clump = [&](double x, double size, unsigned seed) {
            for (int k = 0; k < 3; ++k) {
                double ox = (k - 1) * size * 0.8 + (pano::CellHash(int(x), k, seed) - 0.5) * size,
                       r = size * (0.6 + 0.4 * pano::CellHash(int(x), k, seed + 1));
                int top = topOf(int(x + ox));
                if (top < 0)
                    continue;
                const double cx = x + ox, cy = top + r * 0.45, rx = r * 2.3;
                // The clump's shade on the needles just under it.
                for (int px = int(cx - rx * 0.8); px <= int(cx + rx * 0.9); ++px)
                    for (int py = int(cy + r * 0.7); py < int(cy + r + 3); ++py)
                        if (px >= 0 && py >= 0 && px < kW && py < kH &&
                            bare.at(px, py).a >= assetgen::kOpaqueAlpha)
                            p.set(px, py, Scale(pano::FromRgba(bare.at(px, py)), 0.55));
                SnowLump(p.img, cx, cy, rx, r * 0.7); // lying flat along the needles
            }
        };
        for (double x = 16; x < limbEnd - 20; x += 38) {
            double n = ValueNoise({x / 40.0, 0.5, 3.3});
            if (n < 0.3)
                continue;
            clump(x, (5 + 5 * n) * (1 - 0.35 * x / limbEnd), 43);
        }
        for (const Frond& f : fronts)
            if (pano::CellHash(int(f.x), 3, 41) > 0.5) {
                double x = f.x + std::cos(f.angle) * f.len * 0.35;
                clump(x, 3.5 + 2 * pano::CellHash(int(f.x), 4, 42), 47);
            }
    }

    // The two steel arms coming up from below to carry the rail.
    auto railY = [](double x) {
        double t = (x - kW / 2.0) / (kW / 2.0);
        return 150 - 14 * (1 - t * t);
    };
    auto railR = [](double x) {
        double t = (x - kW / 2.0) / (kW / 2.0);
        return 13 + 7 * t * t;
    };
    for (double ax : {96.0, 544.0})
        for (int y = int(railY(ax)); y < kH; ++y)
            for (double x = ax - 7; x <= ax + 7; x += 1) {
                double u = (x - ax) / 7;
                double lit = 0.1 + 0.9 * Lit(u, 0, std::sqrt(std::max(0.0, 1 - u * u)));
                p.set(x, y,
                      Tone({22, 24, 24}, {70, 74, 74}, {150, 156, 156}, Posterise(lit, 4, 0.5)));
            }
    // The rail: a round pole of peeled wood, weathered grey-brown, lit along
    // its top, the grain running its length, a knot here and there.
    for (int x = 0; x < kW; ++x) {
        double yc = railY(x), r = railR(x);
        for (int y = int(yc - r); y <= int(yc + r); ++y) {
            double v = (y + 0.5 - yc) / r;
            if (std::fabs(v) > 1)
                continue;
            double grain = ValueNoise({x / 16.0, (y - yc) / 1.6 + v * 3, 1.3});
            double lit = 0.1 + 0.95 * Lit(0, v, std::sqrt(1 - v * v)) + (grain - 0.5) * 0.28;
            Col c = Tone({52, 38, 26}, {120, 94, 64}, {196, 170, 130}, Posterise(lit, 5, grain));
            if (std::fabs(grain - 0.5) < 0.03)
                c = Scale(c, 0.7); // a check in the weathered wood
            double knot = std::hypot((x % 97) - 48.0, (y - yc) * 2 + 3);
            if (knot < 4)
                c = Scale(c, knot < 2 ? 0.45 : 0.7);
            p.set(x, y, c);
        }
    }
    // Steel clamps where the arms hold the rail, with their bolts.
    for (double ax : {96.0, 544.0}) {
        double yc = railY(ax), r = railR(ax) + 2;
        for (int y = int(yc - r); y <= int(yc + r); ++y)
            for (double x = ax - 10; x <= ax + 10; x += 1) {
                double v = (y + 0.5 - yc) / r;
                if (std::fabs(v) > 1)
                    continue;
                double lit = 0.1 + 0.95 * Lit(0, v, std::sqrt(1 - v * v));
                Col c = Tone({30, 32, 34}, {78, 82, 84}, {150, 154, 156}, Posterise(lit, 5, 0.5));
                // Steel: a hard highlight along the curve, rolled edges
                // darker where the band turns under, a lip of light on its
                // left edge.
                if (std::fabs(v + 0.45) < 0.08)
                    c = {214, 218, 222};
                double across = std::fabs(x - ax);
                if (across > 8.5)
                    c = Scale(c, x < ax ? 1.25 : 0.55);
                double bolt = std::hypot(x - ax, y - (yc + r * 0.45));
                if (bolt < 2.6)
                    c = bolt < 1.2 && x < ax ? Col{170, 172, 176} : Col{20, 20, 22}; // a bolt head
                p.set(x, y, c);
            }
    }
    if (s.snow > 0) // snow lying along the top of the rail
        for (int x = 0; x < kW; ++x) {
            double top = railY(x) - railR(x);
            // In lumps along it, thick in places, bare wood between.
            double depth = 10 * std::max(0.0, ValueNoise({x / 22.0, 0.5, 7.7}) * 1.5 - 0.5) +
                           2 * ValueNoise({x / 5.0, 0.5, 7.9});
            if (depth < 1.2)
                continue;
            const double hang = railR(x) * 0.35 * std::min(1.0, depth / 5);
            for (int y = int(top - depth); y < int(top + hang); ++y) {
                double k = (y - (top - depth)) / (depth + hang);
                p.set(x, y,
                      k > 0.8    ? Col{172, 186, 216}
                      : k > 0.45 ? Col{224, 230, 242}
                                 : Col{250, 251, 253});
            }
        }
    return p.img;
}

} // namespace art
