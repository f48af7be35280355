#include "tools/assetgen/art/scenery/padded_canvas.h"
#include "tools/assetgen/art/scenery/pixel_sprite.h"
#include "tools/assetgen/art/scenery/scenery_art.h"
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

void Leaves(cairo_t* cr, double cx, double cy, double rx, double ry, int count, Colour dark,
            Colour mid, Colour light, Dice& dice, double size) {
    for (int i = 0; i < count; ++i) {
        double a = dice.range(0, 2 * M_PI), r = std::sqrt(dice.next());
        double x = cx + std::cos(a) * rx * r, y = cy + std::sin(a) * ry * r;
        double lit = std::clamp(0.55 - (x - cx) / rx * 0.3 - (y - cy) / ry * 0.4, 0.0, 1.0);
        Colour c = lit < 0.5 ? Mix(dark, mid, lit * 2) : Mix(mid, light, (lit - 0.5) * 2);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, dice.range(-1, 1));
        cairo_scale(cr, size, size * 0.55);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, c);
        cairo_fill(cr);
    }
}

} // namespace

assetgen::RgbaImage DrawShrub(const AreaStyle& s) {
    PaddedCanvas c(150, 96);
    cairo_t* cr = c.cr();
    Dice dice(s.seed + 303);
    // Stems, then leaves; sagebrush-grey in the foothills, snow-topped up high.
    SetColour(cr, s.barkDark);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 7; ++i) {
        cairo_move_to(cr, 75 + dice.range(-6, 6), 96);
        cairo_line_to(cr, 75 + dice.range(-45, 45), dice.range(52, 70));
    }
    cairo_stroke(cr);
    if (s.snow > 0) {
        // Bare in the winter: a tangle of dark red-brown stems forking up
        // from the root, snow caught along them.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        struct Stem {
            double x, y, angle, len, width;
            int depth;
        };
        std::vector<Stem> todo;
        for (int i = 0; i < 9; ++i)
            todo.push_back({75 + dice.range(-8, 8), 96, -M_PI / 2 + dice.range(-0.9, 0.9),
                            dice.range(34, 56), 2.2, 0});
        while (!todo.empty()) {
            Stem st = todo.back();
            todo.pop_back();
            // Each stem bends as it grows and thins to its tip.
            double x = st.x, y = st.y, a = st.angle;
            int steps = 6;
            double fx = x, fy = y;
            for (int k = 0; k < steps; ++k) {
                double nx = x + std::cos(a) * st.len / steps, ny = y + std::sin(a) * st.len / steps;
                cairo_new_path(cr);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, nx, ny);
                cairo_set_line_width(cr, std::max(0.9, st.width * (1 - 0.6 * k / steps)));
                SetColour(cr, st.depth == 0 ? Colour{84, 50, 36} : Colour{118, 70, 50});
                cairo_stroke(cr);
                if (k == steps * 3 / 5) {
                    fx = nx;
                    fy = ny;
                }
                x = nx;
                y = ny;
                a += dice.range(-0.18, 0.18);
            }
            if (st.depth < 2)
                for (int k = 0; k < 2; ++k)
                    todo.push_back({fx, fy, st.angle + (k ? 0.45 : -0.45) + dice.range(-0.2, 0.2),
                                    st.len * 0.55, std::max(1.0, st.width * 0.55), st.depth + 1});
        }
        assetgen::RgbaImage img = c.image();
        LaySnow(img, 0.25, s.seed + 303);
        return img;
    }
    Colour dark = s.area == 2 ? Colour{70, 80, 60} : s.needleDark;
    Colour mid = s.area == 2 ? Colour{130, 140, 110} : s.leaf;
    Colour light = s.area == 2 ? Colour{186, 194, 164} : s.leafLight;
    if (s.area == 3) {
        mid = s.needle;
        light = s.needleLight;
    }
    // Several mounds of leaves, not one ball: the bush's outline is lumpy.
    for (int k = 0; k < 4; ++k) {
        double x = 75 + (k - 1.5) * 26 + dice.range(-6, 6), y = 60 - dice.range(0, 16);
        Leaves(cr, x, y, dice.range(26, 36), dice.range(20, 30), 110, dark, mid, light, dice,
               s.area == 2 ? 3.5 : 4.5);
    }
    assetgen::RgbaImage img = c.image();
    FinishEdges(img);
    return img;
}

} // namespace art
