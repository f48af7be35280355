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

// A rock from a ring of jittered points, shaded by a diagonal gradient and
// cut by a few cracks; a snow cap on top when the area has snow.
void Rock(cairo_t* cr, double cx, double base, double rx, double ry, const AreaStyle& s, Dice& dice,
          double jag) {
    int n = 14;
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < n; ++i) {
        double a = M_PI + i * M_PI / (n - 1);  // upper half from left to right
        double r = 1 - dice.range(0, 2 * jag); // only inwards: the rock stays in its frame
        pts.push_back({cx + std::cos(a) * rx * r, base + std::sin(a) * ry * 2 * r});
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx * 1.02, base);
    for (auto [x, y] : pts)
        cairo_line_to(cr, x, std::min(base, y));
    cairo_line_to(cr, cx + rx * 1.02, base);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - rx, base - ry * 2, cx + rx * 0.6, base);
    auto stop = [p](double t, Colour c) {
        cairo_pattern_add_color_stop_rgb(p, t, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    };
    stop(0, s.rockLight);
    stop(0.45, s.rock);
    stop(1, s.rockDark);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, s.rockDark);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        double x = cx + dice.range(-rx * 0.6, rx * 0.6), y = base - dice.range(ry * 0.3, ry * 1.4);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + dice.range(-8, 8), y + dice.range(6, 16));
    }
    cairo_stroke(cr);
    if (s.snow > 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, pts[2].first, pts[2].second + 2);
        for (std::size_t i = 2; i + 2 < pts.size(); ++i)
            cairo_line_to(cr, pts[i].first, pts[i].second - 1);
        for (std::size_t i = pts.size() - 3; i >= 2; --i)
            cairo_line_to(cr, pts[i].first, pts[i].second + ry * 0.35 + dice.range(0, 4));
        cairo_close_path(cr);
        SetColour(cr, {238, 242, 250});
        cairo_fill(cr);
    }
}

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

assetgen::RgbaImage DrawBoulder(const AreaStyle& s) {
    PaddedCanvas c(160, 110);
    Dice dice(s.seed + 301);
    Rock(c.cr(), 80, 110, 74, 50, s, dice, s.area == 1 ? 0.05 : 0.12);
    return c.image();
}

assetgen::RgbaImage DrawOutcrop(const AreaStyle& s) {
    PaddedCanvas c(320, 220);
    cairo_t* cr = c.cr();
    Dice dice(s.seed + 302);
    Rock(cr, 110, 220, 100, 95, s, dice, 0.22);
    Rock(cr, 220, 220, 90, 70, s, dice, 0.25);
    Rock(cr, 160, 220, 60, 40, s, dice, 0.15);
    return c.image();
}

assetgen::RgbaImage DrawShrub(const AreaStyle& s) {
    PaddedCanvas c(150, 96);
    cairo_t* cr = c.cr();
    Dice dice(s.seed + 303);
    // Stems, then leaves; sagebrush-grey in the foothills, snow-topped up high.
    SetColour(cr, s.barkDark);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 7; ++i) {
        cairo_move_to(cr, 75 + dice.range(-6, 6), 96);
        cairo_line_to(cr, 75 + dice.range(-55, 55), dice.range(30, 60));
    }
    cairo_stroke(cr);
    Colour dark = s.area == 2 ? Colour{70, 80, 60} : s.needleDark;
    Colour mid = s.area == 2 ? Colour{130, 140, 110} : s.leaf;
    Colour light = s.area == 2 ? Colour{186, 194, 164} : s.leafLight;
    if (s.area == 3) {
        mid = s.needle;
        light = s.needleLight;
    }
    Leaves(cr, 75, 56, 68, 36, 340, dark, mid, light, dice, 5);
    if (s.snow > 0) {
        cairo_save(cr);
        cairo_translate(cr, 75, 34);
        cairo_scale(cr, 56, 14);
        cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, {238, 242, 250});
        cairo_fill(cr);
    }
    return c.image();
}

