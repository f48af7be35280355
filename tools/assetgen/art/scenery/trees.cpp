#include "tools/assetgen/art/scenery/ground_shadow.h"
#include "tools/assetgen/art/scenery/padded_canvas.h"
#include "tools/assetgen/art/scenery/pixel_sprite.h"
#include "tools/assetgen/art/scenery/scenery_art.h"
#include "tools/assetgen/art/scenery/snow_lumps.h"
#include "tools/assetgen/art/scenery/tree_parts.h"
#include "tools/assetgen/core/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

using assetgen::Canvas;
using assetgen::Colour;
using assetgen::Mix;
using assetgen::SetColour;

namespace {

// One drooping bough of a conifer from the trunk out to its tip: a dark
// mass of shaded needles with clumps of lit needles on its upper side.
void Bough(cairo_t* cr, double x, double y, double len, double droop, double thick, int dir,
           Colour c, Dice& dice, const AreaStyle& s, double light) {
    double tipX = x + dir * len, tipY = y + droop;
    x -= dir * 5; // start over the trunk so that no gap shows it
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - thick * 0.4);
    cairo_curve_to(cr, x + dir * len * 0.4, y - thick * 0.5, x + dir * len * 0.8, y + droop * 0.4,
                   tipX, tipY);
    // Ragged underside: hanging needle clumps.
    int teeth = std::max(3, int(len / 7));
    for (int i = teeth; i >= 0; --i) {
        double t = double(i) / teeth;
        double bx = x + dir * len * t;
        double by = y + droop * t * t + thick * (1 - t * 0.6) + dice.range(-2, 4);
        cairo_line_to(cr, bx + dir * dice.range(-3, 3), by + (i % 2 ? 5 : 0));
    }
    cairo_close_path(cr);
    SetColour(cr, Mix(s.needleDark, c, 0.45));
    cairo_fill(cr);
    // Needle clumps along the bough, lighter where the light from the upper
    // left reaches them.
    int clumps = std::max(4, int(len / 5));
    for (int i = 0; i < clumps; ++i) {
        double t = dice.next();
        double bx = x + dir * len * t;
        double by = y + droop * t * t * 0.9 + dice.range(-thick * 0.3, thick * 0.6);
        double lit = std::clamp(light + dice.range(-0.25, 0.25) - (by - y) / (thick * 3), 0.0, 1.0);
        Colour col = lit < 0.5 ? Mix(s.needleDark, s.needle, lit * 2)
                               : Mix(s.needle, s.needleLight, (lit - 0.5) * 1.6);
        double r = dice.range(2.5, 4.5) * (1 - t * 0.3);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        cairo_rotate(cr, dir * (0.3 + t * 0.4));
        cairo_scale(cr, r * 2.1, r * 0.6); // a spray of needles, not a bead
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, col);
        cairo_fill(cr);
    }
}

