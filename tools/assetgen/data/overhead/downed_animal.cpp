#include "tools/assetgen/data/overhead/downed_animal.h"

#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/overhead/vignette.h"
#include "tools/assetgen/map/random.h"

#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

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

// The bull's rack from the top of his skull at (hx, hy): the far beam
// behind, the near one in front, each rising and sweeping back with its
// tines pointing forward and up.
void ElkRack(cairo_t* cr, double hx, double hy, double s) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = 1; side >= 0; --side) {
        const double dx = side * 6 * s, dy = side * -2 * s;
        const Colour c = side ? Colour{150, 128, 96} : Colour{214, 194, 154};
        auto beam = [&] {
            cairo_move_to(cr, hx + dx * 0.3, hy);
            cairo_curve_to(cr, hx - 2 * s + dx, hy - 14 * s + dy, hx - 8 * s + dx, hy - 28 * s + dy,
                           hx - 20 * s + dx, hy - 38 * s + dy);
            const double tines[4][4] = {
                {-0.5, -4, 10, -8}, {-2, -12, 10, -10}, {-5, -20, 9, -11}, {-10, -28, 7, -10}};
            for (auto& t : tines) {
                double tx = hx + t[0] * s + dx, ty = hy + t[1] * s + dy;
                cairo_move_to(cr, tx, ty);
                cairo_curve_to(cr, tx + t[2] * s * 0.5, ty + t[3] * s * 0.2, tx + t[2] * s * 0.9,
                               ty + t[3] * s * 0.6, tx + t[2] * s, ty + t[3] * s);
            }
        };
        beam();
        SetColour(cr, {70, 54, 36});
        cairo_set_line_width(cr, 3.4 * s);
        cairo_stroke(cr);
        beam();
        SetColour(cr, c);
        cairo_set_line_width(cr, 2.0 * s);
        cairo_stroke(cr);
    }
}

