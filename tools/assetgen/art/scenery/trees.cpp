/*
 * Draws the five kinds of tree and the ground at their feet from simple cairo shapes, scattered by
 * a seeded Dice and coloured from the area's style. DrawTree picks the size and seed for a kind
 * and hands over to a painter, which works on a PaddedCanvas so that boughs may overhang the
 * nominal width. Shapes are laid down from back to front, and light comes from the upper left
 * throughout. One Dice runs through a whole picture, helpers included, so adding, removing or
 * moving a roll changes what is drawn after it.
 */
#include "tools/assetgen/art/scenery/padded_canvas.h"
#include "tools/assetgen/art/scenery/scenery_art.h"
#include "tools/assetgen/core/canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

using assetgen::Canvas;
using assetgen::Colour;
using assetgen::Mix;
using assetgen::SetColour;

namespace {

// Fills a tapering outline, w0 wide near the ground and w1 wide at top, whose last 24 pixels flare
// out by 3 on each side. The side lines start at base - 24, so top has to lie above that height.
void Trunk(cairo_t* cr, double cx, double base, double top, double w0, double w1,
           const AreaStyle& s, Colour dark, Colour mid, Colour light) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w0 / 2 - 3, base);
    cairo_curve_to(cr, cx - w0 / 2, base - 8, cx - w0 / 2, base - 20, cx - w0 / 2, base - 24);
    cairo_line_to(cr, cx - w1 / 2, top);
    cairo_line_to(cr, cx + w1 / 2, top);
    cairo_line_to(cr, cx + w0 / 2, base - 24);
    cairo_curve_to(cr, cx + w0 / 2, base - 20, cx + w0 / 2, base - 8, cx + w0 / 2 + 3, base);
    cairo_close_path(cr);
    // The gradient spans the full w0 at every height instead of narrowing with the trunk. With w0
    // = 15 and w1 = 3 the top shows just the part from 0.4 to 0.6, between light and mid, with no
    // dark edges. The flare lies beyond both ends and takes the end colour.
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - w0 / 2, 0, cx + w0 / 2, 0);
    auto stop = [p](double t, Colour c) {
        cairo_pattern_add_color_stop_rgb(p, t, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    };
    stop(0, dark);
    stop(0.35, light);
    stop(0.6, mid);
    stop(1, dark);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern after cairo_set_source, so this gives up
    // just the one from creation.
    cairo_pattern_destroy(p);
    (void)s;
}

// One drooping bough of a conifer from the trunk out to its tip: a dark
// mass of shaded needles with clumps of lit needles on its upper side.
void Bough(cairo_t* cr, double x, double y, double len, double droop, double thick, int dir,
           Colour c, Dice& dice, const AreaStyle& s, double light) {
    // The tip is worked out before x is moved, so it stays where the caller wants it while the
    // root slides 5 pixels back over the trunk.
    double tipX = x + dir * len, tipY = y + droop;
    x -= dir * 5; // start over the trunk so that no gap shows it
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - thick * 0.4);
    cairo_curve_to(cr, x + dir * len * 0.4, y - thick * 0.5, x + dir * len * 0.8, y + droop * 0.4,
                   tipX, tipY);
    // Ragged underside: hanging needle clumps.
    int teeth = std::max(3, int(len / 7));
    // Runs from the tip back to the trunk, because the upper edge has just ended at the tip; the
    // other direction would make the outline cross itself. The sag grows with t squared, and the
    // thickness falls from full at the trunk to 40 percent at the tip. Every odd point hangs 5
    // pixels lower, which makes the teeth.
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
        // Clumps lower than the bough's root lose light: with thick = 24, one 36 pixels down loses
        // 0.5. The clamp keeps the later mixing factors in range whatever the jitter adds.
        double lit = std::clamp(light + dice.range(-0.25, 0.25) - (by - y) / (thick * 3), 0.0, 1.0);
        // Two ramps meet at s.needle when lit is 0.5. The upper one uses 1.6 instead of 2, so even
        // lit = 1 goes 0.8 of the way to needleLight.
        Colour col = lit < 0.5 ? Mix(s.needleDark, s.needle, lit * 2)
                               : Mix(s.needle, s.needleLight, (lit - 0.5) * 1.6);
        double r = dice.range(2.5, 4.5) * (1 - t * 0.3);
        cairo_new_path(cr);
        // The unit circle becomes a tilted ellipse because cairo transforms points as they are
        // added to the path. The restore undoes the matrix but not the path, so the fill still
        // sees the ellipse and the next clump starts from an unscaled context.
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        cairo_rotate(cr, dir * (0.3 + t * 0.4));
        cairo_scale(cr, r * 1.6, r);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, col);
        cairo_fill(cr);
    }
}

