#include "tools/assetgen/data/ui/icons.h"

#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/ui/icon_box.h"
#include "tools/assetgen/data/ui/style.h"

#include <algorithm>
#include <cmath>

namespace assetgen::ui {
namespace {

constexpr double kPi = 3.14159265358979;

using Box = IconBox;

// Fills the current path lit from above: lighter along its top, darker
// along its bottom, so every part reads as a solid thing.
void Fill(cairo_t* cr, Colour c) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    if (y1 - y0 < 2) {
        SetColour(cr, c);
        cairo_fill_preserve(cr);
        return;
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    auto stop = [p](double t, Colour s) {
        cairo_pattern_add_color_stop_rgb(p, t, s.r / 255.0, s.g / 255.0, s.b / 255.0);
    };
    stop(0, Shade(c, 1.35));
    stop(0.45, c);
    stop(1, Shade(c, 0.62));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}
void Outline(cairo_t* cr, Colour c, double width) {
    SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}
void FillOutlined(cairo_t* cr, Colour fill, const Box& b, Colour line = {30, 20, 12}) {
    Fill(cr, fill);
    Outline(cr, line, 1.2 * b.unit);
}
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}
void Poly(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
    bool first = true;
    for (auto [px, py] : pts) {
        if (first)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
        first = false;
    }
    cairo_close_path(cr);
}

const Colour kWood{150, 96, 48}, kDarkWood{92, 56, 28}, kSteel{70, 74, 80}, kBlued{38, 42, 50},
    kBrass{196, 156, 64}, kInk{30, 20, 12}, kGlass{120, 170, 200};

} // namespace

namespace {
// A bear's front paw print: a broad pad and five toes in an arc.
void PawPrint(cairo_t* cr, double cx, double cy, double size, Colour c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 20, size / 20);
    cairo_move_to(cr, -9, 2);
    cairo_curve_to(cr, -9, -4, 9, -4, 9, 2);
    cairo_curve_to(cr, 9, 8, 4, 9, 0, 7);
    cairo_curve_to(cr, -4, 9, -9, 8, -9, 2);
    cairo_close_path(cr);
    for (int i = 0; i < 5; ++i) {
        double a = kPi * (1.12 + 0.19 * i);
        double tx = std::cos(a) * 10.5, ty = std::sin(a) * 8.5 - 1;
        cairo_new_sub_path(cr);
        cairo_arc(cr, tx, ty, i == 0 || i == 4 ? 2.4 : 2.8, 0, 2 * kPi);
    }
    cairo_restore(cr);
    SetColour(cr, c);
    cairo_fill(cr);
}
} // namespace

void IconPredatorCall(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    // A black predator call with a brass band and a flared mouth, and the
    // paw print of the bear it brings.
    PawPrint(cr, 80, 34, 30, {70, 40, 20});
    Poly(cr, {{4, 22}, {12, 19}, {40, 24}, {52, 18}, {54, 46}, {40, 40}, {12, 35}, {4, 33}});
    FillOutlined(cr, {44, 42, 44}, b);
    cairo_rectangle(cr, 28, 22, 6, 20);
    FillOutlined(cr, kBrass, b);
    Ellipse(cr, 53, 32, 3.5, 14);
    FillOutlined(cr, {24, 22, 24}, b);
    cairo_rectangle(cr, 0, 24, 6, 8);
    FillOutlined(cr, {200, 60, 30}, b);
}

void IconCowCall(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    // A squeeze call: a round black rubber bulb on a short tan barrel, its
    // reed end open.
    cairo_move_to(cr, 62, 44);
    cairo_curve_to(cr, 74, 58, 90, 56, 96, 44);
    Outline(cr, {150, 40, 30}, 3);
    cairo_arc(cr, 28, 30, 22, 0, 2 * kPi);
    FillOutlined(cr, {46, 44, 46}, b);
    SetColour(cr, {150, 150, 160});
    cairo_arc(cr, 21, 22, 5, 0, 2 * kPi);
    cairo_fill(cr);
    Poly(cr, {{46, 22}, {88, 24}, {92, 30}, {88, 36}, {46, 38}});
    FillOutlined(cr, {206, 150, 80}, b);
    cairo_rectangle(cr, 46, 21, 8, 18);
    FillOutlined(cr, {140, 90, 44}, b);
    Ellipse(cr, 90, 30, 3, 6);
    FillOutlined(cr, kDarkWood, b);
}

