#include "tools/assetgen/data/overhead/downed_animal.h"

#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/overhead/vignette.h"
#include "tools/assetgen/map/random.h"

#include <cmath>
#include <numbers>

namespace assetgen::vignette {
namespace {

constexpr double kPi = std::numbers::pi;

struct Coat {
    Colour body, dark, pale, legs;
};

Coat CoatOf(Species s) {
    switch (s) {
    case Species::Moose:
        return {{70, 50, 36}, {34, 24, 18}, {120, 96, 72}, {150, 132, 112}};
    case Species::Bear:
        return {{40, 34, 32}, {16, 14, 14}, {150, 112, 74}, {30, 26, 24}};
    case Species::Ram:
        return {{150, 122, 92}, {96, 76, 56}, {236, 228, 210}, {136, 110, 84}};
    default:
        return {{164, 112, 64}, {82, 52, 30}, {226, 200, 150}, {96, 64, 40}};
    }
}

// Fills the current path lit from above: a lighter back, a dark belly.
void FurFill(cairo_t* cr, Colour c, double top, double bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    auto stop = [g](double t, Colour s) {
        cairo_pattern_add_color_stop_rgb(g, t, s.r / 255.0, s.g / 255.0, s.b / 255.0);
    };
    stop(0, Shade(c, 1.15));
    stop(0.3, Shade(c, 1.05));
    stop(0.65, c);
    stop(1, Shade(c, 0.6));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

void Leg(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Colour c,
         Colour hoof, bool paw) {
    // A leg lying out on the ground: thick at the body, a bent joint, a hoof.
    double mx = (x0 + x1) / 2 + (y1 - y0) * 0.12, my = (y0 + y1) / 2 - 1;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Shade(c, 0.6));
    cairo_set_line_width(cr, width + 1.2);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, mx, my);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    SetColour(cr, Shade(c, 0.6));
    cairo_set_line_width(cr, width * 1.7 + 1.2);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, (x0 + mx) / 2, (y0 + my) / 2);
    cairo_stroke(cr);
    SetColour(cr, c);
    cairo_set_line_width(cr, width * 1.7);
    cairo_move_to(cr, x0, y0 - 0.4);
    cairo_line_to(cr, (x0 + mx) / 2, (y0 + my) / 2 - 0.4);
    cairo_stroke(cr);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0 - 0.4);
    cairo_line_to(cr, mx, my - 0.4);
    cairo_set_line_width(cr, width * 0.75);
    cairo_line_to(cr, x1, y1 - 0.4);
    cairo_stroke(cr);
    SetColour(cr, hoof);
    double dx = x1 - mx, dy = y1 - my, len = std::hypot(dx, dy);
    cairo_save(cr);
    cairo_translate(cr, x1, y1);
    cairo_rotate(cr, std::atan2(dy, dx));
    if (paw) {
        cairo_arc(cr, 1, 0, width * 0.75, 0, 2 * kPi);
    } else {
        cairo_move_to(cr, -1, -width * 0.45);
        cairo_line_to(cr, width * 0.9, -width * 0.35);
        cairo_line_to(cr, width * 0.9, width * 0.45);
        cairo_line_to(cr, -1, width * 0.45);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    (void)len;
}

