// The shrubs of the hunting areas, each standing in its own ground: a leafy
// mound of serviceberry by the valley's stream and in the timber, a clump of
// silver sagebrush in the foothills, and up high a bare willow's red twigs
// fanning out of a drift, snow caught in their forks.
#include "tools/assetgen/art/panorama/paint.h"
#include "tools/assetgen/art/scenery/padded_canvas.h"
#include "tools/assetgen/art/scenery/pixel_sprite.h"
#include "tools/assetgen/art/scenery/scenery_art.h"
#include "tools/assetgen/art/scenery/solid_paint.h"
#include "tools/assetgen/art/scenery/tree_parts.h"
#include "tools/assetgen/core/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

using assetgen::Colour;
using assetgen::Mix;
using assetgen::SetColour;

namespace {

constexpr int kW = 150, kH = 96;

// Blades of grass fanning from the ground along the shrub's foot.
void GrassAtFoot(cairo_t* cr, double x0, double x1, Colour dark, Colour light, Dice& dice) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 16; ++i) {
        double x = dice.range(x0, x1);
        int blades = 3 + int(dice.next() * 4);
        for (int b = 0; b < blades; ++b) {
            double lean = (b - blades / 2.0) * 0.4 + dice.range(-0.3, 0.3);
            double len = dice.range(5, 12);
            cairo_move_to(cr, x, kH);
            cairo_curve_to(cr, x + lean, kH - len * 0.5, x + lean * len * 0.3, kH - len * 0.8,
                           x + lean * len * 0.45, kH - len);
            SetColour(cr, Mix(dark, light, dice.range(0.1, 0.9)));
            cairo_set_line_width(cr, dice.range(1.1, 1.8));
            cairo_stroke(cr);
        }
    }
}

// Stems from one root out into the crown, bending as they grow.
void Stems(cairo_t* cr, int count, double spread, double height, Colour c, Dice& dice) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        double tx = kW / 2.0 + dice.range(-spread, spread), ty = kH - height * dice.range(0.6, 1.0);
        cairo_move_to(cr, kW / 2.0 + dice.range(-5, 5), kH);
        cairo_curve_to(cr, kW / 2.0 + (tx - kW / 2.0) * 0.2, kH - height * 0.3,
                       tx - (tx - kW / 2.0) * 0.2, ty + height * 0.2, tx, ty);
        cairo_set_line_width(cr, dice.range(2, 3.2));
        SetColour(cr, c);
        cairo_stroke(cr);
    }
}

assetgen::RgbaImage LeafyMound(const AreaStyle& s, Dice& dice) {
    PaddedCanvas c(kW, kH);
    cairo_t* cr = c.cr();
    Stems(cr, 7, 50, 70, s.barkDark, dice);
    // Masses heaped into a mound: the back ones darker, the front ones
    // down to the ground so the shrub sits on it.
    AreaStyle leaves = s;
    if (s.area == 3) { // the timber's shrubs are darker, in the forest's shade
        leaves.leafDark = Mix(s.needleDark, s.leafDark, 0.3);
        leaves.leaf = Mix(s.needle, s.leaf, 0.35);
        leaves.leafLight = Mix(s.needleLight, s.leafLight, 0.4);
    }
    const Mass back[] = {{48, 50, 30, 22, 0.25}, {100, 46, 32, 24, 0.25}, {75, 36, 30, 22, 0.35}};
    const Mass front[] = {{40, 68, 28, 20, 0.45},
                          {76, 58, 34, 26, 0.6},
                          {112, 66, 28, 20, 0.4},
                          {74, 80, 40, 14, 0.4}};
    for (const Mass& m : back)
        LeafMass(cr, m, leaves, dice, 0);
    for (const Mass& m : front)
        LeafMass(cr, m, leaves, dice, 0);
    // The shade under the bush, where its lowest leaves hang over the ground.
    LeafMass(cr, {76, 86, 44, 8, 0.05}, leaves, dice, 0);
    // A few woody stems show under the leaves where they leave the root,
    // forking as they go up.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 5; ++i) {
        double x0 = kW / 2.0 + dice.range(-10, 10), x1 = x0 + dice.range(-28, 28);
        double y1 = kH - dice.range(16, 26);
        cairo_move_to(cr, x0, kH);
        cairo_curve_to(cr, x0, kH - 6, x1, y1 + 8, x1, y1);
        cairo_line_to(cr, x1 + dice.range(-8, 8), y1 - 8);
        cairo_set_line_width(cr, dice.range(1.8, 2.8));
        SetColour(cr, Mix(s.barkDark, s.bark, 0.4));
        cairo_stroke(cr);
    }
    GrassAtFoot(cr, 20, 130, s.groundDark, s.groundLight, dice);
    assetgen::RgbaImage img = c.image();
    FinishEdges(img);
    return img;
}