void IconBugle(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    // A long ribbed grunt tube flaring to a bell.
    cairo_move_to(cr, 4, 27);
    cairo_line_to(cr, 62, 24);
    cairo_curve_to(cr, 80, 22, 86, 8, 96, 4);
    cairo_line_to(cr, 96, 56);
    cairo_curve_to(cr, 86, 52, 80, 38, 62, 36);
    cairo_line_to(cr, 4, 33);
    cairo_close_path(cr);
    FillOutlined(cr, {70, 110, 60}, b);
    cairo_new_path(cr);
    for (double rx = 16; rx < 62; rx += 7) {
        cairo_move_to(cr, rx, 25.5 - rx * 0.03);
        cairo_line_to(cr, rx, 34.5 + rx * 0.03);
    }
    Outline(cr, {34, 60, 30}, 1.6);
    Ellipse(cr, 96, 30, 3, 26);
    FillOutlined(cr, {30, 50, 26}, b);
    cairo_rectangle(cr, 2, 26, 10, 8);
    FillOutlined(cr, kBrass, b);
}

void IconScentBottle(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    // A tall amber dropper bottle with a red label.
    RoundedRect(cr, 34, 18, 32, 40, 5);
    FillOutlined(cr, {196, 120, 36}, b);
    cairo_rectangle(cr, 42, 10, 16, 9);
    FillOutlined(cr, {220, 220, 214}, b);
    Poly(cr, {{46, 10}, {50, 0}, {54, 10}});
    FillOutlined(cr, {220, 220, 214}, b);
    cairo_rectangle(cr, 36, 28, 28, 18);
    FillOutlined(cr, {200, 40, 30}, b);
    cairo_rectangle(cr, 38, 34, 24, 5);
    Fill(cr, {246, 236, 200});
    cairo_new_path(cr);
}

void IconMooseScent(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    // A squat dark jar with a wide green lid.
    RoundedRect(cr, 24, 20, 52, 38, 7);
    FillOutlined(cr, {76, 54, 40}, b);
    RoundedRect(cr, 22, 8, 56, 14, 3);
    FillOutlined(cr, {60, 120, 70}, b);
    cairo_rectangle(cr, 30, 30, 40, 18);
    FillOutlined(cr, {232, 216, 170}, b);
    cairo_rectangle(cr, 32, 36, 36, 5);
    Fill(cr, {60, 120, 70});
    cairo_new_path(cr);
}

void IconCoverScent(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    // A spray can with a pine sprig.
    RoundedRect(cr, 22, 14, 34, 44, 4);
    FillOutlined(cr, {60, 110, 70}, b);
    cairo_rectangle(cr, 30, 6, 18, 9);
    FillOutlined(cr, {200, 200, 200}, b);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 62, 50 - i * 10);
        cairo_line_to(cr, 90, 44 - i * 10);
    }
    Outline(cr, {30, 80, 40}, 3);
    cairo_move_to(cr, 70, 58);
    cairo_line_to(cr, 70, 6);
    Outline(cr, {90, 60, 30}, 2);
}

