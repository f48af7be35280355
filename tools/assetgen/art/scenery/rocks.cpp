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
    double seedV; // height of the facet's seed, as a share of the rock's
};

struct FacetPair {
    Facet near, next; // the facet under the point and its nearest neighbour
    double edge;      // how far the point lies from the edge between them
};

// The facets under (u, v): the nearest of a scatter of seeds and the next
// nearest; each facet is a flat plane tilted from the dome's surface at its
// seed, so a few big planes turn up to the sky, towards the light or away.
FacetPair FacetsAt(double u, double v, double cell, double seed, double tilt) {
    int ci = int(std::floor(u / cell)), cj = int(std::floor(v / cell));
    struct Seed {
        double d = 9, u = 0, v = 0;
        int i = 0, j = 0;
    } best, second;
    for (int j = cj - 1; j <= cj + 1; ++j)
        for (int i = ci - 1; i <= ci + 1; ++i) {
            double pu = (i + 0.15 + 0.7 * CellHash(i, j, int(seed * 10))) * cell;
            double pv = (j + 0.15 + 0.7 * CellHash(i, j, int(seed * 10) + 1)) * cell;
            double d = std::hypot(u - pu, (v - pv) * 1.25);
            if (d < best.d) {
                second = best;
                best = {d, pu, pv, i, j};
            } else if (d < second.d)
                second = {d, pu, pv, i, j};
        }
    auto facet = [&](const Seed& k) {
        double q = std::min(0.95, std::hypot(k.u, k.v));
        double nx = k.u * 0.9 + (CellHash(k.i, k.j, int(seed * 10) + 2) - 0.5) * tilt;
        double ny = -k.v * 1.1 + (CellHash(k.i, k.j, int(seed * 10) + 3) - 0.5) * tilt * 0.7;
        double nz = std::sqrt(1 - q * q) + 0.2;
        return Facet{nx, ny, nz, k.i * 31 + k.j, k.v};
    };
    return {facet(best), facet(second), (second.d - best.d) / 2};
}

// The light on a facet: one flat tone per plane from its turn to the light,
// a little lighter towards its upper edge so the plane reads as tilted.
double FacetLight(const Facet& f, double v) {
    double lit = 0.1 + 0.95 * Lambert(f.nx, f.ny, f.nz);
    return lit + std::clamp(v - f.seedV, -0.2, 0.2) * 0.12;
}