void SnowOnBough(cairo_t* cr, double x, double y, double len, double droop, int dir, Dice& dice) {
    // Clumps of snow caught along the top of the bough, heavier towards the
    // trunk, with gaps where the needles show; blue-grey on their shaded side.
    if (dice.next() < 0.25)
        return;
    int clumps = 2 + int(len / 22);
    for (int i = 0; i < clumps; ++i) {
        // Gives each clump its own slot along the bough so that they don't pile up. With 5 clumps,
        // i = 2 falls between 0.378 and 0.522. The factor 0.9 leaves the last tenth at the tip
        // bare.
        double t = (i + dice.range(0.1, 0.9)) / clumps * 0.9;
        if (dice.next() < 0.3)
            continue;
        double px = x + dir * len * t, py = y + droop * t * t - 3;
        double rx = dice.range(7, 12) * (1.1 - t * 0.5), ry = rx * dice.range(0.45, 0.65);
        // The blue-grey ellipse is shifted one pixel right and down, and the white one of equal
        // size one pixel left and up, so a thin shaded rim remains at the lower right.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, px + (pass ? -1 : 1), py + (pass ? -1 : 1));
            cairo_scale(cr, rx, ry);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            SetColour(cr, pass ? Colour{240, 244, 250} : Colour{170, 184, 210});
            cairo_fill(cr);
        }
    }
}

// Builds a conifer from three overlapping layers of paired boughs over a thin trunk. The fraction
// in tiers is dropped, and spread scales how far the boughs reach while droop sets their sag in
// proportion to their length.
assetgen::RgbaImage Conifer(const AreaStyle& s, int w, int h, double spread, double droop,
                            double tiers, unsigned seed) {
    PaddedCanvas c(w, h);
    cairo_t* cr = c.cr();
    Dice dice(seed);
    double cx = w / 2.0, base = h, top = 4;
    Trunk(cr, cx, base, top + h * 0.1, w * 0.06, 3, s, s.barkDark, s.bark, s.barkLight);
    int rows = int(tiers);
    double bend = s.windBent; // krummholz: boughs only on the lee (right) side up high
    // Back boughs first (darker), then the front ones lit from the upper left.
    for (int layer = 0; layer < 3; ++layer) {
        for (int i = 0; i < rows; ++i) {
            // The jitter is less than one row, so rows stay in order from top to bottom and t
            // stays below 1. Lower boughs are painted later and overlap the ragged underside of
            // those above.
            double t = (i + dice.next() * 0.6) / rows; // 0 top .. 1 bottom
            double y = top + (h - top - h * 0.08) * t;
            // The reach grows almost in line with t, which gives the cone shape, and the added 6
            // keeps a short bough even at the very top.
            double reach = (w / 2.0 - 6) * spread * std::pow(t, 0.85) * dice.range(0.8, 1.05) + 6;
            for (int dir : {-1, 1}) {
                double r = reach;
                // Shortens the left boughs, most strongly at the top. With bend = 0.5 and t = 0.2
                // the factor is 1 - 0.5 * 0.75 * 0.8 = 0.7, and it returns to 1 as t nears the
                // ground.
                if (bend > 0 && dir < 0)
                    r *= 1 - bend * 0.75 * (1 - t);
                double shade = layer == 0 ? 0.0 : layer == 1 ? 0.45 : 0.8;
                if (dir < 0)
                    shade = std::min(1.0, shade + 0.12);
                Colour col = shade < 0.5 ? Mix(s.needleDark, s.needle, shade * 2)
                                         : Mix(s.needle, s.needleLight, (shade - 0.5) * 1.4);
                // The front layer is a quarter shorter so that the darker boughs behind it show
                // beyond its tips.
                double len = r * (layer == 2 ? 0.75 : 1.0);
                double y0 = y + layer * 3;
                // Runs from about 0.25 for a right-hand back bough near the ground up to 0.95 for
                // a left-hand front bough at the top.
                double light = (dir < 0 ? 0.65 : 0.4) + layer * 0.15 - t * 0.15;
                Bough(cr, cx + dir * dice.range(0, 3), y0, len, droop * len * 0.35 + 4,
                      std::max(6.0, h * 0.035), dir, col, dice, s, light);
                // Snow goes on the front layer alone, since later layers would paint over any laid
                // earlier.
                if (s.snow > 0 && layer == 2)
                    SnowOnBough(cr, cx, y0, len, droop * len * 0.35 + 4, dir, dice);
            }
        }
    }
    // Leader at the top.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 4, top + 30);
    cairo_line_to(cr, cx, top);
    cairo_line_to(cr, cx + 4, top + 30);
    cairo_close_path(cr);
    SetColour(cr, s.needle);
    cairo_fill(cr);
    return c.image();
}