void ElkRack(cairo_t* cr, double hx, double hy, double s) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = 1; side >= 0; --side) {
        double dx = side * 6 * s, dy = side * -3 * s;
        Colour c = side ? Colour{150, 128, 96} : Colour{206, 186, 148};
        SetColour(cr, side ? Shade(c, 0.8) : Colour{96, 76, 52});
        cairo_set_line_width(cr, 2.8 * s);
        cairo_move_to(cr, hx + dx * 0.2, hy);
        cairo_curve_to(cr, hx - 6 * s + dx, hy - 16 * s + dy, hx - 14 * s + dx, hy - 28 * s + dy,
                       hx - 26 * s + dx, hy - 36 * s + dy);
        const double tines[5][3] = {
            {-3, -7, 12}, {-7, -14, 10}, {-11, -21, 13}, {-17, -28, 10}, {-23, -33, 7}};
        for (auto& t : tines) {
            double tx = hx + t[0] * s + dx, ty = hy + t[1] * s + dy;
            cairo_move_to(cr, tx, ty);
            cairo_curve_to(cr, tx + t[2] * s * 0.5, ty - t[2] * s * 0.2, tx + t[2] * s * 0.8,
                           ty - t[2] * s * 0.6, tx + t[2] * s * 0.9, ty - t[2] * s);
        }
        cairo_stroke_preserve(cr);
        SetColour(cr, c);
        cairo_set_line_width(cr, 1.6 * s);
        cairo_stroke(cr);
    }
}

void MoosePalms(cairo_t* cr, double hx, double hy, double s) {
    for (int side = 1; side >= 0; --side) {
        double dx = side * 8 * s, dy = side * -4 * s;
        cairo_save(cr);
        cairo_translate(cr, hx + dx, hy + dy);
        cairo_scale(cr, s, s);
        // A short beam, then a broad palm fringed with points.
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, -6, -6);
        cairo_curve_to(cr, -20, -6, -30, -12, -32, -22);
        const double points[7][2] = {{-30, -30}, {-24, -28}, {-20, -36}, {-14, -30},
                                     {-8, -38},  {-4, -30},  {2, -34}};
        for (auto& p : points)
            cairo_line_to(cr, p[0], p[1]);
        cairo_curve_to(cr, 4, -24, 2, -14, -2, -8);
        cairo_close_path(cr);
        cairo_restore(cr);
        Colour c = side ? Colour{150, 126, 90} : Colour{204, 180, 136};
        FurFill(cr, c, hy - 38 * s, hy);
        SetColour(cr, {70, 54, 36});
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
}

void RamCurl(cairo_t* cr, double hx, double hy, double s) {
    // A heavy horn sweeping back, down and round in front of the cheek.
    const Colour horn{204, 184, 142};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int steps = 24;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < steps; ++i) {
            double t0 = double(i) / steps, t1 = double(i + 1) / steps;
            auto at = [&](double t) {
                double a = -kPi * 0.35 - t * kPi * 1.6, r = (9 - t * 4) * s;
                return std::pair{hx - 4 * s + std::cos(a) * r, hy - 6 * s + std::sin(a) * r};
            };
            auto [x0, y0] = at(t0);
            auto [x1, y1] = at(t1);
            double w = (6.5 - t0 * 4) * s;
            SetColour(cr, pass == 0 ? Colour{110, 92, 64} : Shade(horn, 1.05 - 0.2 * t0));
            cairo_set_line_width(cr, pass == 0 ? w + 1.2 : w);
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            cairo_stroke(cr);
        }
    SetColour(cr, {120, 100, 70}, 0.8);
    cairo_set_line_width(cr, 0.6);
    for (int i = 1; i < 8; ++i) {
        double a = -kPi * 0.35 - i / 8.0 * kPi * 1.6, r = (9 - i / 8.0 * 4) * s;
        double cx = hx - 4 * s + std::cos(a) * r, cy = hy - 6 * s + std::sin(a) * r;
        cairo_move_to(cr, cx - std::cos(a) * 2.5 * s, cy - std::sin(a) * 2.5 * s);
        cairo_line_to(cr, cx + std::cos(a) * 2.5 * s, cy + std::sin(a) * 2.5 * s);
    }
    cairo_stroke(cr);
}

} // namespace