// Snow lying along the top of a bough, as the bough's outline runs from the
// trunk to its tip: clumps of it, rounded on top and blue in their shade,
// thick where the bough is strong and thinning out to the tip, with bare
// needles between the clumps.
void SnowOnBough(cairo_t* cr, double x, double y, double len, double droop, double thick, int dir,
                 double size, double noiseSeed) {
    const double tipX = x + dir * len, tipY = y + droop;
    x -= dir * 5;
    auto at = [&](double t) {
        double u = 1 - t;
        double px = u * u * u * x + 3 * u * u * t * (x + dir * len * 0.4) +
                    3 * u * t * t * (x + dir * len * 0.8) + t * t * t * tipX;
        double py = u * u * u * (y - thick * 0.4) + 3 * u * u * t * (y - thick * 0.5) +
                    3 * u * t * t * (y + droop * 0.4) + t * t * t * tipY;
        return std::pair{px, py};
    };
    const double step = 2.0 / std::max(10.0, len);
    // Three passes: the clump's shade on the needles under it, its blue
    // underside, its lit top; each clump of its own width and height.
    for (int pass = 0; pass < 3; ++pass)
        for (double t = 0.1; t < 0.9; t += step) {
            double clump = ValueNoise({t * len / 8 + noiseSeed, noiseSeed, 0.7});
            if (clump < 0.46)
                continue;
            auto [px, py] = at(t);
            double r = size * (1.8 + 7 * (clump - 0.46)) * (1 - 0.45 * t) *
                       (0.6 + 0.8 * ValueNoise({t * len / 5, noiseSeed, 1.9}));
            // Each clump a little lumpy: its lumps wander round the bough.
            double jx = (ValueNoise({t * len / 3, noiseSeed, 2.7}) - 0.5) * r,
                   jy = (ValueNoise({t * len / 3, noiseSeed, 3.7}) - 0.5) * r * 0.6;
            double wide = 1.15 + 0.8 * ValueNoise({t * len / 4, noiseSeed, 4.3}),
                   tall = 0.75 + 0.45 * ValueNoise({t * len / 4, noiseSeed, 5.3});
            double drop = pass == 0 ? 2.2 + r * 0.3 : pass == 1 ? 1.6 : 0;
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, px + jx + (pass == 0 ? dir * 1.5 : 0), py - r * 0.35 + jy + drop);
            cairo_scale(cr, r * wide * (pass == 0 ? 1.05 : 1), r * tall);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            Colour lit = dir < 0 ? Colour{250, 251, 253} : Colour{226, 232, 244};
            SetColour(cr, pass == 0 ? Colour{14, 34, 30} : pass == 1 ? Colour{160, 176, 210} : lit);
            cairo_fill(cr);
        }
}

} // namespace

// Breaks the straight ends of the boughs: along the silhouette's sides a
// few needles stick out down and away from the trunk, a few edge pixels go.
void RaggedEdges(assetgen::RgbaImage& img, unsigned seed) {
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < img.width && y < img.height &&
               img.at(x, y).a >= assetgen::kOpaqueAlpha;
    };
    assetgen::RgbaImage out = img;
    const int cx = img.width / 2;
    for (int y = 1; y < img.height - 8; ++y)
        for (int x = 1; x < img.width - 1; ++x) {
            if (!solid(x, y))
                continue;
            const assetgen::Rgba& q = img.at(x, y);
            if (!(q.g > q.r + 4 && q.g + 8 >= q.b))
                continue; // only needles, never bark or snow
            int out_ = x < cx ? -1 : 1;
            if (solid(x + out_, y))
                continue; // not on the outer edge
            double h = pano::CellHash(x, y, int(seed));
            if (h < 0.18) {
                out.at(x, y).a = 0;
            } else if (h > 0.62) {
                int len = 2 + int((h - 0.62) * 10);
                assetgen::Rgba p = img.at(x, y);
                for (int k = 1; k <= len; ++k) {
                    int px = x + out_ * k, py = y + (k + 1) / 2;
                    if (px < 1 || px > img.width - 2 || py >= img.height)
                        break;
                    out.at(px, py) = p;
                }
            }
        }
    img = std::move(out);
}