// Draws a long bare trunk with a crown in the upper 55 percent of the height. All branches are
// stroked before the first tuft, so needles cover the wood where they meet; the tuft centres are
// collected on the way.
assetgen::RgbaImage Pine(const AreaStyle& s, int w, int h, unsigned seed) {
    PaddedCanvas c(w, h);
    cairo_t* cr = c.cr();
    Dice dice(seed);
    double cx = w / 2.0;
    // Ponderosa: orange-brown trunk in plates, crown of needle tufts high up.
    Colour barkMid{150, 92, 52}, barkLight{206, 146, 92}, barkDark{70, 40, 22};
    double crownTop = 6, crownBottom = h * 0.55;
    Trunk(cr, cx, h, crownTop + 20, w * 0.11, w * 0.04, s, barkDark, barkMid, barkLight);
    SetColour(cr, barkDark);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 40; ++i) {
        // Marks may start 10 pixels above the ground and run up to 18 down; the canvas's clip cuts
        // off what passes the ground line.
        double y = dice.range(crownBottom - 40, h - 10);
        double half = w * 0.05 * (0.6 + 0.4 * (y / h));
        double x = cx + dice.range(-half, half);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + dice.range(-3, 3), y + dice.range(8, 18));
    }
    cairo_stroke(cr);
    // Branches out to the tufts.
    std::vector<std::pair<double, double>> tufts;
    for (int i = 0; i < 26; ++i) {
        double t = double(i) / 25;
        double y = crownTop + 20 + (crownBottom - crownTop - 20) * t;
        // The sine shapes the crown: the factor is 0.35 at the top, reaches 1 near t = 0.59 and
        // falls back to about 0.65 at the lowest branch, before the random shortening.
        double reach =
            (w / 2.0 - 22) * (0.35 + 0.65 * std::sin(t * M_PI * 0.85)) * dice.range(0.7, 1);
        int dir = i % 2 ? 1 : -1;
        double tx = cx + dir * reach, ty = y + dice.range(-10, 6);
        cairo_new_path(cr);
        cairo_move_to(cr, cx, y + 8);
        cairo_curve_to(cr, cx + dir * reach * 0.4, y + 4, tx - dir * 10, ty + 6, tx, ty);
        cairo_set_line_width(cr, 3.5 - t);
        SetColour(cr, barkDark);
        cairo_stroke(cr);
        tufts.push_back({tx, ty});
        // A second tuft halfway along fills the crown near the trunk. With the one added at the
        // top after the loop, 26 branches give 53 tufts.
        tufts.push_back({(tx + cx) / 2, (ty + y) / 2 - 4});
    }
    tufts.push_back({cx, crownTop + 16});
    // Each tuft: a dark mass, then clumps of needles lit from the upper left.
    for (auto [tx, ty] : tufts) {
        double rx = dice.range(20, 30), ry = rx * 0.6;
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, tx, ty + 2);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, Mix(s.needleDark, s.needle, 0.3));
        cairo_fill(cr);
        for (int k = 0; k < 22; ++k) {
            // The square root spreads points evenly over the ellipse's area; a plain random radius
            // would crowd them at the centre.
            double a = dice.range(0, 2 * M_PI), r = std::sqrt(dice.next());
            double px = tx + std::cos(a) * rx * r, py = ty + std::sin(a) * ry * r;
            // y grows downwards, so a negative sine means higher and brighter. Before jitter, the
            // top edge of a tuft gets 1.0 and the bottom edge 0.1.
            double lit = std::clamp(0.55 - std::cos(a) * r * 0.3 - std::sin(a) * r * 0.45 +
                                        dice.range(-0.15, 0.15),
                                    0.0, 1.0);
            Colour col = lit < 0.5 ? Mix(s.needleDark, s.needle, lit * 2)
                                   : Mix(s.needle, s.needleLight, (lit - 0.5) * 1.6);
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, px, py);
            cairo_rotate(cr, dice.range(-0.6, 0.6));
            cairo_scale(cr, dice.range(4, 7), dice.range(2.5, 4));
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            SetColour(cr, col);
            cairo_fill(cr);
        }
        if (s.snow > 0) {
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, tx, ty - ry * 0.5);
            cairo_scale(cr, rx * 0.8, ry * 0.4);
            // From pi to 2 pi is the upper half of the circle with y pointing down, so the fill
            // makes a dome with a flat underside.
            cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
            cairo_restore(cr);
            SetColour(cr, {236, 240, 248});
            cairo_fill(cr);
        }
    }
    return c.image();
}

