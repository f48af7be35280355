// A clump of streamside willows: many slender wands fanning up from one
// root crown like a vase, clothed to the ground in narrow leaves, silvery
// where the light catches them, the red-brown stems showing between.
#include "tools/assetgen/art/scenery/padded_canvas.h"
#include "tools/assetgen/art/scenery/pixel_sprite.h"
#include "tools/assetgen/art/scenery/scenery_art.h"
#include "tools/assetgen/core/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

using assetgen::Colour;
using assetgen::Mix;
using assetgen::SetColour;

namespace {

struct Wand {
    double x0, y0; // root
    double x1, y1; // tip
    double bend;   // sideways sag of the middle
    double depth;  // 0 at the back of the clump, 1 in front
};

double Bezier(double a, double b, double c, double t) {
    return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c;
}

} // namespace

assetgen::RgbaImage DrawWillows(const AreaStyle& s) {
    const int w = 220, h = 170;
    PaddedCanvas c(w, h);
    cairo_t* cr = c.cr();
    Dice dice(s.seed + 306);
    const bool winter = s.snow > 0;
    Colour stemDark{70, 30, 18}, stem{140, 62, 34}, stemLight{196, 110, 60};
    if (winter) { // bare wands dull to a grey red-brown in the cold
        stemDark = {56, 32, 26};
        stem = {104, 58, 42};
        stemLight = {140, 92, 70};
    }
    Colour dark = s.leafDark, mid = s.leaf, light = s.leafLight;
    if (winter) { // bare red wands with a few dry leaves left
        dark = {96, 72, 44};
        mid = {150, 120, 76};
        light = {200, 176, 128};
    }
    // The wands grow in a few tufts of their own heights, so the clump's
    // outline is ragged rather than a fan; the outer ones lean out and arch.
    std::vector<Wand> wands;
    const int count = 34;
    const double tuft[4] = {dice.range(0.62, 0.8), dice.range(0.9, 1.0), dice.range(0.8, 0.95),
                            dice.range(0.58, 0.75)};
    for (int i = 0; i < count; ++i) {
        double t = (i + dice.next()) / count * 2 - 1; // -1 left .. 1 right
        double lean = t * 0.95 + dice.range(-0.25, 0.25);
        double len = 160 * tuft[std::min(3, int((t + 1) * 2))] * dice.range(0.72, 1.0);
        double x0 = w / 2.0 + t * (winter ? 30 : 20) + dice.range(-6, 6), y0 = h + 1.0;
        double arch = std::abs(t) * len * 0.16; // the tip sags back down
        wands.push_back({x0, y0, x0 + std::sin(lean) * len, y0 - std::cos(lean) * len + arch,
                         t * dice.range(10, 26) + dice.range(-8, 8), dice.next()});
    }
    // The shaded heart of the clump, so it is not see-through between the
    // wands: short dark leaves along the lower part of every wand.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (!winter)
        for (const Wand& wd : wands) {
            double mx = (wd.x0 + wd.x1) / 2 + wd.bend, my = (wd.y0 + wd.y1) / 2;
            for (int k = 0; k < 22; ++k) {
                double u = dice.range(0.12, 0.8);
                double x = Bezier(wd.x0, mx, wd.x1, u) + dice.range(-6, 6);
                double y = Bezier(wd.y0, my, wd.y1, u) + dice.range(-4, 4);
                double a = -M_PI / 2 + (x - w / 2.0) / 90 + dice.range(-0.7, 0.7);
                double len = dice.range(4, 7);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len);
                // Deepest in shade low down, where the wands crowd.
                double low = std::clamp((y - (h - 60.0)) / 60.0, 0.0, 1.0);
                SetColour(cr, Mix(Mix(dark, {0, 0, 0}, 0.2 + 0.3 * low), mid,
                                  dice.range(0, 0.5) * (1 - low)));
                cairo_set_line_width(cr, 2.2);
                cairo_stroke(cr);
            }
        }
    std::sort(wands.begin(), wands.end(),
              [](const Wand& a, const Wand& b) { return a.depth < b.depth; });
    for (const Wand& wd : wands) {
        double mx = (wd.x0 + wd.x1) / 2 + wd.bend, my = (wd.y0 + wd.y1) / 2;
        // The stem.
        cairo_move_to(cr, wd.x0, wd.y0);
        cairo_curve_to(cr, mx, my, mx, my, wd.x1, wd.y1);
        SetColour(cr, Mix(stemDark, wd.depth > 0.5 ? stemLight : stem, wd.depth));
        cairo_set_line_width(cr, 1.2 + wd.depth * 1.2);
        cairo_stroke(cr);
        // Bare in winter, the wands show their side twigs.
        if (winter)
            for (int k = 0; k < 5; ++k) {
                double u = dice.range(0.25, 0.9);
                double x = Bezier(wd.x0, mx, wd.x1, u), y = Bezier(wd.y0, my, wd.y1, u);
                double along = std::atan2(Bezier(wd.y0, my, wd.y1, u + 0.01) - y,
                                          Bezier(wd.x0, mx, wd.x1, u + 0.01) - x);
                double a = along + (k % 2 ? 0.55 : -0.55), len = dice.range(10, 22);
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + std::cos(a) * len * 0.5, y + std::sin(a) * len * 0.5,
                               x + std::cos(a + 0.2) * len * 0.8, y + std::sin(a + 0.2) * len * 0.8,
                               x + std::cos(a + 0.3) * len, y + std::sin(a + 0.3) * len);
                SetColour(cr, Mix(stemDark, stem, wd.depth));
                cairo_set_line_width(cr, 1.0);
                cairo_stroke(cr);
            }
        // Snow lies along the tops of the wands in short ridges, lit on top,
        // blue-grey beneath, and not on every wand.
        if (winter)
            for (int k = 0; k < 5; ++k) {
                if (dice.next() < 0.3)
                    continue;
                double u0 = k == 0 ? 0.9 : dice.range(0.3, 0.85);
                double u1 = std::min(1.0, u0 + dice.range(0.05, 0.12));
                // Snow only stays on the wands that lean well over; the
                // upright ones shed it.
                double dx = Bezier(wd.x0, mx, wd.x1, u1) - Bezier(wd.x0, mx, wd.x1, u0);
                double dy = Bezier(wd.y0, my, wd.y1, u1) - Bezier(wd.y0, my, wd.y1, u0);
                if (std::abs(dy) > std::abs(dx) * 1.2)
                    continue;
                for (int pass = 0; pass < 2; ++pass) {
                    for (int j = 0; j <= 6; ++j) {
                        double u = u0 + (u1 - u0) * j / 6.0;
                        double x = Bezier(wd.x0, mx, wd.x1, u), y = Bezier(wd.y0, my, wd.y1, u);
                        y -= pass == 0 ? 0.4 : 1.2;
                        if (j == 0)
                            cairo_move_to(cr, x, y);
                        else
                            cairo_line_to(cr, x, y);
                    }
                    SetColour(cr, pass == 0 ? Colour{176, 190, 214} : Colour{246, 248, 252});
                    cairo_set_line_width(cr, pass == 0 ? 2.0 : 1.4);
                    cairo_stroke(cr);
                }
            }
        // Narrow leaves along it, pointing up and out, thicker towards the
        // top; fewer in winter.
        int leaves = winter ? 1 : 46;
        for (int k = 0; k < leaves; ++k) {
            double u = winter ? dice.range(0.5, 1.0) : std::pow(dice.next(), 0.7) * 0.92 + 0.08;
            double x = Bezier(wd.x0, mx, wd.x1, u), y = Bezier(wd.y0, my, wd.y1, u);
            double dx = Bezier(wd.x0, mx, wd.x1, u + 0.01) - x;
            double dy = Bezier(wd.y0, my, wd.y1, u + 0.01) - y;
            double along = std::atan2(dy, dx);
            double side = k % 2 ? 1 : -1;
            double a = along + side * dice.range(0.15, 1.1) + dice.range(-0.3, 0.3);
            double len = dice.range(5, 9) * (winter ? 0.7 : 1);
            // Light from the upper left: the outer left and top leaves catch
            // it, the ones low in the clump's heart lie in its shade.
            // The wands at the back of the clump lie in the front ones'
            // shade, so the clump shows dark masses between its lit sprays.
            double lit = std::clamp(0.12 + (w / 2.0 - x) / w * 0.6 + (h - y) / h * 0.45 +
                                        wd.depth * 0.55 + side * 0.06 + dice.range(-0.15, 0.15),
                                    0.0, 1.0);
            Colour col = lit < 0.5 ? Mix(dark, mid, lit * 2) : Mix(mid, light, (lit - 0.5) * 2);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len);
            SetColour(cr, col);
            cairo_set_line_width(cr, dice.range(1.4, 2.2));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
    assetgen::RgbaImage img = c.image();
    FinishEdges(img);
    return img;
}

} // namespace art