// Needles at the scale of the pixel: every green pixel is recoloured from
// the area's needle tones by its own light and a grain of short strokes
// slanting down and out from the trunk, so boughs read as needles rather
// than smooth blobs.
void NeedleTexture(assetgen::RgbaImage& img, const AreaStyle& s, unsigned seed) {
    const pano::Col dark{double(s.needleDark.r), double(s.needleDark.g), double(s.needleDark.b)};
    const pano::Col mid{double(s.needle.r), double(s.needle.g), double(s.needle.b)};
    const pano::Col light{double(s.needleLight.r), double(s.needleLight.g),
                          double(s.needleLight.b)};
    const double lo = 0.3 * dark.r + 0.59 * dark.g + 0.11 * dark.b;
    const double hi = 0.3 * light.r + 0.59 * light.g + 0.11 * light.b;
    const double cx = img.width / 2.0;
    const assetgen::RgbaImage src = img;
    auto lumAt = [&](int x, int y) {
        const assetgen::Rgba& q = src.at(x, y);
        return q.a < assetgen::kOpaqueAlpha ? -1.0 : 0.3 * q.r + 0.59 * q.g + 0.11 * q.b;
    };
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            assetgen::Rgba& p = img.at(x, y);
            if (p.a < assetgen::kOpaqueAlpha || !(p.g > p.r + 4 && p.g + 8 >= p.b))
                continue;
            const double here = lumAt(x, y);
            double lum = (here - lo) / std::max(1.0, hi - lo);
            double out = x < cx ? -1 : 1;
            double stroke = ValueNoise({(x - out * y * 0.6) * 0.7, y * 0.28, seed * 0.13});
            double tip = 0; // the light catches the bough tips on the sun side
            for (int k = 1; k <= 4; ++k) {
                int sx = x < cx ? x - k : x + k;
                if (sx < 0 || sx >= img.width || img.at(sx, y).a < assetgen::kOpaqueAlpha) {
                    tip = (x < cx ? 0.28 : -0.12) * (5 - k) / 4;
                    break;
                }
            }
            // Each tier is lit along its top where the air is above it and
            // falls into shade underneath, where the next tier hides it.
            // The gap between tiers is the dark mass under each bough.
            int depth = 0;
            while (depth < 10 && y - depth - 1 >= 0 && lumAt(x, y - depth - 1) > here * 0.7)
                ++depth;
            int below = 0;
            while (below < 6 && y + below + 1 < img.height && lumAt(x, y + below + 1) > here * 0.7)
                ++below;
            double tier = (depth < 10 ? 0.22 * (1 - depth / 10.0) : 0) -
                          (below < 6 ? 0.18 * (1 - below / 6.0) : 0);
            // The sun side and the shade side meet along a wandering line,
            // not down the trunk: each tier turns to the light by its own amount.
            double split = (ValueNoise({y / 26.0, seed * 0.07, 2.3}) - 0.5) * img.width * 0.35;
            double t = std::clamp(lum, 0.0, 1.0) * 0.45 + (stroke - 0.5) * 0.35 +
                       (cx + split - x) / img.width * 0.6 + tip + tier + 0.14;
            pano::Col c = pano::Tone(dark, mid, light, pano::Posterise(t, 5, stroke));
            assetgen::Rgba q = pano::ToRgba(c);
            q.a = p.a;
            p = q;
        }
}

// Snow lying where the sky is above: on the top of every bough that shows
// against the air or against the shadow of the tier above, in clumps of
// uneven depth, white on top and blue-grey where it rounds over.
void LaySnow(assetgen::RgbaImage& img, double amount, unsigned seed) {
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < img.width && y < img.height &&
               img.at(x, y).a >= assetgen::kOpaqueAlpha;
    };
    auto lum = [&](int x, int y) {
        const assetgen::Rgba& p = img.at(x, y);
        return 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
    };
    assetgen::RgbaImage out = img;
    for (int x = 0; x < img.width; ++x) {
        int depth = 99;
        for (int y = 0; y < img.height; ++y) {
            if (!solid(x, y)) {
                depth = 99;
                continue;
            }
            // On thin limbs (a light dusting) only where the air is above; on
            // dense boughs also where the tier above is in shadow.
            bool open = !solid(x, y - 1) || !solid(x, y - 2);
            bool exposed = open || (amount >= 0.5 && y > 1 &&
                                    std::min(lum(x, y - 1), lum(x, y - 2)) < lum(x, y) * 0.8 &&
                                    lum(x, y) > 36);
            depth = exposed && depth > 6 ? 0 : depth + 1;
            double clump = ValueNoise({x / 11.0, y / 5.0, seed * 0.37});
            double limit = (clump - 0.3) * 11 * amount + (clump > 0.3 ? 1.5 : 0);
            if (depth < limit && y < img.height - 6) {
                double k = depth / std::max(1.0, limit);
                pano::Col c = k > 0.7    ? pano::Col{172, 186, 216}
                              : k > 0.35 ? pano::Col{224, 230, 242}
                                         : pano::Col{250, 251, 253};
                out.at(x, y) = pano::ToRgba(c);
            }
        }
    }
    // No drips: snow a single pixel wide with none beside it goes.
    auto white = [&](int x, int y) {
        if (x < 0 || x >= out.width)
            return false;
        const assetgen::Rgba& p = out.at(x, y);
        return p.a >= assetgen::kOpaqueAlpha && p.r > 160 && p.b > 200 && p.g > 170 &&
               !(img.at(x, y).r > 160 && img.at(x, y).b > 200);
    };
    assetgen::RgbaImage trimmed = out;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            if (white(x, y) && !white(x - 1, y) && !white(x + 1, y))
                trimmed.at(x, y) = img.at(x, y);
    img = std::move(trimmed);
}