assetgen::RgbaImage Aspen(const AreaStyle& s, int w, int h, unsigned seed) {
    PaddedCanvas c(w, h);
    cairo_t* cr = c.cr();
    Dice dice(seed);
    double cx = w / 2.0;
    Colour white{226, 224, 206}, grey{160, 160, 146}, black{40, 38, 34};
    Trunk(cr, cx, h, h * 0.12, w * 0.09, w * 0.03, s, grey, white, {248, 248, 236});
    // Dark eye-shaped scars on the white bark.
    SetColour(cr, black);
    for (int i = 0; i < 14; ++i) {
        double y = dice.range(h * 0.35, h - 12);
        double half = w * 0.045 * (0.5 + 0.5 * y / h);
        double x = cx + dice.range(-half * 0.7, half * 0.7);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, dice.range(3, 6), 1.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    if (s.snow > 0) {
        // Bare in the alpine cold: dark branches and twigs that stand out
        // against the snow, thick where they leave the trunk.
        const Colour twig{70, 62, 56};
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 16; ++i) {
            double y = dice.range(h * 0.1, h * 0.5);
            int dir = i % 2 ? 1 : -1;
            double ex = cx + dir * dice.range(24, w / 2.0 - 6), ey = y - dice.range(14, 44);
            cairo_new_path(cr);
            cairo_move_to(cr, cx, y);
            cairo_curve_to(cr, cx + dir * 8, y - 4, ex - dir * 10, ey + 8, ex, ey);
            cairo_set_line_width(cr, dice.range(2.5, 3.5));
            SetColour(cr, twig);
            cairo_stroke(cr);
            for (int k = 0; k < 3; ++k) {
                double t = dice.range(0.4, 0.9);
                // Twig roots are taken on the straight line from trunk to tip. The curved branch
                // stays within about two pixels of that line at its middle, so the twigs still
                // appear joined to it.
                double bx = cx + (ex - cx) * t, by = y + (ey - y) * t;
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + dir * dice.range(6, 14), by - dice.range(6, 14));
            }
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
        // The winter picture ends here, before any leaves are drawn.
        return c.image();
    }
    // Crown: many small round leaves, gold in the higher, later areas.
    double crownCx = cx, crownCy = h * 0.3, rx = w * 0.45, ry = h * 0.26;
    for (int layer = 0; layer < 3; ++layer)
        for (int i = 0; i < 420; ++i) {
            double a = dice.range(0, 2 * M_PI), r = std::sqrt(dice.next());
            double x = crownCx + std::cos(a) * rx * r, y = crownCy + std::sin(a) * ry * r;
            // Each layer is brighter than the last: a leaf at the crown's centre gets 0.25, 0.5
            // and then 0.75. The brightest leaves go on last and leave the dark ones showing in
            // the gaps.
            double lit = std::clamp(0.5 - (x - crownCx) / rx * 0.3 - (y - crownCy) / ry * 0.35 +
                                        layer * 0.25 - 0.25,
                                    0.0, 1.0);
            bool gold = dice.next() < s.leafGold;
            Colour dark = gold ? Colour{140, 96, 16} : s.leafDark;
            Colour mid = gold ? Colour{220, 168, 40} : s.leaf;
            Colour light = gold ? Colour{252, 226, 110} : s.leafLight;
            Colour col = lit < 0.5 ? Mix(dark, mid, lit * 2) : Mix(mid, light, (lit - 0.5) * 2);
            cairo_new_path(cr);
            cairo_arc(cr, x, y, dice.range(3.5, 6.5), 0, 2 * M_PI);
            SetColour(cr, col);
            cairo_fill(cr);
        }
    return c.image();
}