assetgen::RgbaImage DrawLog(const AreaStyle& s) {
    PaddedCanvas c(340, 76);
    cairo_t* cr = c.cr();
    Dice dice(s.seed + 304);
    Colour dark = s.area == 4 ? Colour{70, 68, 64} : s.barkDark;
    Colour mid = s.area == 4 ? Colour{140, 136, 128} : s.bark;
    Colour light = s.area == 4 ? Colour{196, 192, 182} : s.barkLight;
    // Branch stubs behind the trunk.
    SetColour(cr, dark);
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < 5; ++i) {
        double x = 40 + i * 60 + dice.range(-10, 10);
        cairo_move_to(cr, x, 40);
        cairo_line_to(cr, x + dice.range(-20, 20), dice.range(2, 16));
    }
    cairo_stroke(cr);
    // The trunk lying on the ground, narrowing to the broken top at the right.
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 24);
    cairo_line_to(cr, 330, 44);
    cairo_line_to(cr, 332, 76);
    cairo_line_to(cr, 12, 76);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 24, 0, 76);
    auto stop = [p](double t, Colour col) {
        cairo_pattern_add_color_stop_rgb(p, t, col.r / 255.0, col.g / 255.0, col.b / 255.0);
    };
    stop(0, light);
    stop(0.4, mid);
    stop(1, dark);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The cut end with its rings.
    cairo_save(cr);
    cairo_translate(cr, 14, 50);
    cairo_scale(cr, 10, 26);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, {190, 150, 100});
    cairo_fill(cr);
    SetColour(cr, dark);
    cairo_set_line_width(cr, 1);
    for (double r : {0.35, 0.7}) {
        cairo_save(cr);
        cairo_translate(cr, 14, 50);
        cairo_scale(cr, 10 * r, 26 * r);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    // Bark furrows, moss in the forest, snow in the alpine.
    for (int i = 0; i < 30; ++i) {
        double x = dice.range(30, 320), y = 30 + (x / 340) * 18 + dice.range(2, 30);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + dice.range(10, 30), y + dice.range(-1, 2));
    }
    cairo_stroke(cr);
    if (s.area == 3 || s.area == 1)
        Leaves(cr, 170, 38, 140, 6, 90, {40, 70, 20}, {80, 120, 40}, {140, 170, 70}, dice, 4);
    if (s.snow > 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, 16, 22);
        cairo_line_to(cr, 328, 42);
        cairo_line_to(cr, 326, 48);
        cairo_line_to(cr, 16, 32);
        cairo_close_path(cr);
        SetColour(cr, {238, 242, 250});
        cairo_fill(cr);
    }
    return c.image();
}

assetgen::RgbaImage DrawStump(const AreaStyle& s) {
    // A broken-off trunk: roots flaring into the ground, furrowed bark, a
    // splintered top showing pale wood.
    PaddedCanvas c(110, 84);
    cairo_t* cr = c.cr();
    Dice dice(s.seed + 305);
    const double top[][2] = {{33, 26}, {38, 20}, {44, 24}, {50, 12}, {55, 20},
                             {61, 6},  {66, 17}, {72, 15}, {77, 25}};
    auto outline = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 84);
        cairo_curve_to(cr, 14, 80, 25, 74, 29, 60);
        cairo_curve_to(cr, 32, 48, 32, 36, 33, 26);
        for (const auto& p : top)
            cairo_line_to(cr, p[0], p[1]);
        cairo_curve_to(cr, 78, 36, 77, 48, 81, 60);
        cairo_curve_to(cr, 86, 74, 96, 80, 110, 84);
        cairo_close_path(cr);
    };
    outline();
    cairo_pattern_t* p = cairo_pattern_create_linear(20, 0, 92, 0);
    auto stop = [p](double t, Colour col) {
        cairo_pattern_add_color_stop_rgb(p, t, col.r / 255.0, col.g / 255.0, col.b / 255.0);
    };
    stop(0, s.barkDark);
    stop(0.3, s.barkLight);
    stop(0.55, s.bark);
    stop(1, s.barkDark);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Mix(s.barkDark, {0, 0, 0}, 0.4));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Furrows of the bark follow the trunk down and out along the roots.
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    SetColour(cr, s.barkDark);
    for (int i = 0; i < 10; ++i) {
        double x0 = 35 + i * 4.4 + dice.range(-1, 1);
        double spread = (x0 - 55) * 1.1;
        cairo_move_to(cr, x0, 18 + dice.range(0, 10));
        cairo_curve_to(cr, x0 + dice.range(-2, 2), 45, x0 + spread * 0.2, 62, x0 + spread, 86);
    }
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Pale splintered wood where the trunk broke.
    cairo_new_path(cr);
    cairo_move_to(cr, 38, 24);
    for (int i = 2; i < 8; ++i)
        cairo_line_to(cr, top[i][0], top[i][1] + 5);
    cairo_line_to(cr, 74, 27);
    cairo_curve_to(cr, 62, 31, 50, 31, 38, 24);
    cairo_close_path(cr);
    SetColour(cr, s.snow > 0 ? Colour{236, 240, 248} : Colour{196, 160, 110});
    cairo_fill(cr);
    // Grass or snow round its foot.
    for (int i = 0; i < 14; ++i) {
        double x = dice.range(6, 104), y = 84;
        cairo_new_path(cr);
        if (s.snow > 0) {
            cairo_save(cr);
            cairo_translate(cr, x, y - 2);
            cairo_scale(cr, dice.range(6, 12), dice.range(2.5, 4));
            cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
            cairo_restore(cr);
            SetColour(cr, Mix({200, 210, 228}, {244, 246, 252}, dice.next()));
            cairo_fill(cr);
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            cairo_move_to(cr, x + k * 1.5, y);
            cairo_line_to(cr, x + k * 2.5 - 4 + dice.range(-2, 2), y - dice.range(5, 11));
        }
        cairo_set_line_width(cr, 1.3);
        SetColour(cr, Mix(s.groundDark, s.groundLight, dice.range(0.2, 0.8)));
        cairo_stroke(cr);
    }
    return c.image();
}

