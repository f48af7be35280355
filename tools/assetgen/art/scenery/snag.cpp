// A standing dead tree: a silvered trunk that leans and kinks where it grew
// round old wounds, split by deep cracks running up it, bark hanging on in
// patches near the foot, crooked dead limbs, and its top snapped off in
// long splinters.
#include "tools/assetgen/art/panorama/paint.h"
#include "tools/assetgen/art/scenery/padded_canvas.h"
#include "tools/assetgen/art/scenery/tree_parts.h"

#include <algorithm>
#include <cmath>

namespace art {

using assetgen::Colour;
using assetgen::Mix;
using assetgen::SetColour;

assetgen::RgbaImage Snag(const AreaStyle& s, int w, int h, unsigned seed) {
    PaddedCanvas c(w, h);
    cairo_t* cr = c.cr();
    Dice dice(seed);
    const Colour dark{64, 60, 56}, mid{146, 138, 124}, light{210, 204, 190};
    const Colour bark = Mix(s.barkDark, s.bark, 0.5);
    const double top = h * 0.2, foot = w * 0.24, tip = w * 0.085;
    const double lean = dice.range(-0.06, 0.06) * (h - top);
    // The trunk's middle: a lean, and two kinks where it bends.
    auto mx = [&](double y) {
        double t = (h - y) / (h - top); // 0 foot .. 1 break
        return w / 2.0 + lean * t * t + 6 * std::sin(t * 5.5 + seed) * t +
               4 * (ValueNoise({t * 6, seed * 0.1, 1.1}) - 0.5) * 2;
    };
    auto half = [&](double y) {
        double t = std::clamp((h - y) / (h - top), 0.0, 1.0);
        double flare = std::pow(std::max(0.0, 1 - t * 9), 2) * 1.1; // into its roots
        return (foot + (tip - foot) * std::pow(t, 0.75)) / 2 * (1 + flare) *
               (0.92 + 0.16 * ValueNoise({t * 9, seed * 0.1, 2.2}));
    };
    // Dead limbs first, so the trunk covers their roots.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 9; ++i) {
        double t = dice.range(0.08, 0.7);
        double y = top + (h - top) * t;
        int dir = dice.next() < 0.5 ? 1 : -1;
        double len = dice.range(20, w / 2.0 - 6) * (1 - t * 0.4);
        double a = dir > 0 ? dice.range(-0.7, 0.5) : M_PI - dice.range(-0.7, 0.5);
        double x0 = mx(y), y0 = y, width = dice.range(4.5, 7.5);
        if (dice.next() < 0.35)
            len *= 0.3; // broken off short
        for (int seg = 0; seg < 3 && len > 3; ++seg) {
            double x1 = x0 + std::cos(a) * len * 0.45, y1 = y0 + std::sin(a) * len * 0.45;
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            // Grey wood lit on its upper side, dark under it.
            cairo_set_line_width(cr, width);
            SetColour(cr, Mix(dark, mid, 0.3));
            cairo_stroke(cr);
            cairo_move_to(cr, x0, y0 - width * 0.25);
            cairo_line_to(cr, x1, y1 - width * 0.25);
            cairo_set_line_width(cr, std::max(1.0, width * 0.45));
            SetColour(cr, Mix(mid, light, 0.5));
            cairo_stroke(cr);
            x0 = x1;
            y0 = y1;
            a += dice.range(-0.6, 0.6);
            width *= 0.62;
            len *= 0.7;
        }
    }
    // The trunk row by row: silver-grey wood lit from the left, deep cracks
    // wandering up it, patches of old bark low down.
    for (int y = int(top); y < h; ++y) {
        double hw = half(y), x0 = mx(y) - hw;
        double t = (h - y) / (h - top);
        for (int x = int(x0); x <= int(x0 + 2 * hw); ++x) {
            double u = (x + 0.5 - x0) / (2 * hw);
            if (u < 0 || u > 1)
                continue;
            // Round, lit from the left: the shaded half is deep, so the
            // trunk reads as a column and not a flat strip.
            double lit = u < 0.22 ? 0.95 : u < 0.45 ? 0.65 : u < 0.7 ? 0.4 : 0.2;
            Colour col = lit > 0.8   ? light
                         : lit > 0.5 ? Mix(mid, light, 0.4)
                         : lit > 0.3 ? mid
                                     : Mix(dark, mid, 0.4);
            // The grain: fine lines running up the wood, following its
            // curve round the trunk and wandering a little.
            double g = u * 11 + 0.9 * ValueNoise({y / 70.0, seed * 0.01, 3.1});
            if (g - std::floor(g) < 0.14)
                col = Mix(col, dark, 0.3);
            // A few deep cracks, each running a long way up and stopping.
            for (int k = 0; k < 3; ++k) {
                double along =
                    0.2 + 0.28 * k + 0.08 * (ValueNoise({y / 45.0, seed * 0.01, 4.0 + k}) - 0.5);
                bool open = ValueNoise({y / 90.0, seed * 0.01, 5.0 + k}) > 0.42;
                if (open && std::fabs(u - along) < 0.028)
                    col = Mix(dark, {0, 0, 0}, 0.25);
                else if (open && u > along && u - along < 0.06)
                    col = Mix(col, light, 0.4); // the crack's lit far lip
            }
            double patch = ValueNoise({x / 7.0, y / 14.0, seed * 0.02 + 5});
            if (t < 0.12 && patch > 0.62 + t * 2)
                col = Mix(bark, {0, 0, 0}, lit < 0.5 ? 0.35 : 0);
            cairo_rectangle(cr, x, y, 1, 1);
            SetColour(cr, col);
            cairo_fill(cr);
        }
    }
    // Knots where limbs fell away: a dark socket with a lit rim, the wood's
    // grain swirling round it; and strips of old bark still clinging low
    // down, split along their length.
    for (int i = 0; i < 4; ++i) {
        double y = top + 30 + (h - top - 60) * dice.next();
        double hw = half(y), x = mx(y) + dice.range(-0.7, 0.3) * hw;
        double r = dice.range(1.2, 3.8);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, r * 1.4 + 1.5, r + 1.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, Mix(mid, light, 0.5));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x + 0.6, y + 0.6);
        cairo_scale(cr, r * 1.4, r);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, Mix(dark, {0, 0, 0}, 0.3));
        cairo_fill(cr);
    }
    for (int i = 0; i < 5; ++i) {
        double y0 = h - dice.range(10, 40), len = dice.range(30, 90);
        double u = dice.range(0.15, 0.85);
        for (double y = y0 - len; y < y0; y += 1) {
            double hw = half(y), x = mx(y) - hw + u * 2 * hw;
            double width = 3 + 3 * std::sin((y0 - y) / len * M_PI);
            cairo_rectangle(cr, x, y, width, 1);
            SetColour(cr, Mix(bark, {0, 0, 0}, u > 0.5 ? 0.4 : 0.1));
            cairo_fill(cr);
            cairo_rectangle(cr, x, y, 1, 1); // its lit torn edge
            SetColour(cr, Mix(bark, light, 0.35));
            cairo_fill(cr);
        }
    }
    // The break: long splinters of pale wood, uneven, leaning with the trunk.
    const double bx = mx(top), bh = half(top);
    cairo_new_path(cr);
    cairo_move_to(cr, bx - bh - 1, top + 4);
    // One long splinter, a shorter one, the rest broken low and sloping
    // down to the far side.
    const double peaks[] = {dice.range(4, 10), dice.range(30, 46), dice.range(6, 12),
                            dice.range(14, 24), dice.range(0, 4)};
    for (int k = 0; k < 5; ++k) {
        double u = (k + dice.range(-0.2, 0.2)) / 4;
        cairo_line_to(cr, bx - bh + 2 * bh * u, top - peaks[k] + u * 6);
    }
    cairo_line_to(cr, bx + bh + 1, top + 4);
    cairo_close_path(cr);
    SetColour(cr, light);
    cairo_fill(cr);
    return c.image();
}

} // namespace art