void IconMooseCall(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    // A horn of rolled birch bark raised to the sky: warm cream bark with
    // dark marks across it, bound with cord, its open mouth dark inside.
    cairo_save(cr);
    cairo_translate(cr, 50, 32);
    cairo_rotate(cr, -0.32);
    cairo_translate(cr, -50, -32);
    Poly(cr, {{8, 28}, {86, 12}, {86, 52}, {8, 36}});
    FillOutlined(cr, {222, 204, 160}, b);
    cairo_new_path(cr);
    const double marks[6][3] = {{20, 30, 6}, {32, 24, 8}, {44, 38, 7},
                                {56, 20, 9}, {64, 40, 8}, {74, 26, 6}};
    for (auto [mx, my, ml] : marks)
        cairo_rectangle(cr, mx, my, ml, 3.2);
    SetColour(cr, {36, 28, 24});
    cairo_fill(cr);
    for (double cx : {26.0, 62.0}) {
        double half = 4 + (cx - 8) / 78 * 16;
        cairo_rectangle(cr, cx, 32 - half, 5, 2 * half);
        FillOutlined(cr, {150, 90, 40}, b);
    }
    Ellipse(cr, 86, 32, 6, 20);
    FillOutlined(cr, {222, 204, 160}, b);
    Ellipse(cr, 87, 32, 3.5, 16);
    Fill(cr, {60, 40, 26});
    cairo_new_path(cr);
    cairo_restore(cr);
}

void IconGameFinder(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    // A hand-held finder with a screen showing blips.
    RoundedRect(cr, 24, 2, 52, 56, 6);
    FillOutlined(cr, {60, 64, 70}, b);
    cairo_rectangle(cr, 31, 8, 38, 30);
    FillOutlined(cr, {20, 60, 30}, b);
    SetColour(cr, {120, 255, 120});
    cairo_set_line_width(cr, 1);
    cairo_arc(cr, 50, 23, 11, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_arc(cr, 44, 18, 2.2, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_arc(cr, 57, 27, 2.2, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_arc(cr, 38, 48, 4, 0, 2 * kPi);
    FillOutlined(cr, {200, 40, 30}, b);
    cairo_arc(cr, 62, 48, 4, 0, 2 * kPi);
    FillOutlined(cr, {200, 200, 60}, b);
}

void IconBinoculars(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    for (double cx : {28.0, 72.0}) {
        RoundedRect(cr, cx - 17, 8, 34, 44, 6);
        FillOutlined(cr, {46, 46, 50}, b);
        Ellipse(cr, cx, 50, 14, 6);
        FillOutlined(cr, kGlass, b);
    }
    cairo_rectangle(cr, 44, 16, 12, 16);
    FillOutlined(cr, {80, 80, 86}, b);
}

void IconMarkerFlags(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    for (int i = 0; i < 3; ++i) {
        double px = 22 + i * 26, top = 6 + i * 4;
        cairo_move_to(cr, px, top);
        cairo_line_to(cr, px, 58);
        Outline(cr, {60, 40, 20}, 3);
        Poly(cr, {{px, top}, {px + 22, top + 8}, {px, top + 16}});
        FillOutlined(cr, i == 1 ? Colour{250, 200, 0} : Colour{230, 40, 30}, b);
    }
}

void IconMap(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 70);
    // A folded map with a trail and a red cross.
    Poly(cr, {{6, 8}, {36, 2}, {64, 8}, {94, 2}, {94, 62}, {64, 68}, {36, 62}, {6, 68}});
    FillOutlined(cr, {230, 214, 160}, b);
    for (double fx : {36.0, 64.0}) {
        cairo_move_to(cr, fx, fx == 36 ? 2 : 8);
        cairo_line_to(cr, fx, fx == 36 ? 62 : 68);
    }
    Outline(cr, {150, 120, 80}, 1.2);
    Ellipse(cr, 26, 44, 12, 9);
    Fill(cr, {90, 140, 70});
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 20);
    cairo_curve_to(cr, 40, 30, 50, 50, 80, 44);
    Outline(cr, {60, 110, 170}, 3);
    cairo_move_to(cr, 70, 16);
    cairo_line_to(cr, 84, 30);
    cairo_move_to(cr, 84, 16);
    cairo_line_to(cr, 70, 30);
    Outline(cr, {220, 30, 20}, 4);
}

void IconClearHoles(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 70);
    // A paper target with holes and a sweeping cloth.
    cairo_rectangle(cr, 18, 4, 64, 62);
    FillOutlined(cr, {248, 244, 230}, b);
    for (double r : {26.0, 18.0, 10.0}) {
        cairo_arc(cr, 50, 35, r, 0, 2 * kPi);
        Outline(cr, {20, 20, 20}, 2);
    }
    cairo_arc(cr, 50, 35, 5, 0, 2 * kPi);
    Fill(cr, {220, 30, 20});
    cairo_new_path(cr);
    for (auto [hx, hy] : {std::pair{40.0, 24.0}, {62.0, 44.0}, {36.0, 48.0}}) {
        cairo_arc(cr, hx, hy, 2.5, 0, 2 * kPi);
        Fill(cr, {20, 20, 20});
        cairo_new_path(cr);
    }
    cairo_move_to(cr, 10, 62);
    cairo_line_to(cr, 90, 8);
    Outline(cr, {220, 30, 20}, 5);
}

