/*
 * Paints wood, paper, bevels, buttons and tile parts with cairo, choosing colours by palette
 * entry. Button works in layers: a dark rim, a clipped face filled by WoodPanel, a sheen, an edge
 * line and last the label, so the order of the steps matters. ButtonImage runs it on a canvas of
 * its own. TileFrame and TileCaption are the bottom and top layers of a tile, with the icon drawn
 * between them. Grain and mottle vary by a seed passed in, which lets the frames of one button
 * match.
 */
#include "tools/assetgen/data/ui/style.h"

#include "tools/assetgen/core/palette.h"
#include "tools/assetgen/map/random.h"

#include <algorithm>
#include <cmath>

namespace assetgen::ui {

// The index must be a real palette entry; a negative one turns into a huge position in the cast.
Colour C(int index) {
    return MasterPalette()[std::size_t(index)];
}

// The clip cuts off strokes and knots that wander past the rectangle, and the outer save and
// restore keep that clip from reaching the caller's later drawing.
void WoodPanel(cairo_t* cr, double x, double y, double w, double h, Colour base,
               std::uint64_t seed) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColour(cr, base);
    cairo_paint(cr);
    Random rng(seed);
    // Grain: long wavy strokes, a little darker or lighter than the base.
    for (double gy = y; gy < y + h; gy += 2.0 + rng.uniform() * 2.5) {
        double shade = rng.uniform(0.78, 1.12);
        SetColour(cr, Shade(base, shade), 0.55);
        cairo_set_line_width(cr, 1.0 + rng.uniform());
        double phase = rng.uniform(0, 6.28), amp = rng.uniform(0.3, 1.6);
        cairo_move_to(cr, x, gy);
        for (double gx = x; gx <= x + w; gx += 6)
            cairo_line_to(cr, gx, gy + amp * std::sin(phase + gx / 23.0));
        cairo_stroke(cr);
    }
    // A few knots.
    int knots = int(w * h / 9000);
    // One knot per 9000 square pixels, rounded down: a 106 by 32 button face gets none, a 640 by
    // 300 panel gets 21.
    for (int k = 0; k < knots; ++k) {
        double kx = x + rng.uniform() * w, ky = y + rng.uniform() * h;
        SetColour(cr, Shade(base, 0.6), 0.7);
        // The scale applies only while the arc is built, giving an ellipse 4.2 by 1.68 in radius.
        // Cairo's restore leaves the path alone, so the fill below still finds it.
        cairo_save(cr);
        cairo_translate(cr, kx, ky);
        cairo_scale(cr, 3.5, 1.4);
        cairo_arc(cr, 0, 0, 1.2, 0, 2 * 3.14159265);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void Parchment(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColour(cr, C(27));
    cairo_paint(cr);
    // A fine, faint mottle: small soft patches, none large enough to read
    // as a shape.
    for (int py = 0; py < int(h); py += 2)
        for (int px = 0; px < int(w); px += 2) {
            // Noise is sampled at canvas positions, not from the sheet's corner, so moving the
            // sheet changes its mottle even with the same seed.
            double n = 0.6 * ValueNoise((x + px) / 9.0, (y + py) / 9.0, seed) +
                       0.4 * ValueNoise((x + px) / 3.0, (y + py) / 3.0, seed + 1);
            // Only noise above 0.6 leaves a mark, and its opacity grows from nothing: 0.8 gives
            // (0.8 - 0.6) * 1.2 = 0.24.
            if (n > 0.6) {
                SetColour(cr, Shade(C(27), 0.92), (n - 0.6) * 1.2);
                cairo_rectangle(cr, x + px, y + py, 2, 2);
                cairo_fill(cr);
            }
        }
    cairo_restore(cr);
}

void Bevel(cairo_t* cr, double x, double y, double w, double h, bool sunken, int depth) {
    Colour light = C(8), dark = C(26);
    if (sunken)
        std::swap(light, dark);
    for (int i = 0; i < depth; ++i) {
        // Rings fade inwards at 1.0, 0.65 and 0.3; a fourth would go below zero, so depth should
        // stay at 3 or less.
        double a = 1.0 - 0.35 * i;
        SetColour(cr, light, a);
        cairo_rectangle(cr, x + i, y + i, w - 2 * i, 1);
        cairo_rectangle(cr, x + i, y + i, 1, h - 2 * i);
        cairo_fill(cr);
        // Drawn after the light strips, so the dark ones take the shared top-right and bottom-left
        // corners.
        SetColour(cr, dark, a);
        cairo_rectangle(cr, x + i, y + h - 1 - i, w - 2 * i, 1);
        cairo_rectangle(cr, x + w - 1 - i, y + i, 1, h - 2 * i);
        cairo_fill(cr);
    }
}

void DialogFrame(cairo_t* cr, double x, double y, double w, double h) {
    SetEntry(cr, 24);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    SetEntry(cr, 8);
    // The highlight stops a pixel short, leaving the far corners to the dark shadow.
    cairo_rectangle(cr, x, y, w - 1, 1);
    cairo_rectangle(cr, x, y, 1, h - 1);
    cairo_fill(cr);
    SetEntry(cr, 26);
    cairo_rectangle(cr, x, y + h - 1, w, 1);
    cairo_rectangle(cr, x + w - 1, y, 1, h);
    cairo_fill(cr);
    SetEntry(cr, 25);
    cairo_rectangle(cr, x + 1, y + h - 2, w - 2, 1);
    cairo_rectangle(cr, x + w - 2, y + 1, 1, h - 2);
    cairo_fill(cr);
}

void Screws(cairo_t* cr, double x, double y, double w, double h) {
    const double inset = 6;
    double pts[4][2] = {{x + inset, y + inset},
                        {x + w - inset, y + inset},
                        {x + inset, y + h - inset},
                        {x + w - inset, y + h - inset}};
    for (auto& p : pts) {
        // The inner circle sits a pixel up and left of the screw's centre, so the head looks lit
        // from the top left.
        cairo_pattern_t* g = cairo_pattern_create_radial(p[0] - 1, p[1] - 1, 0.5, p[0], p[1], 3);
        Colour a = C(22), b = C(20);
        cairo_pattern_add_color_stop_rgb(g, 0, a.r / 255.0, a.g / 255.0, a.b / 255.0);
        cairo_pattern_add_color_stop_rgb(g, 1, b.r / 255.0, b.g / 255.0, b.b / 255.0);
        cairo_set_source(cr, g);
        cairo_arc(cr, p[0], p[1], 2.8, 0, 6.2832);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so ours must be dropped on each
        // pass.
        cairo_pattern_destroy(g);
        SetColour(cr, C(26));
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, p[0] - 2, p[1] + 0.5);
        cairo_line_to(cr, p[0] + 2, p[1] + 0.5);
        cairo_stroke(cr);
    }
}

void Button(cairo_t* cr, int w, int h, const std::string& label, Look look, double textSize) {
    // A wooden button on a dark rim; focused lights the rim and the letters,
    // pressed sinks the face by a pixel.
    Colour face = look == Look::Focused ? C(18) : C(17);
    if (look == Look::Disabled)
        face = C(25);
    SetColour(cr, C(26));
    RoundedRect(cr, 0, 0, w, h, 5);
    cairo_fill(cr);
    cairo_save(cr);
    RoundedRect(cr, 2, 2, w - 4, h - 4, 4);
    cairo_clip(cr);
    // The seed comes from the size alone, so all looks of a button share one grain: 110 by 36
    // gives 14446.
    WoodPanel(cr, 2, 2, w - 4, h - 4, face, std::uint64_t(w * 131 + h));
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 2, 0, h - 2);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, look == Look::Pressed ? 0.0 : 0.22);
    cairo_pattern_add_color_stop_rgba(sheen, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 0, 0, 0, look == Look::Pressed ? 0.0 : 0.25);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
    if (look == Look::Pressed) {
        SetColour(cr, C(26), 0.8);
        cairo_set_line_width(cr, 2);
        RoundedRect(cr, 3, 3, w - 6, h - 6, 4);
        cairo_stroke(cr);
    } else {
        SetColour(cr, look == Look::Focused ? C(22) : C(19), 0.9);
        cairo_set_line_width(cr, look == Look::Focused ? 2 : 1);
        RoundedRect(cr, 2.5, 2.5, w - 5, h - 5, 4);
        cairo_stroke(cr);
    }
    // A textSize of zero or less derives the size from the height: 31 gives 13.95, and from 40 up
    // it stays at 18.
    double size = textSize > 0 ? textSize : std::min(18.0, h * 0.45);
    SetFont(cr, Face::SerifBold, size);
    double shift = look == Look::Pressed ? 1 : 0;
    cairo_text_extents_t e;
    // Measures with the font set just above, so SetFont has to come first.
    cairo_text_extents(cr, label.c_str(), &e);
    // The text is centred by hand, hence Align::Left below. The 0.68 stands for the height of the
    // capitals as a share of the font size, which puts the baseline below the middle.
    double tx = (w - e.x_advance) / 2 + shift, ty = (h + size * 0.68) / 2 + shift;
    Colour ink = look == Look::Focused ? C(7) : look == Look::Disabled ? C(5) : C(27);
    DrawOutlined(cr, label, tx, ty, Align::Left, ink, C(31), 2.5);
}