namespace {

// How one kind of conifer grows: its boughs' reach and droop, how many
// whorls, how much bare trunk at its foot and how often a bough is missing.
struct ConiferShape {
    double spread = 1, droop = 0.5, tiers = 14;
    double bareFoot = 0; // share of the height under the lowest boughs
    double gaps = 0.1;   // chance of a missing bough in a whorl
};

assetgen::RgbaImage Conifer(const AreaStyle& s, int w, int h, const ConiferShape& shape,
                            unsigned seed) {
    const double spread = shape.spread, droop = shape.droop, tiers = shape.tiers;
    PaddedCanvas c(w, h);
    cairo_t* cr = c.cr();
    Dice dice(seed);
    double cx = w / 2.0, base = h, top = 4;
    const double bend = s.windBent; // krummholz: boughs only on the lee (right) side up high
    const double thick = std::max(6.0, h * 0.035);
    // The dark heart of the crown, so that between the tiers one sees into
    // the tree near the trunk and through it only out towards the tips; the
    // trunk in front of it shows where a whorl is missing.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top + 6);
    cairo_line_to(cr, cx + w * 0.1 * spread, h * (0.9 - shape.bareFoot));
    cairo_line_to(cr, cx - w * 0.1 * spread, h * (0.9 - shape.bareFoot));
    cairo_close_path(cr);
    SetColour(cr, Mix(s.needleDark, {0, 0, 0}, 0.25));
    cairo_fill(cr);
    Trunk(cr, cx, base, top + h * 0.1, w * 0.08, 3, s.barkDark, s.bark, s.barkLight);
    // Whorls of boughs, further apart lower down, each tier reaching out a
    // little more or less than its neighbours so the outline is notched; now
    // and then a bough is missing on one side.
    // Whorls at uneven steps: some close together, some with a gap where
    // the trunk shows between them.
    const int rows = int(tiers);
    std::vector<double> steps;
    double sum = 0;
    for (int i = 0; i < rows; ++i) {
        steps.push_back(dice.next() < 0.12 ? dice.range(1.1, 1.25) : dice.range(0.75, 1.15));
        sum += steps.back();
    }
    std::vector<double> ys;
    double at = 0;
    for (int i = 0; i < rows; ++i) {
        at += steps[std::size_t(i)] * (i == 0 ? 0.5 : 1);
        double t = at / sum;
        ys.push_back(top + 10 + (h - top - h * (0.09 + shape.bareFoot) - 10) * std::pow(t, 1.15));
    }
    for (int i = 0; i < rows; ++i) {
        double t = (ys[i] - top) / (h - top); // 0 top .. 1 bottom
        const double uneven = dice.next() < 0.35 ? dice.range(0.5, 0.78) : dice.range(0.86, 1.12);
        double reach = (w / 2.0 - 6) * spread * std::pow(t, 0.85) *
                           (1 + (uneven - 1) * pano::Smoothstep(0.2, 0.5, t)) +
                       6;
        bool missing[2] = {dice.next() < shape.gaps && t > 0.2,
                           dice.next() < shape.gaps && t > 0.2};
        double sideReach[2] = {1 + dice.range(-0.35, 0.2) * pano::Smoothstep(0.2, 0.5, t),
                               1 + dice.range(-0.35, 0.2) * pano::Smoothstep(0.2, 0.5, t)};
        // Each side's bough droops its own way, the low ones more, and
        // springs from the trunk a little above or below the other side's,
        // so a whorl never reads as one flat tier.
        double tierDroop[2] = {dice.range(0.4, 1.9) * (0.6 + 0.8 * t),
                               dice.range(0.4, 1.9) * (0.6 + 0.8 * t)};
        const double step = i + 1 < rows ? ys[std::size_t(i) + 1] - ys[std::size_t(i)] : 20;
        // Up in the spire the whorls keep level and taper steadily, so the
        // top is a clean point; the unevenness grows down the tree.
        const double loose = pano::Smoothstep(0.25, 0.55, t);
        double sideDrop[2] = {dice.range(-0.35, 0.35) * step * loose,
                              dice.range(-0.35, 0.35) * step * loose};
        for (int layer = 0; layer < 3; ++layer)
            for (int side = 0; side < 2; ++side) {
                int dir = side ? 1 : -1;
                if (missing[side] && layer > 0)
                    continue;
                double r = reach * sideReach[side] * dice.range(0.92, 1.04);
                if (bend > 0 && dir < 0)
                    r *= 1 - bend * 0.75 * (1 - t);
                double shade = layer == 0 ? 0.0 : layer == 1 ? 0.45 : 0.8;
                if (dir < 0)
                    shade = std::min(1.0, shade + 0.12);
                Colour col = shade < 0.5 ? Mix(s.needleDark, s.needle, shade * 2)
                                         : Mix(s.needle, s.needleLight, (shade - 0.5) * 1.4);
                double len = r * (layer == 2 ? 0.78 : 1.0);
                double y0 = ys[i] + sideDrop[side] + layer * thick * 0.3 - thick * 0.3;
                double light = (dir < 0 ? 0.65 : 0.4) + layer * 0.15 - t * 0.15;
                double bx = cx + dir * dice.range(0, 3),
                       sag = droop * len * 0.4 * tierDroop[side] + 4;
                Bough(cr, bx, y0, len, sag, thick, dir, col, dice, s, light);
                if (s.snow > 0 && layer > 0 && dice.next() < 0.8)
                    SnowOnBough(cr, bx, y0, len, sag, thick, dir, h / 450.0,
                                seed * 0.013 + i * 1.7 + layer * 5.3 + dir);
            }
    }
    // The top: short boughs round the leader, so it ends in a point of
    // needles rather than a bare stalk.
    for (int k = 0; k < 4; ++k) {
        double y = top + 4 + k * 6;
        for (int dir : {-1, 1})
            Bough(cr, cx, y, 3 + k * 2.5, 2 + k, std::max(3.0, thick * 0.45), dir, s.needle, dice,
                  s, 0.7);
    }
    return c.image();
}

// Lodgepole pine of the timbered slopes: a tall straight pole, bare but for
// dead branch stubs low down, under a short narrow crown.
assetgen::RgbaImage Lodgepole(const AreaStyle& s, int w, int h, unsigned seed) {
    PaddedCanvas c(w, h);
    cairo_t* cr = c.cr();
    Dice dice(seed);
    double cx = w / 2.0, crownBottom = h * 0.42;
    Colour barkDark{52, 40, 30}, barkMid{118, 92, 66}, barkLight{170, 140, 104};
    // The pole tapers all the way up and ends inside the crown.
    Trunk(cr, cx, h, 40, w * 0.13, w * 0.035, barkDark, barkMid, barkLight);
    SetColour(cr, Mix(barkDark, barkMid, 0.5));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Dead branch stubs all up the bare pole, snapped short, drooping.
    for (int i = 0; i < 18; ++i) {
        double y = dice.range(crownBottom, h * 0.85);
        int dir = dice.next() < 0.5 ? 1 : -1;
        double len = dice.range(6, 22) * (1 - 0.5 * (y - crownBottom) / (h - crownBottom));
        double half = w * 0.065 * (0.4 + 0.6 * y / h);
        cairo_move_to(cr, cx + dir * half * 0.6, y);
        cairo_line_to(cr, cx + dir * (half + len), y + dice.range(0, 9));
        cairo_set_line_width(cr, dice.range(1.6, 3.0));
        cairo_stroke(cr);
    }
    // Scaly bark: short dark marks across the pole.
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 60; ++i) {
        double y = dice.range(crownBottom, h - 8);
        double half = w * 0.05 * (0.5 + 0.5 * y / h);
        double x = cx + dice.range(-half, half * 0.5);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + dice.range(2, 5), y + dice.range(-1, 1));
    }
    cairo_stroke(cr);
    int rows = 16;
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < rows; ++i) {
            double t = (i + dice.next() * 0.6) / rows;
            double y = 12 + (crownBottom - 12) * t;
            double reach =
                (w / 2.0 - 8) * (0.35 + 0.65 * std::sin(t * M_PI * 0.9)) * dice.range(0.7, 1.0);
            for (int dir : {-1, 1}) {
                if (dice.next() < 0.25)
                    continue; // whorls are never complete
                double shade = layer == 0 ? 0.2 : 0.65;
                Colour col = Mix(s.needleDark, s.needleLight, shade * (dir < 0 ? 1.0 : 0.8));
                double r = reach * (layer ? 0.8 : 1.0) * dice.range(0.55, 1.1);
                Bough(cr, cx, y + layer * 3 + dice.range(-6, 6), r, 3 + r * dice.range(0.05, 0.3),
                      9, dir, col, dice, s, (dir < 0 ? 0.65 : 0.4) + layer * 0.15);
            }
        }
    // The leader hidden in a point of short boughs.
    for (int k = 0; k < 5; ++k)
        for (int dir : {-1, 1})
            Bough(cr, cx, 4 + k * 6, 5 + k * 3, 3 + k, 6, dir, s.needle, dice, s, 0.7);
    return c.image();
}

} // namespace