void IconTreeStand(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 100);
    // A spruce with a ladder stand against it.
    Poly(cr, {{60, 2}, {92, 80}, {28, 80}});
    FillOutlined(cr, {40, 90, 50}, b);
    cairo_rectangle(cr, 56, 80, 8, 18);
    FillOutlined(cr, {100, 64, 30}, b);
    cairo_move_to(cr, 14, 98);
    cairo_line_to(cr, 40, 36);
    cairo_move_to(cr, 26, 98);
    cairo_line_to(cr, 50, 40);
    Outline(cr, {60, 40, 20}, 3);
    for (int i = 0; i < 5; ++i) {
        double t = i / 5.0;
        cairo_move_to(cr, 14 + 26 * t, 98 - 62 * t);
        cairo_line_to(cr, 26 + 24 * t, 98 - 58 * t);
    }
    Outline(cr, {60, 40, 20}, 2);
    cairo_rectangle(cr, 34, 32, 24, 6);
    FillOutlined(cr, {150, 100, 50}, b);
}

void IconBait(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 80);
    // A bucket of bait with honey dripping and flies.
    Poly(cr, {{22, 24}, {78, 24}, {70, 76}, {30, 76}});
    FillOutlined(cr, {150, 150, 156}, b);
    Ellipse(cr, 50, 24, 28, 7);
    FillOutlined(cr, {200, 150, 40}, b);
    cairo_move_to(cr, 40, 26);
    cairo_curve_to(cr, 40, 36, 36, 40, 38, 46);
    Outline(cr, {210, 150, 30}, 4);
    cairo_move_to(cr, 22, 24);
    cairo_curve_to(cr, 22, 0, 78, 0, 78, 24);
    Outline(cr, {60, 60, 60}, 2);
    for (auto [fx, fy] : {std::pair{86.0, 12.0}, {12.0, 16.0}, {90.0, 36.0}}) {
        Ellipse(cr, fx, fy, 3, 2);
        Fill(cr, {20, 20, 20});
        cairo_new_path(cr);
    }
}

void IconShowAnimals(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 100);
    // An eye over a set of hoof prints.
    Ellipse(cr, 50, 34, 40, 20);
    FillOutlined(cr, {250, 250, 240}, b);
    cairo_arc(cr, 50, 34, 13, 0, 2 * kPi);
    Fill(cr, {70, 120, 60});
    cairo_new_path(cr);
    cairo_arc(cr, 50, 34, 6, 0, 2 * kPi);
    Fill(cr, {10, 10, 10});
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        double px = 24 + i * 24, py = 84 - (i % 2) * 10;
        Ellipse(cr, px - 4, py, 3.5, 7);
        Ellipse(cr, px + 4, py, 3.5, 7);
        Fill(cr, {60, 36, 20});
        cairo_new_path(cr);
    }
}

void IconEmptySlot(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 100);
    cairo_set_dash(cr, nullptr, 0, 0);
    double dash[] = {8, 6};
    cairo_set_dash(cr, dash, 2, 0);
    RoundedRect(cr, 10, 10, 80, 80, 8);
    Outline(cr, {150, 130, 100}, 3);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Weapons in profile, muzzle to the right.
