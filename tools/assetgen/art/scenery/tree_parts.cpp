#include "tools/assetgen/art/scenery/tree_parts.h"

#include "tools/assetgen/art/panorama/paint.h"

#include <algorithm>
#include <cmath>

namespace art {

using assetgen::Colour;
using assetgen::Mix;
using assetgen::SetColour;

void Trunk(cairo_t* cr, double cx, double base, double top, double w0, double w1, Colour dark,
           Colour mid, Colour light) {
    // Row by row, each row shaded across its own width, so the light and
    // the shaded edge follow the taper instead of steps appearing where the
    // narrowing trunk crosses a fixed band of shading.
    auto lerp = [](Colour a, Colour b, double t) { return assetgen::Mix(a, b, t); };
    for (double y = top; y < base; y += 1) {
        double half =
            (w0 + (w1 - w0) * std::clamp((base - 24 - y) / (base - 24 - top), 0.0, 1.0)) / 2;
        double rise = base - y;
        if (rise < 24) // the foot flares into the roots
            half += 3 * std::pow(1 - rise / 24, 2);
        // A quarter pixel off the middle, so the two edges step in at
        // different heights as the trunk narrows, never both at once.
        double left = cx + 0.25 - half;
        for (double x = std::floor(left); x < left + 2 * half; x += 1) {
            double u = std::clamp((x + 0.5 - left) / (2 * half), 0.0, 1.0);
            Colour c = u < 0.35  ? lerp(dark, light, u / 0.35)
                       : u < 0.6 ? lerp(light, mid, (u - 0.35) / 0.25)
                                 : lerp(mid, dark, (u - 0.6) / 0.4);
            double cover = std::min({1.0, x + 1 - left, left + 2 * half - x});
            if (cover <= 0)
                continue;
            cairo_rectangle(cr, x, y, 1, 1);
            cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, cover);
            cairo_fill(cr);
        }
    }
}

void BarkPlates(assetgen::RgbaImage& img, double footWidth, unsigned seed) {
    const double cx = img.width / 2.0;
    const double cellW = std::max(5.0, footWidth / 3.0), cellH = cellW * 3.8;
    for (int y = 0; y < img.height; ++y)
        for (int x = int(cx - footWidth / 2 - 4); x <= int(cx + footWidth / 2 + 4); ++x) {
            if (x < 0 || x >= img.width)
                continue;
            assetgen::Rgba& p = img.at(x, y);
            if (p.a < assetgen::kOpaqueAlpha || !(p.r > p.g + 25 && p.r > p.b + 40))
                continue;
            // The nearest and second nearest plate centres.
            double u = (x - cx) / cellW, v = y / cellH;
            int ci = int(std::floor(u)), cj = int(std::floor(v));
            double best = 9, second = 9;
            int bi = 0, bj = 0;
            for (int j = cj - 1; j <= cj + 1; ++j)
                for (int i = ci - 1; i <= ci + 1; ++i) {
                    double pu = i + 0.5 + 0.4 * (pano::CellHash(i, j, int(seed)) - 0.5);
                    double pv = j + 0.5 + 0.6 * (pano::CellHash(i, j, int(seed) + 1) - 0.5);
                    double d = std::hypot((u - pu) * cellW, (v - pv) * cellH * 0.55);
                    if (d < best) {
                        second = best;
                        best = d;
                        bi = i;
                        bj = j;
                    } else if (d < second) {
                        second = d;
                    }
                }
            // Furrows between the plates, broken here and there where two
            // plates run together, so the bark reads as plates, not a grid.
            bool furrow =
                second - best < 1.1 && ValueNoise({x / 4.0, y / 6.0, seed * 0.01 + 1.3}) > 0.38;
            double k = furrow ? 0.64 : 0.94 + 0.14 * pano::CellHash(bi, bj, int(seed) + 2);
            p.r = std::uint8_t(std::clamp(p.r * k, 0.0, 255.0));
            p.g = std::uint8_t(std::clamp(p.g * k, 0.0, 255.0));
            p.b = std::uint8_t(std::clamp(p.b * k, 0.0, 255.0));
        }
}

void LeafMass(cairo_t* cr, const Mass& m, const AreaStyle& s, Dice& dice, double gold,
              double leafSize) {
    int leaves = int(m.rx * m.ry * 0.7 / (leafSize * leafSize));
    for (int i = 0; i < leaves; ++i) {
        double a = dice.range(0, 2 * M_PI), r = std::pow(dice.next(), 0.6);
        double u = std::cos(a) * r, v = std::sin(a) * r;
        if (r > 0.8 && dice.next() < 0.5)
            continue; // an airy edge
        double x = m.x + u * m.rx, y = m.y + v * m.ry;
        if (leafSize >= 1 && ValueNoise({x / 6.0, y / 6.0, m.light * 7}) < 0.28)
            continue; // the sky through the leaves (fine-leaved shrubs are dense)
        double nz = std::sqrt(std::max(0.0, 1 - r * r));
        double lit = std::clamp(
            m.light + (-u * 0.5 - v * 0.6 + nz * 0.3) * 0.4 + dice.range(-0.22, 0.22), 0.0, 1.0);
        bool golden = dice.next() < gold;
        Colour dark = golden ? Colour{150, 98, 18} : s.leafDark;
        Colour mid = golden ? Colour{226, 170, 40} : s.leaf;
        Colour light = golden ? Colour{252, 228, 112} : s.leafLight;
        Colour col = lit < 0.38 ? dark : lit < 0.72 ? mid : light;
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, dice.range(-0.9, 0.9));
        cairo_scale(cr, dice.range(2.4, 3.4) * leafSize, dice.range(1.7, 2.4) * leafSize);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, col);
        cairo_fill(cr);
    }
}

} // namespace art