assetgen::RgbaImage Snag(const AreaStyle& s, int w, int h, unsigned seed) {
    PaddedCanvas c(w, h);
    cairo_t* cr = c.cr();
    Dice dice(seed);
    double cx = w / 2.0;
    Colour dark{72, 70, 66}, mid{150, 146, 136}, light{206, 202, 190};
    double top = h * 0.06;
    // Bare branches first, then the weathered trunk over them.
    for (int i = 0; i < 9; ++i) {
        double y = dice.range(top + 30, h * 0.6);
        int dir = i % 2 ? 1 : -1;
        // Branches lower down are shorter: at y = 0.6 h the length is cut to 70 percent.
        double len = dice.range(20, w / 2.0 - 8) * (1 - y / h * 0.5);
        cairo_new_path(cr);
        cairo_move_to(cr, cx, y);
        cairo_line_to(cr, cx + dir * len, y - dice.range(-6, 22));
        cairo_set_line_width(cr, dice.range(2, 4));
        SetColour(cr, dark);
        cairo_stroke(cr);
    }
    Trunk(cr, cx, h, top, w * 0.16, w * 0.06, s, dark, mid, light);
    // Broken, splintered top.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.04, top + 2);
    cairo_line_to(cr, cx - w * 0.01, top - 4);
    cairo_line_to(cr, cx + w * 0.01, top + 6);
    cairo_line_to(cr, cx + w * 0.035, top - 2);
    cairo_line_to(cr, cx + w * 0.04, top + 8);
    cairo_close_path(cr);
    SetColour(cr, mid);
    cairo_fill(cr);
    // Cracks along the grain.
    SetColour(cr, dark);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 10; ++i) {
        // A crack can start 40 pixels above the ground and be 90 long, so it relies on the
        // canvas's clip to end at the ground line.
        double x = cx + dice.range(-w * 0.05, w * 0.05), y = dice.range(top + 10, h - 40);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + dice.range(-2, 2), y + dice.range(30, 90));
    }
    cairo_stroke(cr);
    if (s.snow > 0) {
        // As wide as the trunk's top, w * 0.06, so the snow sits on the break without overhanging.
        cairo_rectangle(cr, cx - w * 0.03, top + 2, w * 0.06, 5);
        SetColour(cr, {236, 240, 248});
        cairo_fill(cr);
    }
    return c.image();
}

} // namespace