void PaintRock(PixelSprite& sp, double cx, double base, double rx, double ry, const AreaStyle& s,
               double seed, double angular, double lean = 0) {
    const Col dark = C(s.rockDark), mid = C(s.rock), light = C(s.rockLight);
    const Col lichen = s.area == 3 ? Col{78, 112, 40} : Col{138, 150, 78};
    const Outline outline(seed, angular);
    // Few, big planes on a smooth stone, more and smaller on a broken one.
    const double cell = 0.62 - angular * 0.12;
    const double tilt = 0.35 + angular * 0.25;
    const bool bedded = s.area == 2;
    auto shape = [&](double x, double y, double& u, double& v) {
        v = (base - y) / ry;
        u = (x - cx) / rx - lean * v; // a leaning stone has its top off the middle
        return std::hypot(u, v) / outline.reach(std::clamp(std::atan2(v, u), 0.0, M_PI));
    };
    // The rock's top edge in each column, for the snow lying on it.
    const int xLo = int(cx - rx * (1.05 + std::fabs(lean))),
              xHi = int(cx + rx * (1.05 + std::fabs(lean)));
    std::vector<double> topOf(std::size_t(xHi - xLo + 1), -1);
    for (int x = xLo; x <= xHi; ++x)
        for (double y = base - ry * 1.1; y < base; y += 0.25) {
            double u, v;
            if (shape(x + 0.5, y, u, v) <= 1) {
                topOf[std::size_t(x - xLo)] = (base - y) / ry;
                break;
            }
        }
    auto topAt = [&](int x) { return topOf[std::size_t(std::clamp(x, xLo, xHi) - xLo)]; };
    for (int y = int(base - ry * 1.05); y < int(base); ++y)
        for (int x = xLo; x <= xHi; ++x) {
            double u, v;
            double d = shape(x + 0.5, y + 0.5, u, v);
            if (d > 1)
                continue;
            FacetPair fp = FacetsAt(u, v, cell, seed, tilt);
            const Facet& f = fp.near;
            double lit = FacetLight(f, v);
            double other = FacetLight(fp.next, v);
            lit *= 0.62 + 0.38 * Smoothstep(0.0, 0.22, v); // in the shade of the ground
            // The edge between two planes: the darker one dips into a
            // crevice line, the lighter one catches a lit lip.
            const double edgePx = fp.edge * rx;
            if (edgePx < 1.1 && std::fabs(lit - other) > 0.12)
                lit += lit < other ? -0.22 : 0.1;
            // The stone's surface within each plane: a mottle of weathering
            // in soft patches, darker towards the plane's lower edge and the
            // ground, speckled with crystals; the planes stay clear.
            double grain = CellHash(x, y, int(seed * 10) + 7);
            double mottle = ValueNoise({x / 5.0, y / 4.0, seed + 20}) - 0.5;
            lit += mottle * 0.16 - std::clamp(f.seedV - v, 0.0, 0.3) * 0.25;
            lit -= (1 - Smoothstep(0.0, 0.12, v)) * 0.12; // grime at the foot
            if (!bedded)
                lit += grain > 0.93 ? -0.12 : grain < 0.05 ? 0.1 : 0;
            else
                lit += grain > 0.96 ? -0.08 : 0;
            Col c = Tone(dark, mid, light, Posterise(lit, 6, ValueNoise({x * 0.9, y * 0.9, seed})));
            if (bedded) {
                // Beds of uneven thickness, wavy, tilted a little on each
                // plane and broken at its edges: each bed its own shade, a
                // recessed seam under a lit lip, the seam worn away in places.
                double tiltOf = (CellHash(f.id, 9, int(seed * 10)) - 0.5) * 0.3 + f.nx * 0.1;
                double wavy = y + (x - cx) * tiltOf + 6 * ValueNoise({x / 40.0, seed, 3.1}) +
                              2.5 * ValueNoise({x / 9.0, y / 9.0, seed + 3.2}) +
                              5 * CellHash(f.id, 11, int(seed * 10));
                double g = wavy / 17 + 0.7 * ValueNoise({wavy / 30.0, seed, 3.3}) + 20;
                double band = g - std::floor(g);
                c = Scale(c, 0.88 + 0.2 * CellHash(int(std::floor(g)), 13, int(seed * 10)));
                const bool worn = ValueNoise({x / 8.0, y / 6.0, seed + 1}) < 0.4;
                if (band < 0.08 && !worn)
                    c = Scale(c, 0.62);
                else if (band < 0.22)
                    c = Scale(c, worn ? 0.92 : 0.82); // in the ledge's shade
                else if (band > 0.93)
                    c = Scale(c, 1.1);
            }
            // Moss in cushions along the rock's top, where damp and dust
            // gather: thick in the timber, a few tufts by the stream, none on
            // the dry sandstone. Each cushion has a dark lower lip.
            if (!bedded && s.snow <= 0 && f.ny < -0.2) {
                const bool timber = s.area == 3;
                const double patch = ValueNoise({x / 14.0, seed, 5.5});
                const double depth = (timber ? 8 : 3.5) * (0.4 + ValueNoise({x / 6.0, seed, 5.7})) *
                                     Smoothstep(timber ? 0.35 : 0.62, timber ? 0.5 : 0.75, patch);
                const double steep = std::fabs(topAt(x + 3) - topAt(x - 3)) * ry / 6;
                const double under = steep > 1.4 ? 99 : y + 0.5 - (base - topAt(x) * ry);
                if (under < depth)
                    c = under > depth - 1.5 ? Scale(lichen, 0.55)
                                            : Scale(lichen, 0.78 + 0.3 * lit - under * 0.02);
            }
            if (s.snow > 0) {
                // Snow lies on the planes turned up to the sky, cut along
                // their edges, and in a thin cap along the top wherever the
                // side is not too steep; blue on the planes away from the light.
                double topV = topAt(x);
                double slope = std::fabs(topAt(x + 3) - topAt(x - 3)) * ry / 6;
                double cap = (0.05 + 0.05 * ValueNoise({x / 20.0, seed, 7.3})) *
                             std::clamp(1.3 - slope * 0.8, 0.0, 1.0);
                // On a plane turned up to the sky the snow covers its upper
                // part and ends in a wavy lip across it, the rock showing
                // dark below; the steeper the plane, the less it holds.
                auto onPlane = [&](double pu, double pv, int px) {
                    const Facet& pf = FacetsAt(pu, pv, cell, seed, tilt).near;
                    double hold = (-pf.ny - 0.55) * 1.0;
                    return pf.ny < -0.55 && pv > 0.3 &&
                           pv - pf.seedV > 0.02 - hold + 0.1 * ValueNoise({px / 7.0, seed, 7.7});
                };
                const bool onTop = onPlane(u, v, x);
                if (onTop || (cap > 0.02 && v > topV - cap)) {
                    // Lit on the planes towards the light, blue on those away
                    // and along the snow's rounded lower lip.
                    double snowLit = 0.8 - f.nx * 0.55 - u * 0.15;
                    const double below = 3.0 / ry;
                    bool lip = onTop ? !onPlane(u, v - below, x) : v < topV - cap + below;
                    if (lip)
                        snowLit = 0.25;
                    c = Snow(snowLit);
                }
            }
            sp.set(x, y, c);
        }
    // Lichen in a few flat, irregular patches on the lit granite by the
    // stream, pale grey-green with a darker fringe.
    if (s.area == 1 && s.snow <= 0)
        for (int i = 0; i < 5; ++i) {
            double lx = cx + rx * (CellHash(i, int(seed * 10), 31) - 0.5) * 1.3;
            double ly = base - ry * (0.35 + 0.55 * CellHash(i, int(seed * 10), 32));
            double r = 3 + 4 * CellHash(i, int(seed * 10), 33);
            for (int y = int(ly - r); y <= int(ly + r); ++y)
                for (int x = int(lx - r * 1.4); x <= int(lx + r * 1.4); ++x) {
                    double d = std::hypot((x + 0.5 - lx) / 1.4, y + 0.5 - ly) / r;
                    double edge = 0.65 + 0.45 * ValueNoise({x / 2.5, y / 2.5, seed + i});
                    if (d > edge || !sp.opaque(x, y) || sp.get(x, y).r < 140)
                        continue;
                    // Solid, its tone mottled, no drawn rim.
                    const double m = ValueNoise({x / 2.0, y / 2.0, seed + 40 + i});
                    sp.set(x, y,
                           m > 0.6    ? Col{168, 172, 138}
                           : m > 0.35 ? Col{152, 158, 124}
                                      : Col{136, 142, 110});
                }
        }
    // A couple of weathering cracks running down from the top, wandering,
    // a dark line with a lit lip on its upper left.
    if (!bedded && rx > 30)
        for (int k = 0; k < 2; ++k) {
            double x = cx + rx * (CellHash(k, int(seed * 10), 21) - 0.5) * 1.1;
            double y = base - topAt(int(x)) * ry + 2;
            const double length = ry * (0.25 + 0.3 * CellHash(k, int(seed * 10), 22));
            for (int i = 0; i < int(length); ++i, y += 1) {
                x += (ValueNoise({i / 6.0, seed + k, 23.0}) - 0.5) * 1.6;
                const int px = int(x), py = int(y);
                if (!sp.opaque(px, py) || !sp.opaque(px + 1, py))
                    break;
                const Col here = sp.get(px, py);
                if (here.b > here.r + 6 || here.r > 226)
                    break; // not through snow
                sp.set(px, py, Scale(here, 0.62));
                sp.set(px - 1, py, Scale(sp.get(px - 1, py), 1.08));
            }
        }
    if (s.snow > 0) {
        // Snow drifted into the notches between the rock's corners.
        for (int x = xLo; x <= xHi; ++x) {
            double here = topAt(x);
            if (here < 0)
                continue;
            double left = -1, right = -1;
            for (int d = 1; d <= 10; ++d) {
                left = std::max(left, topAt(x - d));
                right = std::max(right, topAt(x + d));
            }
            double drift = here + (std::min(left, right) - here) * 0.5;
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
        PaintRock(sp, 80, 112, 74, 66, s, k + 5, 0.8, 0.04);
        PaintRock(sp, 150, 112, 18, 14, s, k + 9, 0.8);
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
        PaintRock(sp, 78, 112, 60, 80, s, k + 3, 0.9, 0.18);
        PaintRock(sp, 138, 112, 26, 26, s, k + 7, 0.9);
        break;
    }
    Foot(sp, 8, 162, 112, s, 11);
    assetgen::RgbaImage img = sp.image();
    FinishEdges(img);
    return img;
}

} // namespace art
