#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace art::weapons {

using assetgen::Shade;

namespace {

// Each value from 0 to 15 appears once, so rising alpha fills a 4x4 tile one pixel at a time,
// spread out rather than clumped.
const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Value noise in 0..1: hashes the four lattice corners around the point and blends them with eased
// weights, so no creases show at cell borders. Floor, unlike truncation, keeps the cells
// continuous below zero.
double Noise2(double x, double y, unsigned seed) {
    auto hash = [seed](int i, int j) {
        unsigned h = unsigned(i) * 73856093u ^ unsigned(j) * 19349663u ^ seed * 83492791u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
    };
    int i = int(std::floor(x)), j = int(std::floor(y));
    double fx = x - i, fy = y - j;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = hash(i, j) + (hash(i + 1, j) - hash(i, j)) * fx;
    double b = hash(i, j + 1) + (hash(i + 1, j + 1) - hash(i, j + 1)) * fx;
    return a + (b - a) * fy;
}

} // namespace

void ShadePath(cairo_t* cr, double x0, double x1, Colour dark, Colour mid, Colour light) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    auto stop = [p](double t, Colour c) {
        cairo_pattern_add_color_stop_rgb(p, t, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    };
    stop(0, dark);
    stop(0.3, light);
    stop(0.55, mid);
    stop(1, dark);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void FillRound(cairo_t* cr, double x0, double x1, Colour dark, Colour mid, Colour light) {
    ShadePath(cr, x0, x1, dark, mid, light);
    cairo_new_path(cr);
}

void Edge(cairo_t* cr, Colour c, double width) {
    assetgen::SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void Poly(cairo_t* cr, std::initializer_list<P> pts) {
    cairo_new_path(cr);
    for (P p : pts)
        cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

void Blob(cairo_t* cr, std::initializer_list<P> list) {
    const P* p = list.begin();
    const int n = int(list.size());
    auto at = [&](int i) { return p[((i % n) + n) % n]; };
    cairo_new_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (int i = 0; i < n; ++i) {
        P a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6,
                       c.y - (d.y - b.y) / 6, c.x, c.y);
    }
    cairo_close_path(cr);
}

void Capsule(cairo_t* cr, P a, P b, double ra, double rb) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = std::hypot(dx, dy);
    double ang = std::atan2(dy, dx);
    double side = len > std::abs(ra - rb) ? std::asin((ra - rb) / len) : 0;
    cairo_new_path(cr);
    cairo_arc(cr, a.x, a.y, ra, ang + M_PI / 2 + side, ang + 3 * M_PI / 2 - side);
    cairo_arc(cr, b.x, b.y, rb, ang - M_PI / 2 - side, ang + M_PI / 2 + side);
    cairo_close_path(cr);
}

void Fill(cairo_t* cr, P lit, P shade, const Tones& t) {
    cairo_pattern_t* p = cairo_pattern_create_linear(lit.x, lit.y, shade.x, shade.y);
    auto stop = [p](double at, Colour c) {
        cairo_pattern_add_color_stop_rgb(p, at, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    };
    stop(0, assetgen::Mix(t.mid, t.light, 0.5));
    stop(0.22, t.light);
    stop(0.5, t.mid);
    stop(0.86, t.dark);
    stop(1, assetgen::Mix(t.dark, t.mid, 0.35)); // a little light thrown back
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_new_path(cr);
}

void Solid(cairo_t* cr, P lit, P shade, const Tones& t, double line) {
    cairo_path_t* path = cairo_copy_path(cr);
    Fill(cr, lit, shade, t);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    assetgen::SetColour(cr, t.line);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void Fist(cairo_t* cr, P c, double size, double angle, int thumbSide, const Tones& g) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, size, size);
    const double px = 1.0 / size; // one screen pixel in hand units
    const double sd = thumbSide < 0 ? -1 : 1;
    // The cuff of the glove round the wrist, a darker band with its seam.
    Tones cuff{Shade(g.dark, 0.8), Shade(g.mid, 0.8), Shade(g.light, 0.85), g.line};
    Blob(cr, {{-0.34, 0.26}, {0.34, 0.26}, {0.36, 0.66}, {0, 0.7}, {-0.36, 0.66}});
    Solid(cr, {-0.36, 0}, {0.4, 0}, cuff, px);
    assetgen::SetColour(cr, g.line);
    cairo_set_line_width(cr, px);
    cairo_move_to(cr, -0.33, 0.42);
    cairo_curve_to(cr, -0.1, 0.46, 0.1, 0.46, 0.33, 0.42);
    cairo_stroke(cr);
    // Curled fingers beyond the knuckles, each its own rounded segment.
    for (int i = 0; i < 4; ++i) {
        double x = -0.32 + i * 0.215;
        double top = -0.5 + std::abs(i - 1.3) * 0.035;
        Capsule(cr, {x, -0.2}, {x - sd * 0.02, top}, 0.115, 0.105);
        Solid(cr, {x - 0.11, top}, {x + 0.12, -0.2}, g, px);
    }
    // The back of the hand.
    Blob(cr, {{-0.43, -0.2},
              {-0.1, -0.3},
              {0.2, -0.29},
              {0.44, -0.2},
              {0.45, 0.06},
              {0.33, 0.32},
              {0, 0.36},
              {-0.33, 0.32},
              {-0.45, 0.05}});
    Solid(cr, {-0.4, -0.35}, {0.45, 0.35}, g, px);
    // Knuckle highlights and the stitched seams of the glove's back.
    for (int i = 0; i < 4; ++i) {
        double x = -0.32 + i * 0.215;
        Ellipse(cr, x - 0.02, -0.22, 0.07, 0.035);
        assetgen::SetColour(cr, assetgen::Mix(g.light, {255, 255, 255}, 0.15));
        cairo_fill(cr);
    }
    assetgen::SetColour(cr, assetgen::Mix(g.dark, g.mid, 0.4));
    cairo_set_line_width(cr, 0.8 * px);
    for (int i = 0; i < 3; ++i) {
        double x = -0.2 + i * 0.2;
        cairo_move_to(cr, x, -0.12);
        cairo_line_to(cr, x * 0.7, 0.2);
    }
    cairo_stroke(cr);
    // The thumb along the side.
    Capsule(cr, {sd * 0.34, 0.16}, {sd * 0.5, -0.4}, 0.15, 0.115);
    Solid(cr, {sd * 0.2, -0.4}, {sd * 0.66, 0.1}, g, px);
    cairo_restore(cr);
}

void GripHand(cairo_t* cr, P c, double bar, int side, double angle, const Tones& g,
              HandShows shows) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, side < 0 ? -bar : bar, bar);
    const double px = 1.0 / bar;
    // Mirrored for a left hand, the light must still come from the upper
    // left: the lit and shaded ends of each shading flip with it.
    const double m = side < 0 ? -1 : 1;
    const Colour glint = assetgen::Mix(g.light, {255, 255, 255}, 0.2);
    // The hand's shadow on the bar beside it, where it presses round it.
    Blob(cr, {{-0.7, -0.3}, {-0.2, -0.4}, {-0.1, 1.0}, {-0.6, 0.95}});
    cairo_set_source_rgba(cr, 0.05, 0.04, 0.02, 0.4);
    cairo_fill(cr);
    const bool fingers = shows != HandShows::BackOnly;
    // Fingertips curled round the far edge of the bar, the little finger
    // lowest and smallest.
    for (int i = 0; i < 4 && fingers; ++i) {
        double y = -0.12 + i * 0.27, r = 0.16 - i * 0.015;
        Capsule(cr, {-0.2, y}, {-0.6 + i * 0.03, y + 0.06}, r, r * 0.9);
        Solid(cr, {-0.4, y - r}, {-0.4, y + r * 1.4}, g, px);
    }
    // The back of the hand on the near side, down to the wrist.
    Blob(cr, {{-0.22, -0.38},
              {0.3, -0.56},
              {0.8, -0.36},
              {1.0, 0.2},
              {0.92, 0.72},
              {0.5, 0.98},
              {0.05, 0.86},
              {-0.26, 0.4}});
    Solid(cr, {m * (-0.2), -0.5}, {m * (1.0), 0.8}, g, px);
    // The fingers' first joints, each its own rounded band from its
    // knuckle across the front of the bar towards the tips, so the hand
    // closes round the bar finger by finger rather than as one mitten.
    for (int i = 3; i >= 0 && fingers; --i) {
        double y = -0.1 + i * 0.26, r = 0.135 - i * 0.012;
        Capsule(cr, {0.08, y - 0.03}, {-0.36, y + 0.03}, r * 1.05, r);
        Solid(cr, {-0.1, y - r}, {-0.1, y + r * 1.3}, g, px);
    }
    // Knuckles where the fingers leave the hand, and the glove's seams.
    for (int i = 0; i < 4; ++i) {
        Ellipse(cr, 0.02, -0.14 + i * 0.26, 0.08, 0.06);
        assetgen::SetColour(cr, glint);
        cairo_fill(cr);
    }
    assetgen::SetColour(cr, assetgen::Mix(g.dark, g.mid, 0.4));
    cairo_set_line_width(cr, 0.9 * px);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 0.2, 0.02 + i * 0.26);
        cairo_line_to(cr, 0.62, 0.2 + i * 0.2);
    }
    cairo_stroke(cr);
    // The cuff at the wrist.
    Blob(cr, {{0.3, 0.8}, {0.9, 0.55}, {1.1, 0.95}, {0.55, 1.22}});
    Solid(cr, {m * (0.3), 0.6}, {m * (1.1), 1.2},
          {Shade(g.dark, 0.8), Shade(g.mid, 0.8), g.mid, g.line}, px);
    // The thumb wrapped over the top of the bar and across to its far side,
    // closing the ring of thumb and fingers round it.
    if (shows != HandShows::Whole) {
        cairo_restore(cr);
        return;
    }
    Capsule(cr, {0.44, -0.36}, {-0.5, -0.6}, 0.19, 0.15);
    Solid(cr, {m * (0.2), -0.8}, {m * (0.2), -0.24}, g, px);
    Ellipse(cr, -0.42, -0.65, 0.08, 0.05);
    assetgen::SetColour(cr, glint);
    cairo_fill(cr);
    cairo_restore(cr);
}