assetgen::RgbaImage DrawTree(TreeKind kind, const AreaStyle& s) {
    double k = s.treeSize;
    // Gives each kind its own seed within an area, so the trees of one area don't repeat the same
    // pattern of rolls.
    unsigned seed = s.seed + unsigned(kind) * 131u;
    switch (kind) {
    case TreeKind::Spruce:
        // The floor on k keeps small trees from becoming too thin: at k = 0.5 a spruce is 200 by
        // 360, not 125 by 360, with 14 rows of boughs. The sizes are nominal, as the returned
        // picture is trimmed to what was drawn.
        return Conifer(s, int(250 * std::max(0.8, k)), int(720 * k), 1.0, 0.55, 20 * k + 4, seed);
    case TreeKind::Pine:
        if (s.windBent > 0) // above the pines: a stunted limber pine clump
            return Conifer(s, int(300 * k + 40), int(560 * k), 1.0, 0.2, 12, seed);
        return Pine(s, int(300 * k), int(780 * k), seed);
    case TreeKind::Fir:
        return Conifer(s, int(170 * std::max(0.8, k)), int(660 * k), 0.95, 0.35, 24 * k + 4, seed);
    case TreeKind::Aspen:
        return Aspen(s, int(230 * std::max(0.8, k)), int(600 * std::max(0.75, k)), seed);
    case TreeKind::Snag:
        return Snag(s, int(150 * std::max(0.8, k)), int(560 * std::max(0.8, k)), seed);
    }
    return {};
}

assetgen::RgbaImage DrawTreeBase(TreeKind kind, const AreaStyle& s, int width) {
    // The ground at the foot of the trunk: tufts of grass, a few roots and
    // cones, or in the winter a drift of snow with dry stalks through it.
    int h = 40;
    // A plain Canvas keeps the picture exactly as wide as asked, which a trimmed one would not;
    // blades that lean past the edge are cut off.
    Canvas c(width, h);
    cairo_t* cr = c.cr();
    Dice dice(s.seed + unsigned(kind) * 17u + 5u);
    // Up to a width of 160 the first limit applies and growth stays 2 pixels inside the frame; a
    // width of 250 gives 105 instead of 123. The width must be above 4 for rx to be positive.
    double cx = width / 2.0, rx = std::min(width / 2.0 - 2, 30 + width * 0.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (s.snow > 0) {
        for (int i = 0; i < 9; ++i) {
            double x = cx + dice.range(-rx * 0.9, rx * 0.9);
            // Drifts get lower away from the trunk, down to 55 percent of their rolled size at the
            // outer limit of 0.9 rx.
            double drift = dice.range(10, 22) * (1 - std::fabs(x - cx) / rx * 0.5);
            for (int pass = 0; pass < 2; ++pass) {
                cairo_new_path(cr);
                cairo_save(cr);
                cairo_translate(cr, x + pass * -2, h - 2 - pass * 1.5);
                cairo_scale(cr, drift * 1.6, drift * 0.5);
                cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
                cairo_restore(cr);
                SetColour(cr, pass ? Colour{240, 244, 250} : Colour{176, 190, 216});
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
    int tufts = s.snow > 0 ? 10 : 22;
    for (int i = 0; i < tufts; ++i) {
        double x = cx + dice.range(-rx, rx), y = h - dice.range(0, 6);
        double tall = dice.range(8, 20) * (s.snow > 0 ? 0.7 : 1.0);
        int blades = 5 + int(dice.next() * 5);
        for (int b = 0; b < blades; ++b) {
            // Spreads the blades into a fan. Five blades lean by -0.7, -0.42, -0.14, 0.14 and 0.42
            // before jitter, and the lean then scales with the blade's length, so long blades bend
            // out further.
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
    return c.image();
}

} // namespace art
