// The ponderosa pine of the valley and the foothills: a tall straight bole
// in orange plates of bark, and high up an open crown of limbs that droop
// from the trunk and turn up at their ends, each end a pad of long-needled
// tufts that the limb runs into.
#include "tools/assetgen/art/scenery/padded_canvas.h"
#include "tools/assetgen/art/scenery/tree_parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

using assetgen::Colour;
using assetgen::Mix;
using assetgen::SetColour;

namespace {

struct Point {
    double x, y;
};

// A point along a cubic curve.
Point OnCurve(Point a, Point b, Point c, Point d, double t) {
    double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// A tuft of long needles: a dark core, then needles fanning out from it,
// lit on the upper left, sunlit tips on top.
void Tuft(cairo_t* cr, double x, double y, double r, const AreaStyle& s, double light, Dice& dice) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, r * 1.1, r * 0.9);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, Mix(s.needleDark, s.needle, 0.25));
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    int needles = int(r * 3.2);
    for (int i = 0; i < needles; ++i) {
        double a = dice.range(-M_PI * 1.1, M_PI * 0.25); // mostly upward and outward
        double len = r * dice.range(0.6, 1.15);
        double sx = x + dice.range(-r, r) * 0.6, sy = y + dice.range(-r, r) * 0.35;
        double ex = sx + std::cos(a) * len * 1.1, ey = sy + std::sin(a) * len;
        double lit = std::clamp(
            light - std::sin(a) * 0.25 - (ex - x) / r * 0.15 + dice.range(-0.2, 0.2), 0.0, 1.0);
        Colour col = lit < 0.5 ? Mix(s.needleDark, s.needle, lit * 2)
                               : Mix(s.needle, s.needleLight, (lit - 0.5) * 1.7);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, ex, ey);
        cairo_set_line_width(cr, dice.range(1.2, 2.2));
        SetColour(cr, col);
        cairo_stroke(cr);
    }
}

} // namespace

assetgen::RgbaImage Ponderosa(const AreaStyle& s, int w, int h, unsigned seed) {
    PaddedCanvas c(w, h);
    cairo_t* cr = c.cr();
    Dice dice(seed);
    const double cx = w / 2.0;
    const Colour barkMid{160, 96, 52}, barkLight{212, 150, 96}, barkDark{66, 36, 20};
    const Colour limb = Mix(barkDark, barkMid, 0.45);
    const double crownTop = 8, crownBottom = h * 0.5, trunkBase = w * 0.11;
    Trunk(cr, cx, h, crownTop + 24, trunkBase, w * 0.035, barkDark, barkMid, barkLight);
    struct Limb {
        Point a, b, c, d;
        double width;
        int dir;
    };
    std::vector<Limb> limbs;
    // Whorls of limbs up the crown, never quite level or evenly spaced, on
    // alternate sides more often than not; the lowest longest and most
    // drooping, the top ones short and reaching up.
    int dir = dice.next() < 0.5 ? 1 : -1;
    for (double y = crownBottom; y > crownTop + 30;) {
        double t = (y - crownTop) / (crownBottom - crownTop); // 1 bottom .. 0 top
        double reach = (w / 2.0 - 30) *
                       (0.35 + 0.65 * std::sin(std::min(1.0, t * 1.15) * M_PI * 0.5)) *
                       dice.range(0.7, 1.0);
        // Some limbs droop and turn up, others reach out level or climb.
        const double kind = dice.next();
        double sag = reach * (0.15 + 0.35 * t) * dice.range(0.6, 1.2) * (kind < 0.3 ? 0.45 : 1);
        double rise =
            reach * (0.25 - 0.15 * t) * dice.range(0.6, 1.3) + (kind < 0.3 ? reach * 0.12 : 0);
        Point a{cx, y}, d{cx + dir * reach, y + sag * 0.4 - rise};
        Point b{cx + dir * reach * 0.3, y + sag}, cc{cx + dir * reach * 0.75, y + sag * 0.9};
        limbs.push_back({a, b, cc, d, 4.5 + 5 * t, dir});
        if (dice.next() < 0.8)
            dir = -dir;
        y -= dice.range(20, 46) * (0.6 + 0.4 * t);
    }
    // The crown's shaded body behind the limbs: dark tufts filling in
    // between them, so the pads join into one open crown.
    for (int i = 0; i < 16; ++i) {
        double y = crownTop + 20 + (crownBottom - crownTop - 20) * dice.next();
        double t = (y - crownTop) / (crownBottom - crownTop);
        double half =
            (w / 2.0 - 40) * (0.35 + 0.6 * std::sin(std::min(1.0, t * 1.15) * M_PI * 0.5));
        Tuft(cr, cx + dice.range(-half, half), y, dice.range(13, 20), s, 0.22, dice);
    }
    // The limbs, tapering from the trunk out.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Limb& l : limbs) {
        const int steps = 10;
        for (int i = 0; i < steps; ++i) {
            Point p = OnCurve(l.a, l.b, l.c, l.d, double(i) / steps);
            Point q = OnCurve(l.a, l.b, l.c, l.d, double(i + 1) / steps);
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, q.x, q.y);
            cairo_set_line_width(cr, std::max(1.2, l.width * (1 - 0.7 * i / steps)));
            SetColour(cr, limb);
            cairo_stroke(cr);
        }
    }
    // Pads of tufts along the outer part of each limb and round its end, the
    // limb running into them; the back half of the crown darker.
    for (int pass = 0; pass < 2; ++pass)
        for (const Limb& l : limbs) {
            // Pads of their own size: a limb may end in one big tuft,
            // another carry a string of small ones out to its end.
            double t0 = pass == 0 ? dice.range(0.3, 0.6) : dice.range(0.55, 0.8);
            int n = int(dice.next() * 3.5);
            double size = dice.range(0.85, 1.45);
            for (int i = 0; i <= n; ++i) {
                double t = n ? t0 + (1 - t0) * i / n : 1;
                Point p = OnCurve(l.a, l.b, l.c, l.d, t);
                double r = dice.range(10, 18) * size * (1.1 - 0.3 * t);
                double light = (l.dir < 0 ? 0.62 : 0.45) + pass * 0.2 - (p.y / h) * 0.2;
                Tuft(cr, p.x + dice.range(-5, 5), p.y - r * 0.45 + dice.range(-5, 5),
                     r * (pass ? 0.85 : 1.1), s, light, dice);
            }
        }
    // Limbs growing towards and away from us: pads close round the trunk
    // at odd heights, so the crown is a body, not a pole with arms.
    for (int i = 0; i < 6; ++i) {
        double y = crownTop + 40 + (crownBottom - crownTop - 50) * dice.next();
        Tuft(cr, cx + dice.range(-20, 20), y, dice.range(11, 17), s, dice.range(0.45, 0.65), dice);
    }
    // The top: a rounded cluster of upturned tufts round the leader.
    for (int i = 0; i < 7; ++i)
        Tuft(cr, cx + dice.range(-22, 22), crownTop + 14 + dice.range(0, 26), dice.range(10, 14), s,
             0.7, dice);
    assetgen::RgbaImage img = c.image();
    BarkPlates(img, trunkBase, seed);
    return img;
}

} // namespace art