RgbaImage ButtonImage(int w, int h, const std::string& label, Look look, double textSize) {
    Canvas canvas(w, h);
    Button(canvas.cr(), w, h, label, look, textSize);
    return canvas.image();
}

void TileFrame(cairo_t* cr, int w, int h, Look look) {
    SetColour(cr, C(26));
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    // Disabled shares the normal face here; TileImage dims it later with a veil over frame and
    // icon.
    Colour face = look == Look::Pressed ? C(22) : look == Look::Focused ? C(19) : C(27);
    FillVertical(cr, 2, 2, w - 4, h - 4, Shade(face, 1.08), Shade(face, 0.9));
    Bevel(cr, 1, 1, w - 2, h - 2, look == Look::Pressed, 2);
    if (look == Look::Pressed) {
        SetColour(cr, C(9));
        cairo_set_line_width(cr, 2);
        cairo_rectangle(cr, 3, 3, w - 6, h - 6);
        cairo_stroke(cr);
    }
}

void TileCaption(cairo_t* cr, int w, int h, const std::string& caption, Look look) {
    // One or two lines ('\n' between), bottom line just above the frame.
    std::string first = caption, second;
    // Only the first line break splits the caption.
    if (auto nl = caption.find('\n'); nl != std::string::npos) {
        first = caption.substr(0, nl);
        second = caption.substr(nl + 1);
    }
    SetFont(cr, Face::SansBold, 9, true);
    SetColour(cr, look == Look::Disabled ? C(25) : C(31));
    double shift = look == Look::Pressed ? 1 : 0;
    double baseline = h - 5 + shift;
    // A line wider than the tile's face is narrowed to keep clear of its rim.
    auto line = [&](const std::string& text, double y) {
        const double room = w - 8, width = TextWidth(cr, text);
        cairo_save(cr);
        cairo_translate(cr, w / 2.0 + shift, y);
        // The origin is already at the line's centre, so squeezing keeps it centred and leaves its
        // height alone. On a tile 52 wide the room is 44, so text 55 wide is scaled by 0.8.
        if (width > room)
            cairo_scale(cr, room / width, 1);
        DrawText(cr, text, 0, 0, Align::Centre);
        cairo_restore(cr);
    };
    // The lower line goes first, then the baseline moves up: on a tile 54 high the lines sit at 49
    // and 40, while a single line stays at 49.
    if (!second.empty()) {
        line(second, baseline);
        baseline -= 9;
    }
    line(first, baseline);
}

} // namespace assetgen::ui