// Animal silhouettes.
namespace {
void Legs(cairo_t* cr, std::initializer_list<double> xs, double top, double bottom, double width) {
    for (double lx : xs) {
        cairo_rectangle(cr, lx, top, width, bottom - top);
    }
}
} // namespace

void IconBear(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    cairo_move_to(cr, 10, 40);
    cairo_curve_to(cr, 6, 20, 30, 10, 50, 12); // back rising to the hump
    cairo_curve_to(cr, 62, 8, 70, 14, 76, 20);
    cairo_curve_to(cr, 84, 18, 94, 24, 96, 30); // snout
    cairo_line_to(cr, 84, 36);
    cairo_curve_to(cr, 76, 44, 60, 44, 40, 44);
    cairo_line_to(cr, 14, 44);
    cairo_close_path(cr);
    Legs(cr, {14, 26, 56, 66}, 36, 58, 9);
    Fill(cr, {34, 24, 18});
    cairo_new_path(cr);
    Ellipse(cr, 72, 15, 4, 4);
    Fill(cr, {34, 24, 18});
    cairo_new_path(cr);
}

void IconElk(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 80);
    Ellipse(cr, 44, 46, 30, 12);
    Legs(cr, {18, 26, 56, 64}, 48, 78, 4);
    Poly(cr, {{66, 40}, {78, 22}, {84, 22}, {94, 30}, {90, 34}, {80, 32}, {74, 46}});
    Fill(cr, {150, 100, 54});
    cairo_new_path(cr);
    Ellipse(cr, 22, 44, 8, 8);
    Fill(cr, {232, 206, 160}); // rump patch
    cairo_new_path(cr);
    // Antlers sweeping back with tines.
    cairo_move_to(cr, 80, 22);
    cairo_curve_to(cr, 74, 10, 66, 4, 56, 2);
    for (auto [tx, ty] : {std::pair{74.0, 12.0}, {68.0, 7.0}, {62.0, 4.0}}) {
        cairo_move_to(cr, tx, ty);
        cairo_line_to(cr, tx + 8, ty - 6);
    }
    Outline(cr, {90, 70, 40}, 2.2);
}

void IconMoose(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 80);
    cairo_move_to(cr, 14, 40);
    cairo_curve_to(cr, 20, 26, 50, 24, 64, 28); // high shoulders
    cairo_line_to(cr, 76, 36);
    cairo_line_to(cr, 94, 44); // long nose
    cairo_line_to(cr, 92, 52);
    cairo_line_to(cr, 78, 50);
    cairo_line_to(cr, 74, 58); // bell
    cairo_line_to(cr, 68, 52);
    cairo_curve_to(cr, 50, 56, 30, 56, 16, 52);
    cairo_close_path(cr);
    Legs(cr, {18, 26, 56, 63}, 50, 79, 4);
    Fill(cr, {50, 36, 28});
    cairo_new_path(cr);
    // Palmate antlers.
    Poly(cr,
         {{70, 32}, {60, 20}, {56, 10}, {64, 14}, {66, 6}, {72, 14}, {78, 6}, {78, 18}, {74, 30}});
    Fill(cr, {150, 120, 80});
    cairo_new_path(cr);
}

void IconRam(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 70);
    Ellipse(cr, 44, 38, 28, 13);
    Legs(cr, {20, 28, 56, 64}, 42, 68, 5);
    Poly(cr, {{64, 34}, {74, 20}, {86, 20}, {94, 28}, {88, 32}, {78, 30}, {72, 42}});
    Fill(cr, {128, 104, 80});
    cairo_new_path(cr);
    Ellipse(cr, 20, 38, 7, 8);
    Fill(cr, {236, 226, 206});
    cairo_new_path(cr);
    // The curled horn.
    cairo_arc(cr, 74, 24, 8, -kPi / 2, kPi * 1.3);
    Outline(cr, {200, 180, 140}, 4);
}

} // namespace assetgen::ui