assetgen::RgbaImage Sagebrush(const AreaStyle& s, Dice& dice) {
    // A low, broad, ragged dome of fine silver-green sprigs, all pointing
    // up and out, on gnarled grey stems that show under it: the fine
    // texture and the silver are what tell sage from a leafy bush.
    PaddedCanvas c(kW, kH);
    cairo_t* cr = c.cr();
    Stems(cr, 9, 46, 30, {92, 80, 66}, dice);
    const Colour dark{56, 80, 58}, mid{96, 128, 88}, light{128, 158, 106}, bright{150, 174, 120};
    const double cx = kW / 2.0, base = kH, rx = 62, ry = 44;
    // The shaded inside of the bush, which shows in the gaps between the
    // heads of sprigs.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, base);
    cairo_scale(cr, rx * 0.85, ry * 0.75);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, Mix(dark, {0, 0, 0}, 0.3));
    cairo_fill(cr);
    struct Sprig {
        double x, y, v, u;
    };
    std::vector<Sprig> sprigs;
    for (int i = 0; i < 1400; ++i) {
        double u = dice.range(-1, 1), v = dice.next();
        // The dome's top is lumpy: a few rounded heads of sprigs.
        double top = std::sqrt(std::max(0.0, 1 - u * u)) *
                     (0.75 + 0.3 * ValueNoise({u * 3.5, 1.0, s.seed * 0.01}));
        // In heads, with dark gaps between them.
        // (the top stays whole, so no gap reads as a notch in the outline)
        if (v > top || (v < top * 0.75 && ValueNoise({u * 4.5, v * 3.0, s.seed * 0.02 + 1}) < 0.36))
            continue;
        sprigs.push_back({cx + u * rx, base - v * ry, v / std::max(0.2, top), u});
    }
    std::sort(sprigs.begin(), sprigs.end(),
              [](const Sprig& a, const Sprig& b) { return a.y > b.y; });
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Sprig& p : sprigs) {
        // Lit from the upper left, dark deep inside and low down.
        double lit = 0.3 + 0.6 * p.v - 0.3 * p.u + dice.range(-0.15, 0.15);
        Colour col = lit < 0.35   ? dark
                     : lit < 0.6  ? Mix(dark, mid, 0.7)
                     : lit < 0.85 ? mid
                     : lit < 1.0  ? light
                                  : bright;
        double lean = p.u * 0.6 + dice.range(-0.3, 0.3), len = dice.range(3, 7);
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, p.x + lean * len, p.y - len);
        cairo_set_line_width(cr, dice.range(1.8, 2.6));
        SetColour(cr, col);
        cairo_stroke(cr);
    }
    assetgen::RgbaImage img = c.image();
    FinishEdges(img);
    return img;
}

assetgen::RgbaImage WinterWillow(const AreaStyle& s, Dice& dice) {
    // Red-brown willow twigs fanning up out of a drift; snow lies only in
    // the forks and on a few level twigs, never along a whole stem.
    PaddedCanvas c(kW, kH);
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    struct Twig {
        double x, y, angle, len, width;
        int depth;
    };
    std::vector<Twig> todo;
    for (int i = 0; i < 13; ++i)
        todo.push_back({kW / 2.0 + dice.range(-10, 10), double(kH - 8),
                        -M_PI / 2 + dice.range(-0.95, 0.95), dice.range(40, 70), 2.4, 0});
    std::vector<std::pair<double, double>> forks;
    while (!todo.empty()) {
        Twig t = todo.back();
        todo.pop_back();
        double x = t.x, y = t.y, a = t.angle;
        const int steps = 8;
        for (int k = 0; k < steps; ++k) {
            double nx = x + std::cos(a) * t.len / steps, ny = y + std::sin(a) * t.len / steps;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, nx, ny);
            cairo_set_line_width(cr, std::max(0.9, t.width * (1 - 0.65 * k / steps)));
            SetColour(cr, t.depth == 0 ? Colour{96, 44, 30} : Colour{138, 64, 40});
            cairo_stroke(cr);
            x = nx;
            y = ny;
            a += dice.range(-0.12, 0.12);
        }
        if (t.depth < 2) {
            double f = dice.range(0.45, 0.75);
            double fx = t.x + (x - t.x) * f, fy = t.y + (y - t.y) * f;
            forks.push_back({fx, fy});
            for (int k = 0; k < 2; ++k)
                todo.push_back({fx, fy, t.angle + (k ? 0.4 : -0.4) + dice.range(-0.15, 0.15),
                                t.len * 0.5, std::max(1.0, t.width * 0.6), t.depth + 1});
        }
    }
    // Snow caught in a few of the forks only: small rounded caps of their
    // own sizes, more low down where the twigs are thick.
    for (auto [fx, fy] : forks) {
        if (dice.next() < 0.55 + 0.3 * (1 - fy / kH))
            continue;
        double r = dice.range(1.0, 3.0);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, fx, fy + r * 0.3);
        cairo_scale(cr, r * 1.5, r);
        cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, {244, 246, 250});
        cairo_fill(cr);
    }
    assetgen::RgbaImage img = c.image();
    // The drift the twigs stand in: one long bank, higher on the windward
    // left, its top lumpy, lit up on its left, blue on its right flank and
    // low down, its foot breaking up into the snow round it.
    const double cx = img.width / 2.0 - 6, rx = std::min(46.0, img.width / 2.0 - 8), ry = 17;
    for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
        double u = (x + 0.5 - cx) / rx;
        if (std::fabs(u) >= 1 || x < 0 || x >= img.width)
            continue;
        double hgt = ry * std::pow(1 - u * u, 0.7) * (1.1 - 0.35 * u) *
                     (0.8 + 0.35 * ValueNoise({x / 6.0, 3.0, 9.1}));
        for (int y = img.height - 1; y >= img.height - int(hgt); --y) {
            double v = (img.height - y - 0.5) / std::max(1.0, hgt);
            if (v < 0.2 && pano::CellHash(x, y, 33) < 0.35)
                continue;
            double lit = 0.3 + 0.75 * v - 0.55 * u;
            pano::Col c = lit > 0.85 ? kSnowLit : lit > 0.45 ? kSnowMid : kSnowShade;
            img.at(x, y) = pano::ToRgba(c);
        }
    }
    return img;
}

} // namespace

assetgen::RgbaImage DrawShrub(const AreaStyle& s) {
    Dice dice(s.seed + 303);
    if (s.snow > 0)
        return WinterWillow(s, dice);
    if (s.area == 2)
        return Sagebrush(s, dice);
    return LeafyMound(s, dice);
}

} // namespace art