assetgen::RgbaImage DrawBait(const AreaStyle& s) {
    // A rusty drum with logs laid over it and spilled scraps in front. The
    // game draws it with only a third of it above the ground point, so the
    // drum stands in the frame's upper part and the spill reaches down.
    Canvas c(120, 120);
    cairo_t* cr = c.cr();
    Dice dice(s.seed + 307);
    cairo_rectangle(cr, 30, 14, 60, 62);
    cairo_pattern_t* p = cairo_pattern_create_linear(30, 0, 90, 0);
    auto stop = [p](double t, Colour col) {
        cairo_pattern_add_color_stop_rgb(p, t, col.r / 255.0, col.g / 255.0, col.b / 255.0);
    };
    stop(0, {70, 30, 14});
    stop(0.35, {170, 80, 30});
    stop(0.6, {120, 56, 24});
    stop(1, {60, 26, 12});
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, {50, 24, 10});
    cairo_set_line_width(cr, 2);
    for (double y : {28.0, 52.0}) {
        cairo_move_to(cr, 30, y);
        cairo_line_to(cr, 90, y);
    }
    cairo_stroke(cr);
    for (int i = 0; i < 2; ++i) {
        cairo_rectangle(cr, 10 + i * 8, 6 + i * 6, 100 - i * 10, 9);
        SetColour(cr, i ? s.bark : s.barkDark);
        cairo_fill(cr);
    }
    if (s.snow > 0) {
        // Snow lying on the logs and the drum's rim.
        for (int i = 0; i < 7; ++i) {
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, 16 + i * 14 + dice.range(-3, 3), 7);
            cairo_scale(cr, dice.range(7, 10), dice.range(2.5, 4));
            cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
            cairo_restore(cr);
            SetColour(cr, {236, 240, 248});
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 31, 14, 58, 3);
        SetColour(cr, {220, 228, 242});
        cairo_fill(cr);
    }
    // Spilled bread, fish and dog food on trodden ground.
    cairo_save(cr);
    cairo_translate(cr, 60, 90);
    cairo_scale(cr, 54, 18);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, s.snow > 0 ? Colour{190, 196, 210} : Colour{84, 62, 40});
    cairo_fill(cr);
    const Colour scraps[3] = {{220, 180, 110}, {170, 120, 70}, {200, 200, 190}};
    for (int i = 0; i < 26; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 60 + dice.range(-44, 44), 88 + dice.range(-10, 12), dice.range(2, 5), 0,
                  2 * M_PI);
        SetColour(cr, scraps[i % 3]);
        cairo_fill(cr);
    }
    return c.image();
}