assetgen::RgbaImage DrawTree(TreeKind kind, const AreaStyle& s) {
    double k = s.treeSize;
    unsigned seed = s.seed + unsigned(kind) * 131u;
    const bool timber = s.area == 3; // the mid-slopes grow their own, slimmer trees
    assetgen::RgbaImage img;
    switch (kind) {
    case TreeKind::Spruce:
        // Engelmann spruce: broad, drooping, its lower boughs sweeping the
        // ground in the valley; in the timber taller, its lowest whorls
        // dead and gone so the trunk shows.
        img = timber ? Conifer(s, 250, int(760 * k), {0.95, 0.75, 15, 0.1, 0.3}, seed)
                     : Conifer(s, int(330 * std::max(0.8, k)), int(700 * k),
                               {1.05, 0.8, 14, 0, 0.14}, seed);
        break;
    case TreeKind::Pine:
        if (s.windBent > 0) // above the pines: a stunted limber pine clump
            img = Conifer(s, int(300 * k + 40), int(560 * k), {1.0, 0.2, 12, 0, 0.1}, seed);
        else if (timber) // lodgepole: a tall bare pole with a narrow crown on top
            img = Lodgepole(s, 150, int(800 * k), seed);
        else
            img = Ponderosa(s, int(300 * k), int(780 * k), seed);
        break;
    case TreeKind::Fir:
        // Subalpine fir: a narrow dense spire of many short, stiff whorls.
        img = timber ? Conifer(s, 180, int(700 * k), {0.85, 0.3, 19, 0.03, 0.16}, seed)
                     : Conifer(s, int(170 * std::max(0.8, k)), int(660 * k),
                               {0.9, 0.35, 17, 0.02, 0.14}, seed);
        break;
    case TreeKind::Aspen:
        img = timber ? Aspen(s, 170, 700, seed)
                     : Aspen(s, int(230 * std::max(0.8, k)), int(600 * std::max(0.75, k)), seed);
        break;
    case TreeKind::Snag:
        img = Snag(s, int(150 * std::max(0.8, k)), int(560 * std::max(0.8, k)), seed);
        break;
    }
    // Snow first, while the boughs are still smooth: the needles' grain
    // would read as ledges to it.
    // (Conifers carry theirs on their boughs already.)
    if (s.snow > 0 && kind == TreeKind::Snag)
        SnowOnTops(img, 1.2, seed);
    if (kind != TreeKind::Aspen && kind != TreeKind::Snag) {
        RaggedEdges(img, seed);
        NeedleTexture(img, s, seed);
    }
    // Scaly bark in plates on the trunks that show.
    if (kind == TreeKind::Spruce || kind == TreeKind::Fir)
        BarkPlates(img, img.width * 0.09, seed);
    else if (kind == TreeKind::Pine && timber)
        BarkPlates(img, 150 * 0.13, seed);
    FinishEdges(img, 0.72, 1.1);
    return img;
}