// A bull moose's palm rising from the skull at (hx, hy): a short beam, then
// a broad flat blade fringed with points; the far one shows behind.
void MoosePalms(cairo_t* cr, double hx, double hy, double s) {
    for (int side = 1; side >= 0; --side) {
        double dx = side * -7 * s, dy = side * -2 * s;
        cairo_save(cr);
        cairo_translate(cr, hx + dx, hy + dy);
        cairo_scale(cr, s, s);
        cairo_move_to(cr, -2, 1);
        cairo_line_to(cr, -1, -5);
        cairo_curve_to(cr, 4, -6, 10, -9, 13, -13); // the brow palm, forward
        const double points[9][2] = {{10, -16}, {12, -22}, {7, -22},  {8, -29},  {2, -28},
                                     {1, -35},  {-4, -31}, {-8, -37}, {-11, -31}};
        for (auto& p : points)
            cairo_line_to(cr, p[0], p[1]);
        cairo_curve_to(cr, -16, -30, -18, -22, -12, -14);
        cairo_curve_to(cr, -8, -10, -5, -6, -3, 1);
        cairo_close_path(cr);
        cairo_restore(cr);
        const Colour c = side ? Colour{150, 126, 90} : Colour{206, 182, 138};
        FurFill(cr, c, hy - 38 * s, hy);
        SetColour(cr, {70, 54, 36});
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
}

// The ram's heavy horn from the top of the skull, round behind the ear,
// down and forward past the cheek; (cx, cy) is the middle of the curl.
void RamCurl(cairo_t* cr, double cx, double cy, double s) {
    const Colour horn{204, 184, 142};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int steps = 28;
    auto at = [&](double t) {
        double a = -kPi / 2 - t * kPi * 1.55, r = (11 - t * 5) * s;
        return std::pair{cx + std::cos(a) * r, cy + std::sin(a) * r};
    };
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < steps; ++i) {
            double t0 = double(i) / steps, t1 = double(i + 1) / steps;
            auto [x0, y0] = at(t0);
            auto [x1, y1] = at(t1);
            double w = (7.5 - t0 * 4.5) * s;
            SetColour(cr, pass == 0 ? Colour{110, 92, 64} : Shade(horn, 1.08 - 0.25 * t0));
            cairo_set_line_width(cr, pass == 0 ? w + 1.4 : w);
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            cairo_stroke(cr);
        }
    // The rings across the horn.
    SetColour(cr, {120, 100, 70}, 0.8);
    cairo_set_line_width(cr, 0.7);
    for (int i = 1; i < 9; ++i) {
        double t = i / 9.0, a = -kPi / 2 - t * kPi * 1.55, half = (3.5 - t * 2) * s;
        auto [px, py] = at(t);
        cairo_move_to(cr, px - std::cos(a) * half, py - std::sin(a) * half);
        cairo_line_to(cr, px + std::cos(a) * half, py + std::sin(a) * half);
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
    const double legW = (bear ? 6.5 : species == Species::Moose ? 4.8 : 4.2) * s;
    const double reach = bear ? 0.95 : species == Species::Moose ? 1.25 : 1.0;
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
    cairo_curve_to(cr, X(10), Y(8), X(-22), Y(8), X(-38), Y(1));
    cairo_close_path(cr);
    FurFill(cr, coat.body, Y(-hump * 1.1), Y(3));
    cairo_new_path(cr);
    // Volume: the haunch and the shoulder catch the light from above left.
    for (auto [u, v, r] : {std::tuple{-30.0, -hump * 0.62, 17.0}, {10.0, -hump * 0.68, 15.0}}) {
        cairo_pattern_t* g =
            cairo_pattern_create_radial(X(u - r * 0.3), Y(v - r * 0.3), 0, X(u), Y(v), r * s);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.85, bear ? 0.12 : 0.2);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.85, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, X(u), Y(v), r * s, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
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

    // The neck, then the head lying on its side on the grass ahead of it.
    const double headX = bear ? 44 : 45; // the skull's middle
    cairo_move_to(cr, X(16), Y(-hump * 0.86));
    cairo_curve_to(cr, X(26), Y(-hump * 0.7), X(30), Y(-hump * 0.45), X(headX - 6), Y(-15));
    cairo_line_to(cr, X(headX - 6), Y(-1));
    cairo_curve_to(cr, X(32), Y(0), X(26), Y(-2), X(22), Y(-4));
    cairo_close_path(cr);
    FurFill(cr, species == Species::Elk ? Mix(coat.body, coat.dark, 0.7) : coat.body, Y(-hump),
            Y(0));
    cairo_new_path(cr);
    if (species == Species::Moose) // the bell under the throat
    {
        cairo_move_to(cr, X(headX - 8), Y(-2));
        cairo_curve_to(cr, X(headX - 10), Y(3), X(headX - 6), Y(6), X(headX - 4), Y(2));
        cairo_close_path(cr);
        FurFill(cr, coat.dark, Y(-2), Y(6));
        cairo_new_path(cr);
    }
    // The ear behind the skull (the bear's sit on top, drawn with the head).
    if (!bear) {
        cairo_move_to(cr, X(headX - 4), Y(-13));
        cairo_curve_to(cr, X(headX - 10), Y(-20), X(headX - 14), Y(-22), X(headX - 15), Y(-21));
        cairo_curve_to(cr, X(headX - 12), Y(-16), X(headX - 8), Y(-11), X(headX - 4), Y(-9));
        cairo_close_path(cr);
        FurFill(cr, Shade(coat.body, 0.85), Y(-22), Y(-9));
        cairo_new_path(cr);
    }
    // Skull and muzzle in one outline.
    const double nose = headX + (bear ? 20 : species == Species::Moose ? 30 : 22);
    const double crown = bear ? -24 : -17;
    cairo_move_to(cr, X(headX - 8), Y(-2));
    cairo_curve_to(cr, X(headX - 10), Y(-10), X(headX - 6), Y(crown), X(headX + 1), Y(crown));
    if (species == Species::Moose) {
        // The long face and the overhanging, bulbous nose.
        cairo_curve_to(cr, X(headX + 10), Y(-15), X(nose - 8), Y(-12), X(nose - 3), Y(-10));
        cairo_curve_to(cr, X(nose + 2), Y(-9), X(nose + 2), Y(-2), X(nose - 2), Y(-1));
    } else if (bear) {
        // A round brow, a short straight muzzle.
        cairo_curve_to(cr, X(headX + 9), Y(crown), X(headX + 10), Y(-12), X(nose - 4), Y(-9));
        cairo_curve_to(cr, X(nose), Y(-8), X(nose + 1), Y(-3), X(nose - 1), Y(-1));
    } else {
        cairo_curve_to(cr, X(headX + 8), Y(-16), X(nose - 6), Y(-9), X(nose - 1), Y(-6));
        cairo_curve_to(cr, X(nose + 1), Y(-5), X(nose + 1), Y(-1), X(nose - 2), Y(-1));
    }
    cairo_line_to(cr, X(headX - 8), Y(0));
    cairo_close_path(cr);
    FurFill(cr, species == Species::Elk ? Shade(coat.dark, 1.15) : coat.body, Y(crown), Y(0));
    cairo_new_path(cr);
    if (bear || species == Species::Ram) {
        // The lighter muzzle.
        cairo_move_to(cr, X(nose - 10), Y(-9));
        cairo_curve_to(cr, X(nose - 3), Y(-9.5), X(nose + 1), Y(-5), X(nose - 1), Y(-1));
        cairo_line_to(cr, X(nose - 11), Y(-1));
        cairo_close_path(cr);
        FurFill(cr, coat.pale, Y(-10), Y(0));
        cairo_new_path(cr);
    }
    if (bear) {
        for (double ex : {-6.0, 2.0}) {
            cairo_arc(cr, X(headX + ex), Y(crown + 1), 4.2 * s, 0, 2 * kPi);
            FurFill(cr, coat.body, Y(crown - 4), Y(crown + 4));
            cairo_new_path(cr);
            cairo_arc(cr, X(headX + ex), Y(crown + 1.5), 2 * s, 0, 2 * kPi);
            SetColour(cr, Shade(coat.pale, 0.6));
            cairo_fill(cr);
        }
    }
    // Nose, a closed eye.
    SetColour(cr, {14, 12, 12});
    cairo_save(cr);
    cairo_translate(cr, X(nose - 1.5), Y(-4));
    cairo_scale(cr, 2 * s + 0.3, 1.6 * s + 0.3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, X(headX + 2), Y(-11));
    cairo_line_to(cr, X(headX + 5.5), Y(-10.5));
    cairo_stroke(cr);
    // Antlers, palms or horns from the top of the skull.
    switch (species) {
    case Species::Elk:
        ElkRack(cr, X(headX + 1), Y(crown + 1), s);
        break;
    case Species::Moose:
        MoosePalms(cr, X(headX + 1), Y(crown + 1), s);
        break;
    case Species::Ram:
        RamCurl(cr, X(headX - 5), Y(-9), s);
        break;
    default:
        break;
    }
}

} // namespace assetgen::vignette