void CuppingHand(cairo_t* cr, P c, double w, const Tones& g) {
    auto at = [&](double x, double y) { return P{c.x + x * w, c.y + y * w}; };
    const double px = 1.0;
    const Colour glint = assetgen::Mix(g.light, {255, 255, 255}, 0.15);
    // The heel of the hand and the palm under the part, showing below it
    // where the wrist comes in.
    Blob(cr, {at(-0.6, 0.16), at(-0.1, 0.26), at(0.44, 0.2), at(0.56, 0.46), at(0.14, 0.76),
              at(-0.44, 0.72), at(-0.68, 0.46)});
    Solid(cr, at(-0.6, 0.2), at(0.5, 0.7), g, px);
    // The fingers curl up round the part's right side and lie over its top,
    // each its own rounded segment, the little finger last and smallest;
    // drawn from the rear so the front fingers overlap.
    // The fingers' shadow where they press on the part, so they sit on it.
    for (int i = 3; i >= 0; --i) {
        double y = -0.3 + i * 0.21, r = (0.135 - i * 0.01) * w;
        P base = at(0.62, y + 0.05), tip = at(0.3 + i * 0.03, y + 0.01);
        Capsule(cr, {base.x, base.y + r * 0.6}, {tip.x - r * 0.5, tip.y + r * 0.7}, r * 1.1, r);
        cairo_set_source_rgba(cr, 0.1, 0.05, 0.02, 0.45);
        cairo_fill(cr);
    }
    for (int i = 3; i >= 0; --i) {
        double y = -0.3 + i * 0.21, r = (0.135 - i * 0.01) * w;
        P base = at(0.62, y + 0.05), tip = at(0.3 + i * 0.03, y + 0.01);
        Capsule(cr, base, tip, r * 1.08, r);
        Solid(cr, {tip.x, tip.y - r}, {base.x, base.y + r}, g, px);
        Ellipse(cr, tip.x + r * 0.5, tip.y - r * 0.35, r * 0.45, r * 0.25);
        assetgen::SetColour(cr, glint);
        cairo_fill(cr);
        // The middle joint's crease where the finger bends over the edge.
        P k = at(0.5, y + 0.03);
        cairo_move_to(cr, k.x, k.y - r * 0.8);
        cairo_line_to(cr, k.x + r * 0.2, k.y + r * 0.8);
        assetgen::SetColour(cr, g.dark);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // The thumb lies forward along the part's left side.
    Capsule(cr, at(-0.5, 0.38), at(-0.4, -0.46), 0.16 * w, 0.12 * w);
    Solid(cr, at(-0.66, -0.3), at(-0.3, -0.2), g, px);
    Ellipse(cr, c.x - 0.44 * w, c.y - 0.36 * w, 0.05 * w, 0.08 * w);
    assetgen::SetColour(cr, glint);
    cairo_fill(cr);
}

void Sleeve(cairo_t* cr, P from, P to, double r0, double r1, const Tones& t) {
    const double len = std::hypot(to.x - from.x, to.y - from.y);
    const P along{(to.x - from.x) / len, (to.y - from.y) / len};
    const P across{-along.y, along.x};
    // Light from the upper left: the side of the arm (+1 or -1 across it)
    // that faces it.
    const double lit = across.x + across.y < 0 ? 1 : -1;
    // The forearm swells below the elbow and the loose cloth bulges out on
    // the shadowed side where it bunches into folds.
    const double folds[] = {0.2, 0.42, 0.68};
    auto radius = [&](double f, double s) {
        double r = r0 + (r1 - r0) * f;
        r *= 1 + 0.1 * std::sin(std::clamp(f, 0.0, 1.0) * M_PI);
        if (s * lit < 0)
            for (double k : folds)
                r += 0.09 * r0 * std::exp(-std::pow((f - k) * len / 4.0, 2));
        return r;
    };
    auto at = [&](double f, double s) { // f along the arm, s across (-1..1)
        double r = radius(f, s);
        return P{from.x + (to.x - from.x) * f + across.x * r * s,
                 from.y + (to.y - from.y) * f + across.y * r * s};
    };
    cairo_new_path(cr);
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        P p = at(double(i) / steps, 1);
        cairo_line_to(cr, p.x, p.y);
    }
    for (int i = steps; i >= 0; --i) {
        P p = at(double(i) / steps, -1);
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
    // Round cloth: a lit band near the lit edge, the body, the core shadow
    // and a little light thrown back at the far edge, laid on in patches
    // that follow the arm's taper so the tones run along it.
    auto tone = [&](double u) { // u 0 at the lit edge, 1 at the shadowed one
        struct Stop {
            double at;
            Colour c;
        };
        const Stop stops[] = {
            {0, t.mid},    {0.12, t.light}, {0.3, assetgen::Mix(t.mid, t.light, 0.4)},
            {0.52, t.mid}, {0.8, t.dark},   {1, assetgen::Mix(t.dark, t.mid, 0.45)}};
        for (int i = 1; i < 6; ++i)
            if (u <= stops[i].at)
                return assetgen::Mix(stops[i - 1].c, stops[i].c,
                                     (u - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
        return stops[5].c;
    };
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* mesh = cairo_pattern_create_mesh();
    const int bands = 10, segments = 12;
    for (int j = 0; j < segments; ++j)
        for (int i = 0; i < bands; ++i) {
            double f0 = double(j) / segments - 0.01, f1 = double(j + 1) / segments + 0.01;
            double u0 = double(i) / bands, u1 = double(i + 1) / bands;
            auto s = [&](double u) { return lit * (1.04 - 2.08 * u); };
            P c0 = at(f0, s(u0)), c1 = at(f1, s(u0)), c2 = at(f1, s(u1)), c3 = at(f0, s(u1));
            Colour k0 = tone(u0), k1 = tone(u1);
            cairo_mesh_pattern_begin_patch(mesh);
            cairo_mesh_pattern_move_to(mesh, c0.x, c0.y);
            cairo_mesh_pattern_line_to(mesh, c1.x, c1.y);
            cairo_mesh_pattern_line_to(mesh, c2.x, c2.y);
            cairo_mesh_pattern_line_to(mesh, c3.x, c3.y);
            auto corner = [mesh](int n, Colour c) {
                cairo_mesh_pattern_set_corner_color_rgb(mesh, n, c.r / 255.0, c.g / 255.0,
                                                        c.b / 255.0);
            };
            corner(0, k0);
            corner(1, k0);
            corner(2, k1);
            corner(3, k1);
            cairo_mesh_pattern_end_patch(mesh);
        }
    cairo_set_source(cr, mesh);
    cairo_paint(cr);
    cairo_pattern_destroy(mesh);
    cairo_restore(cr);
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_new_path(cr);
    // The folds: each a shadowed crease curving in from the dark side, its
    // ridge catching the light on the wrist side of it, the longest where
    // the cloth bunches most.
    cairo_save(cr);
    cairo_append_path(cr, outline);
    cairo_clip(cr);
    // Each fold: where it starts on the dark side, how far across it
    // reaches (1 = the lit edge) and how far it runs along the arm on the way.
    struct Fold {
        double f, reach, slant;
    };
    const Fold creases[] = {{folds[0], 0.2, 0.03}, {folds[1], 0.55, 0.16}, {folds[2], 0.1, 0.07}};
    const double w = std::max(1.2, r0 * 0.2);
    // A fold as a tapering wedge along a curve: wide where it leaves the
    // shadowed edge, thinning to nothing.
    auto wedge = [&](P q0, P q1, P q2, double width, P shift) {
        std::vector<P> left, right;
        for (int i = 0; i <= 12; ++i) {
            double u = i / 12.0, v = 1 - u;
            P q{v * v * q0.x + 2 * u * v * q1.x + u * u * q2.x + shift.x,
                v * v * q0.y + 2 * u * v * q1.y + u * u * q2.y + shift.y};
            P d{2 * v * (q1.x - q0.x) + 2 * u * (q2.x - q1.x),
                2 * v * (q1.y - q0.y) + 2 * u * (q2.y - q1.y)};
            double dl = std::max(1e-6, std::hypot(d.x, d.y));
            double h = width * std::pow(v, 0.8) / 2;
            left.push_back({q.x - d.y / dl * h, q.y + d.x / dl * h});
            right.push_back({q.x + d.y / dl * h, q.y - d.x / dl * h});
        }
        cairo_new_path(cr);
        for (P q : left)
            cairo_line_to(cr, q.x, q.y);
        for (auto it = right.rbegin(); it != right.rend(); ++it)
            cairo_line_to(cr, it->x, it->y);
        cairo_close_path(cr);
        cairo_fill(cr);
    };
    for (const Fold& k : creases) {
        P s0 = at(k.f, -lit * 1.1), s1 = at(k.f + k.slant * 0.3 - 3.0 / len, -lit * 0.1),
          s2 = at(k.f + k.slant, lit * k.reach);
        // The ridge of cloth on the wrist side of the crease, in the light.
        // Soft tones, so the folds model the cloth rather than stripe it.
        assetgen::SetColour(cr, assetgen::Mix(t.mid, t.light, 0.3), 0.8);
        wedge(s0, s1, s2, w * 1.5, {-along.x * w * 1.1, -along.y * w * 1.1});
        assetgen::SetColour(cr, assetgen::Mix(t.dark, t.mid, 0.25));
        wedge(s0, s1, s2, w * 1.2, {0, 0});
    }
    cairo_restore(cr);
    cairo_append_path(cr, outline);
    cairo_path_destroy(outline);
    assetgen::SetColour(cr, t.line);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The knitted cuff at the wrist: a darker ribbed band, a little
    // narrower than the sleeve, with a shadow line where it meets it.
    const double cuff = std::min(0.2, 7.0 / len);
    auto cuffAt = [&](double f, double s) {
        P q = at(f, s);
        P c = at(f, 0);
        return P{c.x + (q.x - c.x) * 0.9, c.y + (q.y - c.y) * 0.9};
    };
    Poly(cr, {cuffAt(-0.01, -1), cuffAt(cuff, -1), cuffAt(cuff, 1), cuffAt(-0.01, 1)});
    const Tones knit{t.line, Shade(t.dark, 0.9), Shade(t.mid, 0.85), t.line};
    Solid(cr, cuffAt(cuff / 2, lit), cuffAt(cuff / 2, -lit), knit, 0.8);
    assetgen::SetColour(cr, Shade(t.dark, 0.55));
    cairo_set_line_width(cr, 0.7);
    for (double s = -0.7; s <= 0.71; s += 0.35) {
        P q0 = cuffAt(0.01, s), q1 = cuffAt(cuff * 0.92, s);
        cairo_move_to(cr, q0.x, q0.y);
        cairo_line_to(cr, q1.x, q1.y);
    }
    cairo_stroke(cr);
}

namespace {

// The path of a ring between radii r0 and r1 (even-odd filled).
void RingPath(cairo_t* cr, double cx, double cy, double r0, double r1) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r1, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r0, 2 * M_PI, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

// A crescent of light (or shadow) along the circle of radius r: strongest on
// the side towards `towards` (a unit direction), fading out half way round.
void Crescent(cairo_t* cr, double cx, double cy, double r, double width, P towards, Colour c,
              double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(
        cx + towards.x * r, cy + towards.y * r, cx - towards.x * r * 0.1, cy - towards.y * r * 0.1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r / 255.0, c.g / 255.0, c.b / 255.0, 0);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
}

void RadialRing(cairo_t* cr, double cx, double cy, double r0, double r1,
                std::initializer_list<std::pair<double, Colour>> stops) {
    RingPath(cr, cx, cy, r0, r1);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    for (const auto& [t, c] : stops)
        cairo_pattern_add_color_stop_rgb(p, t, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

} // namespace

void Eyepiece(cairo_t* cr, double cx, double cy, double outer, double rx, double ry,
              double outerY) {
    const double lens = std::max(rx, ry);
    const P upperLeft{-0.7071, -0.7071}, lowerRight{0.7071, 0.7071};
    cairo_save(cr);
    if (outerY > 0) {
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1, outerY / outer);
        cairo_translate(cr, -cx, -cy);
    }
    // The rubber eyecup: a thick rolled rim, its ridge catching the light on
    // the upper left, in shadow on the lower right.
    const double cupIn = lens + std::max(1.5, (outer - lens) * 0.3);
    const double cupW = outer - cupIn;
    RadialRing(cr, cx, cy, cupIn, outer,
               {{0, {8, 8, 10}}, {0.3, {34, 34, 38}}, {0.6, {56, 56, 62}}, {1, {18, 18, 20}}});
    Crescent(cr, cx, cy, cupIn + cupW * 0.58, cupW * 0.34, upperLeft, {150, 152, 160}, 0.9);
    Crescent(cr, cx, cy, cupIn + cupW * 0.5, cupW * 0.7, lowerRight, {0, 0, 0}, 0.7);
    Crescent(cr, cx, cy, outer - 0.6, 1.0, upperLeft, {196, 198, 206}, 0.8);
    Ellipse(cr, cx, cy, outer, outer);
    assetgen::SetColour(cr, {4, 4, 6});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The dark inside of the tube between the cup and the glass, with the
    // steel lip of the lens housing lit on its far (lower right) side.
    RadialRing(cr, cx, cy, lens - 0.5, cupIn + 0.3, {{0, {4, 5, 8}}, {1, {14, 15, 20}}});
    Crescent(cr, cx, cy, lens + 0.4, 1.2, lowerRight, {120, 130, 150}, 0.8);
    cairo_restore(cr);
    // The glass: dark at its edge where the tube shades it, a glint of the
    // sky on its upper left. Only the middle is left clear for the view.
    const double band = std::max(1.6, lens * 0.07);
    Ellipse(cr, cx, cy, rx, ry);
    cairo_pattern_t* glass = cairo_pattern_create_radial(cx, cy, lens - band, cx, cy, lens);
    cairo_pattern_add_color_stop_rgb(glass, 0, 0.12, 0.14, 0.16);
    cairo_pattern_add_color_stop_rgb(glass, 1, 0.03, 0.04, 0.05);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    Crescent(cr, cx, cy, lens - band * 0.6, band * 0.4, upperLeft, {110, 126, 142}, 0.6);
    // The lens in the marker colour, hard-edged: every marked pixel must lie
    // inside the frame's lens window, or it would show as paint.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    Ellipse(cr, cx, cy, rx - band, ry - band);
    cairo_set_source_rgb(cr, 0, 1, 1);
    cairo_fill(cr);
    // Reticle: heavy posts from the rim, a fine cross in the middle.
    assetgen::SetColour(cr, {20, 20, 20});
    double post = std::max(2.0, lens * 0.07), fine = 1.0, gap = lens * 0.35;
    cairo_rectangle(cr, cx - rx, cy - post / 2, rx - gap, post);
    cairo_rectangle(cr, cx + gap, cy - post / 2, rx - gap, post);
    cairo_rectangle(cr, cx - post / 2, cy + gap, post, ry - gap);
    cairo_rectangle(cr, cx - post / 2, cy - ry, post, ry - gap);
    cairo_rectangle(cr, cx - gap, cy - fine / 2, 2 * gap, fine);
    cairo_rectangle(cr, cx - fine / 2, cy - gap, fine, 2 * gap);
    cairo_fill(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
}

void Smoke(cairo_t* cr, double cx, double cy, double spreadX, double spreadY, double size,
           int count, unsigned seed) {
    struct Puff {
        double x, y, r;
    };
    std::vector<Puff> puffs;
    unsigned s = seed * 2654435761u + 12345u;
    auto next = [&s] {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1 << 24);
    };
    for (int i = 0; i < count; ++i) {
        double a = next() * 2 * M_PI, d = std::sqrt(next());
        puffs.push_back({cx + std::cos(a) * d * spreadX, cy + std::sin(a) * d * spreadY,
                         size * (0.55 + 0.6 * next())});
    }
    const Colour shadow{138, 138, 134}, body{192, 192, 186}, light{236, 236, 230};
    for (const Puff& p : puffs) {
        Ellipse(cr, p.x + p.r * 0.15, p.y + p.r * 0.15, p.r, p.r * 0.9);
        assetgen::SetColour(cr, shadow);
        cairo_fill(cr);
    }
    for (const Puff& p : puffs) {
        Ellipse(cr, p.x - p.r * 0.1, p.y - p.r * 0.12, p.r * 0.82, p.r * 0.74);
        assetgen::SetColour(cr, body);
        cairo_fill(cr);
    }
    for (const Puff& p : puffs) {
        Ellipse(cr, p.x - p.r * 0.32, p.y - p.r * 0.34, p.r * 0.42, p.r * 0.36);
        assetgen::SetColour(cr, light);
        cairo_fill(cr);
    }
}

void Flash(cairo_t* cr, double cx, double cy, double r, double squash, double turn) {
    const Colour c[4] = {{200, 50, 10}, {250, 140, 30}, {255, 210, 90}, {255, 252, 226}};
    for (int i = 0; i < 4; ++i) {
        double rr = r * (1 - i * 0.24);
        cairo_new_path(cr);
        for (int k = 0; k < 16; ++k) {
            double a = k * M_PI / 8 + turn + i * 0.2;
            double len = (k % 2 ? 0.42 : (k % 4 ? 0.8 : 1.0)) * rr;
            cairo_line_to(cr, cx + std::cos(a) * len, cy + std::sin(a) * len * squash);
        }
        cairo_close_path(cr);
        assetgen::SetColour(cr, c[i]);
        cairo_fill(cr);
    }
}

void Stipple(assetgen::RgbaImage& image, double density) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            assetgen::Rgba& p = image.at(x, y);
            double a = p.a / 255.0 * density;
            // The half step puts thresholds between 0.031 and 0.969, so zero alpha is always
            // cleared. An opaque pixel at density 0.5 passes for table values 0 to 7, which keeps
            // 8 pixels of 16.
            double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
            p.a = a > threshold ? 255 : 0;
        }
}

assetgen::RgbaImage SmokeCloud(int w, int h, const Puff* puffs, int count, Colour dark,
                               Colour light, double density, unsigned seed) {
    assetgen::RgbaImage out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double field = 0, lit = 0;
            for (int i = 0; i < count; ++i) {
                double dx = (x - puffs[i].x) / puffs[i].r, dy = (y - puffs[i].y) / puffs[i].r;
                double d2 = dx * dx + dy * dy;
                if (d2 < 1) {
                    double f = (1 - d2) * (1 - d2);
                    field += f;
                    lit += f * std::clamp(0.5 - dx * 0.35 - dy * 0.5, 0.0, 1.0);
                }
            }
            double n =
                Noise2(x * 0.12, y * 0.12, seed) * 0.6 + Noise2(x * 0.3, y * 0.3, seed + 7) * 0.4;
            // Noise eats into the puffs' rims. Where no puff reaches, noise above about 0.89 still
            // gives a small alpha, so the division by `field` below needs its guard.
            double a = std::clamp(field * 1.6 - 0.35 + (n - 0.5) * 0.9, 0.0, 1.0);
            if (a <= 0)
                continue;
            double t = std::clamp(field > 0 ? lit / field : 0, 0.0, 1.0) * 0.8 + n * 0.2;
            Colour c = assetgen::Mix(dark, light, t);
            out.at(x, y) = {c.r, c.g, c.b, std::uint8_t(a * 255)};
        }
    Stipple(out, density);
    return out;
}

assetgen::RgbaImage Fireball(int w, int h, double radius, double heat, unsigned seed) {
    assetgen::RgbaImage out(w, h);
    double cx = w / 2.0, cy = h / 2.0;
    const Colour smoke{60, 52, 48}, red{200, 50, 10}, orange{255, 150, 30}, white{255, 246, 200};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double dx = x - cx, dy = y - cy;
            double ang = std::atan2(dy, dx);
            // The factor lies between 0.78 and 1.12, so the ragged edge can reach slightly beyond
            // `radius`.
            double wobble = 0.78 + 0.22 * Noise2(ang * 3 + 10, radius * 0.05, seed) +
                            0.12 * Noise2(x * 0.15, y * 0.15, seed + 3);
            double d = std::sqrt(dx * dx + dy * dy) / (radius * wobble);
            if (d >= 1)
                continue;
            // Heat fades linearly from centre to edge, with noise of up to 0.175 either way. It
            // can fall below zero near the edge, hence the clamp in the smoke branch.
            double core = (1 - d) * heat + (Noise2(x * 0.2, y * 0.2, seed + 9) - 0.5) * 0.35;
            Colour c = core > 0.75   ? white
                       : core > 0.5  ? assetgen::Mix(orange, white, (core - 0.5) / 0.25)
                       : core > 0.25 ? assetgen::Mix(red, orange, (core - 0.25) / 0.25)
                                     : assetgen::Mix(smoke, red, std::max(0.0, core) / 0.25);
            out.at(x, y) = {c.r, c.g, c.b, 255};
        }
    return out;
}

} // namespace art::weapons