assetgen::RgbaImage DrawTreeBase(TreeKind kind, const AreaStyle& s, int width) {
    // The ground at the foot of the trunk: tufts of grass, a few roots and
    // cones, or in the winter a drift of snow with dry stalks through it.
    int h = 40;
    Canvas c(width, h);
    cairo_t* cr = c.cr();
    Dice dice(s.seed + unsigned(kind) * 17u + 5u);
    double cx = width / 2.0, rx = std::min(width / 2.0 - 2, 30 + width * 0.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (s.snow > 0) {
        // Drifts banked round the foot in rounded mounds, the biggest
        // against the trunk: each a blue body with its mid tone and its lit
        // crest stepping up to the upper left.
        const Colour tones[3] = {{164, 180, 212}, {218, 226, 240}, {248, 250, 253}};
        for (int i = 0; i < 6; ++i) {
            double x = i == 0 ? cx - 4 : cx + dice.range(-rx * 0.85, rx * 0.85);
            double drift = (i == 0 ? 18 : dice.range(8, 16)) * (1 - std::fabs(x - cx) / rx * 0.5);
            for (int pass = 0; pass < 3; ++pass) {
                cairo_new_path(cr);
                cairo_save(cr);
                cairo_translate(cr, x - pass * drift * 0.25, h - 2 - pass * drift * 0.12);
                cairo_scale(cr, drift * 1.4 * (1 - pass * 0.25), drift * 0.75 * (1 - pass * 0.25));
                cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
                cairo_restore(cr);
                SetColour(cr, tones[pass]);
                cairo_fill(cr);
            }
        }
    } else {
        // Roots spreading from the trunk into the ground.
        for (int dir : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + dir * 6, h - 6);
            cairo_curve_to(cr, cx + dir * 14, h - 4, cx + dir * 24, h - 2, cx + dir * 34, h - 1);
            SetColour(cr, s.barkDark);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    }
    // Tufts: clumps of blades fanning out from one root, lit on their tips.
    int tufts = s.snow > 0 ? 0 : 22; // under snow no grass shows
    for (int i = 0; i < tufts; ++i) {
        double x = cx + dice.range(-rx, rx), y = h - dice.range(0, 6);
        double tall = dice.range(8, 20) * (s.snow > 0 ? 0.7 : 1.0);
        int blades = 5 + int(dice.next() * 5);
        for (int b = 0; b < blades; ++b) {
            double lean = (b - blades / 2.0) / blades * 1.4 + dice.range(-0.2, 0.2);
            double len = tall * dice.range(0.6, 1.0);
            cairo_new_path(cr);
            cairo_move_to(cr, x + lean * 2, y);
            cairo_curve_to(cr, x + lean * 3, y - len * 0.5, x + lean * len * 0.5, y - len * 0.8,
                           x + lean * len * 0.7, y - len);
            Colour dark = s.snow > 0 ? Colour{120, 100, 70} : s.groundDark;
            Colour light = s.snow > 0 ? Colour{190, 166, 120} : s.groundLight;
            SetColour(cr, Mix(dark, light, dice.range(0.1, 0.9)));
            cairo_set_line_width(cr, dice.range(1.2, 2.0));
            cairo_stroke(cr);
        }
    }
    // The tree's shade round its foot (the trunk stands 10 rows above the
    // base's bottom): under the low boughs of the spruces and firs, round
    // the bare trunk of the others.
    assetgen::RgbaImage img = c.image();
    const bool boughsLow = kind == TreeKind::Spruce || kind == TreeKind::Fir;
    // Wide enough to ground the tree however small the view draws it.
    double shadeX = std::min(width / 2.0 - 3, std::max(30.0, width * (boughsLow ? 0.44 : 0.36))),
           shadeY = s.snow > 0 ? 9 : 12;
    // Grass and litter fall into the shade; drifts keep their own blue
    // shading, as darkened snow reads as grey slush.
    PaintGroundShadow(img, cx + shadeX * 0.1, h - shadeY + 0.5, shadeX, shadeY, s, s.snow <= 0);
    return img;
}

} // namespace art