void DownedAnimal(cairo_t* cr, Species species, double x, double groundY, double length) {
    const double s = length / 100;
    const Coat coat = CoatOf(species);
    const bool bear = species == Species::Bear;
    auto X = [&](double u) { return x + u * s; };
    auto Y = [&](double v) { return groundY + v * s; };
    const double hump = bear ? 36 : species == Species::Moose ? 36 : 33;

    ContactShadow(cr, X(0), Y(2), 56 * s, 8 * s, 0.5);
    const Colour hoof = bear ? Colour{20, 18, 16} : Colour{34, 28, 24};
    const double legW = (bear ? 7.5 : species == Species::Moose ? 4.8 : 4.2) * s;
    const double reach = bear ? 0.6 : species == Species::Moose ? 1.25 : 1.0;
    // The far legs first, partly hidden by the body.
    Leg(cr, X(-28), Y(-8), X(-28 + 18 * reach), Y(4 + 3 * reach), legW * 0.9,
        Shade(coat.legs, 0.75), hoof, bear);
    Leg(cr, X(16), Y(-8), X(16 + 20 * reach), Y(3 + 3 * reach), legW * 0.9, Shade(coat.legs, 0.75),
        hoof, bear);

    // The body: a round rump to the left, the belly towards us sagging onto
    // the grass, the withers to the right.
    cairo_move_to(cr, X(-38), Y(1));
    cairo_curve_to(cr, X(-50), Y(-1), X(-52), Y(-hump * 0.75), X(-40), Y(-hump * 0.92));
    cairo_curve_to(cr, X(-28), Y(-hump * 1.02), X(-8), Y(-hump * 0.86), X(6), Y(-hump * 0.9));
    cairo_curve_to(cr, X(14), Y(-hump * (bear ? 1.0 : 1.12)), X(24), Y(-hump * 1.0), X(28),
                   Y(-hump * 0.7));
    cairo_curve_to(cr, X(32), Y(-hump * 0.45), X(32), Y(-6), X(24), Y(1));
    cairo_curve_to(cr, X(8), Y(4), X(-20), Y(4), X(-38), Y(1));
    cairo_close_path(cr);
    FurFill(cr, coat.body, Y(-hump * 1.1), Y(3));
    cairo_new_path(cr);
    // The haunch and the shoulder: curves of shade where the limbs meet the body.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Shade(coat.body, 0.55), 0.7);
    cairo_set_line_width(cr, 1.6 * s + 0.4);
    cairo_move_to(cr, X(-30), Y(-hump * 0.82));
    cairo_curve_to(cr, X(-14), Y(-hump * 0.6), X(-12), Y(-hump * 0.2), X(-20), Y(0));
    cairo_move_to(cr, X(10), Y(-hump * 0.8));
    cairo_curve_to(cr, X(20), Y(-hump * 0.55), X(22), Y(-hump * 0.25), X(14), Y(0));
    cairo_stroke(cr);
    SetColour(cr, Shade(coat.body, 1.35), 0.5);
    cairo_set_line_width(cr, 1.2 * s + 0.3);
    cairo_move_to(cr, X(-40), Y(-hump * 0.86));
    cairo_curve_to(cr, X(-26), Y(-hump * 0.95), X(-8), Y(-hump * 0.8), X(6), Y(-hump * 0.84));
    cairo_stroke(cr);
    // Fur: short strokes along the body, darker along the belly.
    Random rng(std::uint64_t(species) * 31 + 5);
    cairo_set_line_width(cr, 0.7);
    for (int i = 0; i < int(60 * s + 20); ++i) {
        double u = rng.uniform(-40, 22), v = -rng.uniform(2, hump * 0.85);
        SetColour(cr, v > -hump * 0.35 ? Shade(coat.body, 0.6) : Shade(coat.body, 1.25), 0.5);
        cairo_move_to(cr, X(u), Y(v));
        cairo_line_to(cr, X(u + 2.5), Y(v + 0.8));
        cairo_stroke(cr);
    }
    // The near legs over the body's foot.
    Leg(cr, X(-32), Y(-4), X(-32 + 22 * reach), Y(7 + 4 * reach), legW, coat.legs, hoof, bear);
    Leg(cr, X(12), Y(-4), X(12 + 24 * reach), Y(6 + 4 * reach), legW, coat.legs, hoof, bear);

    // Neck and head stretched out on the ground.
    const double headX = bear ? 44 : species == Species::Moose ? 50 : 48;
    cairo_move_to(cr, X(14), Y(-hump * 0.92));
    cairo_curve_to(cr, X(26), Y(-hump * 0.9), X(34), Y(-hump * 0.55), X(headX - 8), Y(-14));
    cairo_line_to(cr, X(headX - 8), Y(-2));
    cairo_curve_to(cr, X(34), Y(-1), X(28), Y(-4), X(22), Y(-8));
    cairo_close_path(cr);
    FurFill(cr, species == Species::Elk ? coat.dark : coat.body, Y(-hump), Y(0));
    cairo_new_path(cr);
    // The head: the skull behind, the muzzle on the ground ahead.
    const double muzzle = bear ? 12 : species == Species::Moose ? 22 : 17;
    const double headH = bear ? 14 : 12;
    cairo_move_to(cr, X(headX - 10), Y(-headH));
    cairo_curve_to(cr, X(headX - 4), Y(-headH - 3), X(headX + 2), Y(-headH), X(headX + 4),
                   Y(-headH + 2));
    if (species == Species::Moose) // the long drooping nose
        cairo_curve_to(cr, X(headX + 14), Y(-10), X(headX + muzzle), Y(-8), X(headX + muzzle),
                       Y(-2));
    else
        cairo_curve_to(cr, X(headX + 10), Y(-headH * 0.75), X(headX + muzzle), Y(-6),
                       X(headX + muzzle), Y(-2));
    cairo_line_to(cr, X(headX - 8), Y(0));
    cairo_close_path(cr);
    FurFill(cr, species == Species::Moose ? coat.dark : coat.body, Y(-headH - 3), Y(0));
    cairo_new_path(cr);
    if (bear || species == Species::Ram) {
        // The lighter muzzle.
        cairo_save(cr);
        cairo_translate(cr, X(headX + muzzle - 4), Y(-4));
        cairo_scale(cr, 5 * s, 3.5 * s);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        FurFill(cr, coat.pale, Y(-8), Y(0));
        cairo_new_path(cr);
    }
    // Nose, closed eye, ear.
    SetColour(cr, {14, 12, 12});
    cairo_arc(cr, X(headX + muzzle - 0.8), Y(-3.2), 1.3 * s + 0.4, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.9);
    cairo_move_to(cr, X(headX + 1), Y(-headH + 4.5));
    cairo_line_to(cr, X(headX + 4), Y(-headH + 5));
    cairo_stroke(cr);
    if (bear) {
        for (double ex : {-7.0, -1.0}) {
            cairo_arc(cr, X(headX + ex), Y(-headH - 1), 3.2 * s, 0, 2 * kPi);
            FurFill(cr, coat.body, Y(-headH - 5), Y(-headH + 2));
            cairo_new_path(cr);
        }
    } else {
        cairo_move_to(cr, X(headX - 6), Y(-headH + 1));
        cairo_line_to(cr, X(headX - 15), Y(-headH - 6));
        cairo_line_to(cr, X(headX - 9), Y(-headH + 3));
        cairo_close_path(cr);
        FurFill(cr, Shade(coat.body, 0.9), Y(-headH - 6), Y(-headH + 3));
        cairo_new_path(cr);
    }
    switch (species) {
    case Species::Elk:
        ElkRack(cr, X(headX - 4), Y(-headH), s);
        break;
    case Species::Moose:
        MoosePalms(cr, X(headX - 4), Y(-headH), s);
        break;
    case Species::Ram:
        RamCurl(cr, X(headX - 2), Y(-headH + 6), s);
        break;
    default:
        break;
    }
}

} // namespace assetgen::vignette