assetgen::RgbaImage DrawStandRail(const AreaStyle& s) {
    // What the hunter sitting in a tree stand has in front of him: the
    // padded shooting rail across the bottom of the view on its two steel
    // arms, and a spruce branch of the stand's tree reaching in from the left.
    constexpr int kW = 640, kH = 190;
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    Dice dice(s.seed + 308);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Colour snow{236, 240, 248}, snowShade{186, 198, 222};

    // The branch: a bough from the upper left with sprays of needles hanging
    // from it, dark against the view and lit along its top.
    cairo_new_path(cr);
    cairo_move_to(cr, -10, 24);
    cairo_curve_to(cr, 80, 40, 170, 70, 250, 118);
    SetColour(cr, s.barkDark);
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    for (int i = 0; i < 34; ++i) {
        double t = i / 33.0;
        double bx = -10 + 260 * t, by = 24 + 94 * t * t * 0.7 + 18 * t;
        double len = 66 * (1 - t * 0.45) * dice.range(0.75, 1.1);
        for (int k = 0; k < 14; ++k) {
            double a = dice.range(0.2, 2.8);
            double ex = bx + std::cos(a) * len * dice.range(0.5, 1.0);
            double ey = by + std::sin(a) * len * dice.range(0.4, 0.9);
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, ex, ey);
            double lit = std::clamp(0.7 - (ey - by) / len, 0.0, 1.0);
            SetColour(cr, Mix(s.needleDark, s.needleLight, lit * 0.7));
            cairo_set_line_width(cr, dice.range(2.5, 4.5));
            cairo_stroke(cr);
        }
        if (s.snow > 0 && i % 3 == 0) {
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, bx, by - 4);
            cairo_scale(cr, dice.range(8, 14), dice.range(3, 5));
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            SetColour(cr, snow);
            cairo_fill(cr);
        }
    }

    // The two steel arms coming up from below to carry the rail.
    for (double x : {70.0, 570.0}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 7, 150, 14, kH - 150);
        cairo_pattern_t* p = cairo_pattern_create_linear(x - 7, 0, x + 7, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.14, 0.15, 0.14);
        cairo_pattern_add_color_stop_rgb(p, 0.4, 0.46, 0.48, 0.46);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.12, 0.12, 0.12);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // The rail: a tube in camouflage padding, lit along its top edge.
    auto railPath = [cr](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, -4, 150 + inset);
        cairo_curve_to(cr, 200, 132 + inset, 440, 132 + inset, 644, 150 + inset);
        cairo_line_to(cr, 644, 182 - inset);
        cairo_curve_to(cr, 440, 164 - inset, 200, 164 - inset, -4, 182 - inset);
        cairo_close_path(cr);
    };
    railPath(0);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 130, 0, 185);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.52, 0.5, 0.34);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 0.36, 0.36, 0.22);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.12, 0.12, 0.08);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    railPath(0);
    cairo_clip(cr);
    const Colour camo[3] = {{40, 46, 26}, {104, 94, 58}, {30, 26, 18}};
    for (int i = 0; i < 90; ++i) {
        double x = dice.range(-10, 650), y = dice.range(134, 182);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, dice.range(-0.4, 0.4));
        cairo_scale(cr, dice.range(8, 18), dice.range(3, 6));
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, camo[i % 3]);
        cairo_fill(cr);
    }
    // Shade under the tube's round.
    cairo_new_path(cr);
    cairo_rectangle(cr, -10, 0, 660, kH);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 130, 0, 185);
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 0.9, 0.22);
    cairo_pattern_add_color_stop_rgba(shade, 0.3, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(shade, 0.7, 0, 0, 0, 0.1);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.5);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
    railPath(0);
    SetColour(cr, {20, 20, 14});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Straps binding the padding, and snow along the top in the winter.
    for (double x : {40.0, 330.0, 600.0}) {
        double y = 150 - 18 * std::sin(M_PI * x / 640) * 0.9;
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 5, y - 3, 10, 34);
        SetColour(cr, {26, 26, 24});
        cairo_fill(cr);
    }
    if (s.snow > 0) {
        for (int i = 0; i < 26; ++i) {
            double x = i * 26 + dice.range(-6, 6);
            double y = 150 - 18 * std::sin(M_PI * x / 640) * 0.95;
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, dice.range(12, 20), dice.range(3, 6));
            cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
            cairo_restore(cr);
            SetColour(cr, i % 4 ? snow : snowShade);
            cairo_fill(cr);
        }
    }
    return c.image();
}

} // namespace art
