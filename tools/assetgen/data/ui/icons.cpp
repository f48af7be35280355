/*
 * Draws the equipment and animal icons as cairo vector shapes. Each icon function opens an
 * IconBox, which maps its design units (100 wide, 60 to 100 high) onto the caller's rectangle and
 * restores the context on return. Parts are painted back to front, each covering what lies under
 * it. A part is built as the current path, filled with the path kept, then stroked, which clears
 * it. A part that is filled but not stroked has to clear the path itself, or its shape would be
 * drawn again with the next one.
 */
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
    // The extents are measured in design units on the path itself, so the light runs from the top
    // to the bottom of each part, not of the whole icon. The path is kept for an outline; a caller
    // that wants none must call cairo_new_path afterwards.
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    // A part this flat has no room for a gradient. An empty path, whose extents are all zero, also
    // ends here.
    if (y1 - y0 < 2) {
        SetColour(cr, c);
        cairo_fill_preserve(cr);
        return;
    }
    // The pure colour sits at 45% of the height, a little above the middle, between the lighter
    // top and the darker foot. The context holds its own reference to the pattern once it is the
    // source, so ours can be dropped at the end.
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
// Stroking clears the path, so this ends a part begun with Fill, and a line that needs several
// strokes must be built again for each. The width is in design units and scales with the icon.
void Outline(cairo_t* cr, Colour c, double width) {
    SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}
// The outline is 1.2 output pixels wide at any icon size. A 100 by 60 design in a 50 by 30 place
// has scale 0.5 and unit 2, so the width is 2.4 design units, which scales back to 1.2 pixels.
void FillOutlined(cairo_t* cr, Colour fill, const Box& b, Colour line = {30, 20, 12}) {
    Fill(cr, fill);
    Outline(cr, line, 1.2 * b.unit);
}
// Each call starts with a move, so several polygons can be gathered in one path and filled
// together.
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
    // The print is laid out around the origin for a size of 20 and scaled from there, so size 30
    // enlarges everything by 1.5.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 20, size / 20);
    cairo_move_to(cr, -9, 2);
    cairo_curve_to(cr, -9, -4, 9, -4, 9, 2);
    cairo_curve_to(cr, 9, 8, 4, 9, 0, 7);
    cairo_curve_to(cr, -4, 9, -9, 8, -9, 2);
    cairo_close_path(cr);
    for (int i = 0; i < 5; ++i) {
        // The angles run from 1.12 pi to 1.88 pi in equal steps. With y pointing down these lie
        // above the pad, and the third toe, at 1.5 pi, stands straight up at (0, -9.5). The two
        // outer toes are slightly smaller.
        double a = kPi * (1.12 + 0.19 * i);
        double tx = std::cos(a) * 10.5, ty = std::sin(a) * 8.5 - 1;
        // Without a new sub-path, cairo_arc would draw a line from the previous shape to the toe.
        cairo_new_sub_path(cr);
        cairo_arc(cr, tx, ty, i == 0 || i == 4 ? 2.4 : 2.8, 0, 2 * kPi);
    }
    // The path is not part of the saved state, so it survives the restore already scaled, and the
    // pad and toes are filled in one go.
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
    Poly(cr, {{10, 22}, {18, 19}, {42, 24}, {54, 18}, {56, 46}, {42, 40}, {18, 35}, {10, 33}});
    FillOutlined(cr, {44, 42, 44}, b);
    cairo_rectangle(cr, 30, 22, 6, 20);
    FillOutlined(cr, kBrass, b);
    // The open mouth covers the barrel's slanted end, which runs from (54, 18) to (56, 46) and has
    // its middle at (55, 32).
    Ellipse(cr, 55, 32, 3.5, 14);
    FillOutlined(cr, {24, 22, 24}, b);
    cairo_rectangle(cr, 5, 24, 6, 8);
    FillOutlined(cr, {200, 60, 30}, b);
}

void IconCowCall(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    // An open-reed cow call: a short tan barrel, its flattened mouthpiece
    // with the red rubber reed showing, on a cord.
    cairo_move_to(cr, 72, 40);
    cairo_curve_to(cr, 84, 56, 96, 48, 94, 34);
    Outline(cr, {60, 80, 50}, 2.5);
    Poly(cr, {{30, 20}, {76, 24}, {82, 30}, {76, 36}, {30, 40}});
    FillOutlined(cr, {196, 150, 86}, b);
    Ellipse(cr, 79, 30, 4, 7);
    FillOutlined(cr, kDarkWood, b);
    // The mouthpiece: wide and flat, the reed strip along its lips.
    Poly(cr, {{6, 22}, {32, 18}, {32, 42}, {6, 38}});
    FillOutlined(cr, {120, 80, 44}, b);
    // The reed starts at x 4, two units in front of the mouthpiece's edge at 6, so its tip shows
    // past the lips.
    cairo_rectangle(cr, 4, 28, 24, 4);
    FillOutlined(cr, {210, 40, 30}, b);
    for (double bx : {44.0, 58.0}) {
        cairo_rectangle(cr, bx, 21.5, 4, 17);
        FillOutlined(cr, kDarkWood, b);
    }
}

void IconBugle(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    // A ribbed grunt tube bent in a loose curve, a mouth reed at one end and
    // a short flare at the other.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Each stroke uses up the path, so the same curve is laid down again for all four passes.
    auto tube = [&] {
        cairo_move_to(cr, 12, 44);
        cairo_curve_to(cr, 30, 58, 52, 14, 84, 20);
    };
    tube();
    // The passes narrow from 14 to 11 to 3: the first leaves a dark rim of 1.5 on either side of
    // the green, and the last is a light streak along the middle.
    Outline(cr, {30, 20, 12}, 14);
    tube();
    Outline(cr, {96, 116, 70}, 11);
    tube();
    Outline(cr, {140, 160, 104}, 3);
    cairo_save(cr);
    // Short dashes on a stroke as wide as the tube become ribs across it. This relies on the butt
    // caps set above: round caps would lengthen each dash by 5.5 at both ends and close the gaps
    // of 3.2. The restore keeps the dashes off the outlines that follow.
    double dash[] = {1.6, 3.2};
    cairo_set_dash(cr, dash, 2, 0);
    tube();
    Outline(cr, {40, 56, 30}, 11);
    cairo_restore(cr);
    // The flare and the mouth reed come last and sit over the tube's cut ends at x 84 and x 12.
    Poly(cr, {{82, 12}, {94, 6}, {96, 36}, {84, 29}});
    FillOutlined(cr, {70, 90, 52}, b);
    cairo_rectangle(cr, 4, 38, 12, 10);
    FillOutlined(cr, {40, 40, 44}, b);
}

void IconScentBottle(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    // A big amber dropper bottle, a bull elk's antlered head on its label.
    RoundedRect(cr, 28, 18, 44, 40, 6);
    FillOutlined(cr, {196, 120, 36}, b);
    cairo_rectangle(cr, 40, 10, 20, 9);
    FillOutlined(cr, {220, 220, 214}, b);
    Poly(cr, {{46, 10}, {50, 3}, {54, 10}});
    FillOutlined(cr, {220, 220, 214}, b);
    cairo_rectangle(cr, 31, 25, 38, 26);
    FillOutlined(cr, {244, 232, 196}, b);
    // The head: a face narrowing to the nose, two beams with tines.
    Poly(cr, {{46, 34}, {54, 34}, {52, 46}, {48, 46}});
    Fill(cr, {120, 70, 34});
    // The face has no outline, so its path must go before the antlers are stroked.
    cairo_new_path(cr);
    // side mirrors the antlers about x 50: the inner tine stands at 42 and at 58. Both antlers
    // form one path and get one stroke.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 50 + side * 3, 34);
        cairo_curve_to(cr, 50 + side * 8, 30, 50 + side * 13, 28, 50 + side * 15, 26);
        cairo_move_to(cr, 50 + side * 8, 31);
        cairo_line_to(cr, 50 + side * 8, 27);
        cairo_move_to(cr, 50 + side * 12, 29);
        cairo_line_to(cr, 50 + side * 12, 26);
    }
    Outline(cr, {90, 60, 30}, 1.6);
}

void IconMooseScent(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    // A round-shouldered green lure bottle with a cork, a moose's head with
    // its broad palms on the label.
    cairo_move_to(cr, 40, 14);
    cairo_line_to(cr, 40, 20);
    cairo_curve_to(cr, 24, 22, 22, 30, 22, 38);
    cairo_line_to(cr, 22, 58);
    cairo_line_to(cr, 78, 58);
    cairo_line_to(cr, 78, 38);
    cairo_curve_to(cr, 78, 30, 76, 22, 60, 20);
    cairo_line_to(cr, 60, 14);
    cairo_close_path(cr);
    FillOutlined(cr, {54, 96, 64}, b);
    // The cork reaches down to y 15, one unit past the top of the neck at 14, so it has to follow
    // the bottle.
    cairo_rectangle(cr, 42, 4, 16, 11);
    FillOutlined(cr, {176, 130, 80}, b);
    cairo_rectangle(cr, 27, 30, 46, 24);
    FillOutlined(cr, {236, 222, 180}, b);
    // The long face and drooping nose, the palms spread either side.
    Poly(cr, {{46, 38}, {54, 38}, {55, 48}, {52, 51}, {48, 51}, {45, 48}});
    Fill(cr, {60, 42, 30});
    cairo_new_path(cr);
    // Both palms go into one path and share one gradient. Mirroring reverses the direction of one
    // polygon, which does no harm as they don't overlap: one ends at x 46, the other starts at 54.
    for (double side : {-1.0, 1.0})
        Poly(cr, {{50 + side * 4, 38},
                  {50 + side * 10, 40},
                  {50 + side * 19, 36},
                  {50 + side * 20, 32},
                  {50 + side * 17, 34},
                  {50 + side * 16, 31},
                  {50 + side * 13, 34},
                  {50 + side * 12, 32},
                  {50 + side * 9, 35}});
    Fill(cr, {150, 120, 80});
    // Restoring the context when the box ends does not clear the path, so a leftover would end up
    // in whatever the caller draws next.
    cairo_new_path(cr);
}

void IconCoverScent(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    // A green spray can with its nozzle and a mist, and a pine sprig.
    RoundedRect(cr, 20, 18, 32, 40, 4);
    FillOutlined(cr, {60, 110, 70}, b);
    cairo_rectangle(cr, 26, 12, 20, 7);
    FillOutlined(cr, {200, 200, 200}, b);
    cairo_rectangle(cr, 32, 6, 10, 7);
    FillOutlined(cr, {200, 200, 200}, b);
    cairo_rectangle(cr, 42, 7, 6, 3);
    FillOutlined(cr, {120, 120, 120}, b);
    // The first element spells out the pair type, which the plain braces after it need. The
    // doubles matter too, as the type is taken from them.
    for (auto [mx, my] : {std::pair{54.0, 6.0}, {58.0, 10.0}, {56.0, 3.0}, {61.0, 6.0}}) {
        cairo_arc(cr, mx, my, 1.4, 0, 2 * kPi);
        Fill(cr, {170, 200, 220});
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, 22, 30, 28, 12);
    FillOutlined(cr, {236, 226, 190}, b);
    // The sprig: a twig with needles in pairs along it.
    cairo_move_to(cr, 62, 56);
    cairo_curve_to(cr, 70, 40, 76, 26, 88, 14);
    Outline(cr, {110, 70, 36}, 2);
    // The needle pairs are spaced along the straight line between the twig's ends, close to its
    // gentle curve: from (64.6, 51.8) at t 0.1 to about (84.6, 19.5) at t 0.87.
    for (int i = 0; i < 8; ++i) {
        double t = 0.1 + i * 0.11, px = 62 + 26 * t, py = 56 - 42 * t;
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px - 8, py - 5);
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + 8, py + 2);
    }
    Outline(cr, {30, 90, 44}, 2);
}

void IconMooseCall(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    // A horn of rolled birch bark raised to the sky: warm cream bark with
    // dark marks across it, bound with cord, its open mouth dark inside.
    cairo_save(cr);
    // Moving (50, 32) to the origin and back makes the horn turn about its own middle. With y
    // pointing down a negative angle lifts the right end, so the mouth at x 86 rises by about 11
    // units.
    cairo_translate(cr, 50, 32);
    cairo_rotate(cr, -0.32);
    cairo_translate(cr, -50, -32);
    Poly(cr, {{8, 28}, {86, 12}, {86, 52}, {8, 36}});
    FillOutlined(cr, {222, 204, 160}, b);
    cairo_new_path(cr);
    // Each row holds a mark's left edge, top and length; they share a height of 3.2.
    const double marks[6][3] = {{20, 30, 6}, {32, 24, 8}, {44, 38, 7},
                                {56, 20, 9}, {64, 40, 8}, {74, 26, 6}};
    for (auto [mx, my, ml] : marks)
        cairo_rectangle(cr, mx, my, ml, 3.2);
    SetColour(cr, {36, 28, 24});
    cairo_fill(cr);
    for (double cx : {26.0, 62.0}) {
        // The horn's half-height grows evenly from 4 at x 8 to 20 at x 86. The cord at 26
        // therefore gets about 7.7 and the one at 62 about 15.1, matching the bark at the cord's
        // left edge.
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
    // A hand-held tracker: an aerial, a round radar screen with its sweep
    // and the blips of animals, two buttons.
    cairo_move_to(cr, 66, 8);
    // The aerial is drawn before the case, which covers its foot. Its red tip reaches y -1.5: the
    // box scales but does not clip, so parts may stand out over its edge.
    cairo_line_to(cr, 78, 0);
    Outline(cr, {40, 40, 44}, 3);
    cairo_arc(cr, 78, 1, 2.5, 0, 2 * kPi);
    Fill(cr, {200, 40, 30});
    cairo_new_path(cr);
    RoundedRect(cr, 26, 6, 48, 54, 6);
    FillOutlined(cr, {70, 74, 80}, b);
    cairo_arc(cr, 50, 26, 16, 0, 2 * kPi);
    FillOutlined(cr, {16, 50, 24}, b);
    cairo_new_path(cr);
    // Starting at the centre makes cairo_arc add the first straight side, and closing the path
    // adds the second, which gives a wedge. It runs from a little left of straight up (-1.9) round
    // to the right (-0.9), and its radius of 15 leaves a rim of the dark screen.
    cairo_move_to(cr, 50, 26);
    cairo_arc(cr, 50, 26, 15, -1.9, -0.9);
    cairo_close_path(cr);
    Fill(cr, {60, 170, 80});
    cairo_new_path(cr);
    SetColour(cr, {120, 230, 120});
    cairo_set_line_width(cr, 1);
    cairo_arc(cr, 50, 26, 8, 0, 2 * kPi);
    cairo_stroke(cr);
    for (auto [bx, by] : {std::pair{44.0, 20.0}, {58.0, 30.0}, {47.0, 35.0}}) {
        cairo_arc(cr, bx, by, 2.4, 0, 2 * kPi);
        Fill(cr, {200, 255, 160});
        cairo_new_path(cr);
    }
    cairo_arc(cr, 40, 52, 4, 0, 2 * kPi);
    FillOutlined(cr, {200, 40, 30}, b);
    cairo_new_path(cr);
    cairo_arc(cr, 60, 52, 4, 0, 2 * kPi);
    FillOutlined(cr, {200, 200, 60}, b);
}

void IconBinoculars(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    // The barrels mirror each other about x 50, but the streak and the glint sit left of centre on
    // both, as if lit from the same side.
    for (double cx : {28.0, 72.0}) {
        RoundedRect(cr, cx - 17, 8, 34, 44, 6);
        FillOutlined(cr, {46, 46, 50}, b);
        cairo_rectangle(cr, cx - 12, 12, 5, 30);
        Fill(cr, {110, 110, 120});
        cairo_new_path(cr);
        Ellipse(cr, cx, 50, 14, 6);
        FillOutlined(cr, kGlass, b);
        Ellipse(cr, cx - 5, 49, 4, 1.6);
        Fill(cr, {230, 244, 250});
        cairo_new_path(cr);
    }
    // The barrels end at x 45 and begin again at 55; the bridge from 44 to 56 overlaps each by one
    // unit, so no gap shows.
    cairo_rectangle(cr, 44, 16, 12, 16);
    FillOutlined(cr, {80, 80, 86}, b);
}

void IconMarkerFlags(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 60);
    for (int i = 0; i < 3; ++i) {
        // The poles stand at x 22, 48 and 74 with tops at 6, 10 and 14. The last flag's tip
        // reaches 96, just inside the box.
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
        // The folds must end on the corners of the zigzag edge above: x 36 runs from 2 to 62, x 64
        // from 8 to 68. Moving a corner means changing these too.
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
    // Each ring is stroked before the next is begun, since cairo_arc would otherwise join them
    // with a line.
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
    // The broad red stroke comes last, so it crosses the rings and the holes.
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
        // The rungs interpolate along both rails with the same t, so their ends stay on the rails.
        // They go from the feet at t 0 to t 0.8; the seat drawn afterwards covers the top of the
        // ladder.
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
    // The bait drum: a rusty steel barrel with dark hoops, its open top full
    // of sweet bait running down the side, and flies.
    RoundedRect(cr, 26, 16, 48, 62, 4);
    FillOutlined(cr, {166, 84, 40}, b);
    for (double hy : {30.0, 48.0, 66.0}) {
        cairo_rectangle(cr, 26, hy, 48, 4);
        FillOutlined(cr, {90, 44, 24}, b);
    }
    Ellipse(cr, 50, 17, 24, 6);
    FillOutlined(cr, {90, 44, 24}, b);
    // The smaller bait ellipse leaves the dark rim showing around it. The drip has the same colour
    // and comes after the hoops, so it runs over the first one.
    Ellipse(cr, 50, 17, 19, 4);
    Fill(cr, {214, 160, 46});
    cairo_new_path(cr);
    cairo_move_to(cr, 38, 20);
    cairo_curve_to(cr, 38, 28, 35, 32, 37, 40);
    Outline(cr, {214, 160, 46}, 4);
    for (auto [fx, fy] : {std::pair{86.0, 10.0}, {12.0, 14.0}, {90.0, 30.0}}) {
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
        // The middle print is raised by 10 to suggest a walking line. Each is two ovals 8 apart
        // and 7 wide, which leaves a cleft of one unit between the halves.
        double px = 24 + i * 24, py = 84 - (i % 2) * 10;
        Ellipse(cr, px - 4, py, 3.5, 7);
        Ellipse(cr, px + 4, py, 3.5, 7);
        Fill(cr, {60, 36, 20});
        cairo_new_path(cr);
    }
}

// Only the dashed frame is drawn and nothing is filled, so the background shows through. The dash
// lengths are in design units and scale with the icon.
void IconEmptySlot(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 100);
    cairo_set_dash(cr, nullptr, 0, 0);
    double dash[] = {8, 6};
    cairo_set_dash(cr, dash, 2, 0);
    RoundedRect(cr, 10, 10, 80, 80, 8);
    Outline(cr, {150, 130, 100}, 3);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Animal silhouettes in profile, facing right, lit from above: each with
// its own outline (the bear heavy and round-eared, the elk's rack of tines,
// the moose's high withers, bell and palms, the ram's curl).
namespace {
// The outline is a dark shade of the part's own colour instead of the default brown, so
// overlapping parts of one coat stay distinct without a hard line.
void Shape(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts, Colour c,
           const Box& b) {
    Poly(cr, pts);
    FillOutlined(cr, c, b, Shade(c, 0.45));
    cairo_new_path(cr);
}
} // namespace

void IconBear(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 64);
    // The far legs are lighter than the fur, the reverse of the elk and the ram: this fur is
    // nearly black, and a darker shade would hardly stand out.
    const Colour fur{40, 32, 28}, far = Shade(fur, 1.35);
    Shape(cr, {{58, 40}, {66, 40}, {65, 60}, {57, 60}}, far, b);
    Shape(cr, {{30, 40}, {38, 40}, {37, 60}, {30, 60}}, far, b);
    cairo_move_to(cr, 12, 42);
    cairo_curve_to(cr, 6, 24, 22, 14, 42, 15);
    cairo_curve_to(cr, 58, 15, 68, 17, 75, 22);
    cairo_curve_to(cr, 80, 19, 86, 19, 88, 23);
    cairo_line_to(cr, 96, 28);
    cairo_line_to(cr, 97, 32);
    cairo_line_to(cr, 90, 35);
    cairo_curve_to(cr, 84, 36, 80, 38, 76, 44);
    cairo_line_to(cr, 74, 48);
    cairo_curve_to(cr, 60, 50, 32, 50, 16, 48);
    cairo_close_path(cr);
    FillOutlined(cr, fur, b, Shade(fur, 0.45));
    cairo_new_path(cr);
    // The ears follow the body so that their own outlines show against the head.
    for (auto [ex, ey] : {std::pair{79.0, 17.0}, {86.0, 18.0}}) {
        cairo_arc(cr, ex, ey, 3.6, 0, 2 * kPi);
        FillOutlined(cr, fur, b, Shade(fur, 0.45));
        cairo_new_path(cr);
    }
    Shape(cr, {{88, 26}, {96, 28}, {97, 32}, {90, 34}, {86, 31}}, {150, 112, 74}, b);
    // The near legs overlap the body and end at y 62, two units below the far ones, which sets
    // them in front.
    Shape(cr, {{66, 38}, {77, 38}, {77, 59}, {80, 62}, {66, 62}, {67, 48}}, fur, b);
    Shape(cr, {{14, 36}, {30, 36}, {31, 50}, {30, 62}, {18, 62}, {19, 50}}, fur, b);
}

void IconElk(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 80);
    const Colour coat{160, 108, 58}, mane{84, 54, 30}, far = Shade(coat, 0.75);
    // The far legs, then the body and the near legs with their hocks and hooves.
    Shape(cr, {{60, 48}, {65, 48}, {64, 64}, {65, 77}, {61, 77}, {60, 64}}, far, b);
    Shape(cr, {{28, 48}, {34, 48}, {31, 62}, {32, 77}, {28, 77}, {27, 62}}, far, b);
    cairo_move_to(cr, 14, 44);
    cairo_curve_to(cr, 20, 36, 40, 36, 58, 33);
    cairo_curve_to(cr, 64, 30, 70, 22, 74, 16);
    cairo_line_to(cr, 80, 15);
    cairo_line_to(cr, 94, 24);
    cairo_line_to(cr, 95, 28);
    cairo_line_to(cr, 86, 29);
    cairo_curve_to(cr, 80, 32, 76, 38, 72, 48);
    cairo_curve_to(cr, 60, 53, 36, 53, 18, 50);
    cairo_close_path(cr);
    FillOutlined(cr, coat, b, Shade(coat, 0.45));
    cairo_new_path(cr);
    // The dark neck and mane, the pale rump.
    Shape(cr, {{60, 33}, {66, 27}, {74, 16}, {80, 16}, {82, 26}, {76, 36}, {72, 46}, {64, 42}},
          mane, b);
    Shape(cr, {{12, 40}, {20, 37}, {22, 48}, {16, 50}, {12, 46}}, {232, 206, 160}, b);
    Shape(cr, {{64, 48}, {70, 48}, {69, 64}, {70, 77}, {66, 77}, {65, 64}}, coat, b);
    Shape(cr, {{18, 46}, {28, 46}, {26, 58}, {27, 77}, {23, 77}, {21, 60}}, coat, b);
    // The rack: beams from the top of the skull sweeping back, tines forward.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The far antler (side 1) is drawn first, shifted 5 left and 2 up and in a duller colour, then
    // the near one over it. Both beams start at the same point on the skull, (78, 15).
    for (int side = 1; side >= 0; --side) {
        double dx = side * -5, dy = side * -2;
        cairo_move_to(cr, 78, 15);
        cairo_curve_to(cr, 74 + dx, 6 + dy, 64 + dx, 1 + dy, 50 + dx, 0 + dy);
        // Each row is a tine's root and tip. Tips are lowered by 2 when drawn, so the near
        // antler's first tine runs from (77, 11) to (86, 8). The last near tip lands at y -6,
        // above the design box, so the place needs some free room over it.
        const double tines[4][4] = {
            {77, 11, 86, 6}, {72, 6, 78, -2}, {64, 3, 68, -6}, {57, 1, 58, -8}};
        for (auto& t : tines) {
            cairo_move_to(cr, t[0] + dx * 0.8, t[1] + dy);
            cairo_line_to(cr, t[2] + dx * 0.8, t[3] + dy + 2);
        }
        Outline(cr, side ? Colour{140, 118, 84} : Colour{196, 176, 136}, 2.4);
    }
}

void IconMoose(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 80);
    // The legs have a paler colour of their own, and the far pair a darker shade of that.
    const Colour coat{56, 40, 30}, legs{126, 106, 88};
    Shape(cr, {{54, 46}, {59, 46}, {58, 62}, {59, 78}, {55, 78}, {54, 62}}, Shade(legs, 0.8), b);
    Shape(cr, {{24, 46}, {30, 46}, {28, 62}, {29, 78}, {25, 78}, {24, 62}}, Shade(legs, 0.8), b);
    cairo_move_to(cr, 14, 36);
    cairo_curve_to(cr, 22, 28, 40, 26, 50, 20); // the high withers
    cairo_curve_to(cr, 58, 18, 66, 22, 70, 28);
    cairo_line_to(cr, 84, 32);                  // the long face
    cairo_curve_to(cr, 92, 33, 97, 38, 95, 44); // the overhanging nose
    cairo_line_to(cr, 88, 45);
    cairo_line_to(cr, 80, 42);
    cairo_line_to(cr, 76, 44);
    cairo_line_to(cr, 75, 54); // the bell
    cairo_line_to(cr, 71, 46);
    cairo_curve_to(cr, 66, 50, 40, 50, 18, 48);
    // This curve ends on the starting point and rounds off the rump, so closing the path adds no
    // visible edge.
    cairo_curve_to(cr, 12, 46, 12, 40, 14, 36);
    cairo_close_path(cr);
    FillOutlined(cr, coat, b, Shade(coat, 0.45));
    cairo_new_path(cr);
    Shape(cr, {{58, 46}, {63, 46}, {62, 62}, {63, 78}, {59, 78}, {58, 62}}, legs, b);
    Shape(cr, {{18, 44}, {26, 44}, {23, 62}, {24, 78}, {20, 78}, {19, 62}}, legs, b);
    // The palms rising broad from the skull, fringed with points.
    Shape(cr,
          {{70, 28},
           {66, 22},
           {56, 20},
           {50, 12},
           {54, 12},
           {54, 6},
           {59, 10},
           {60, 3},
           {65, 9},
           {68, 2},
           {71, 9},
           {76, 4},
           {76, 12},
           {82, 10},
           {78, 20},
           {74, 28}},
          {196, 170, 126}, b);
}

void IconRam(cairo_t* cr, double x, double y, double w, double h) {
    Box b(cr, x, y, w, h, 100, 70);
    const Colour coat{134, 108, 82}, far = Shade(coat, 0.78);
    Shape(cr, {{56, 44}, {61, 44}, {60, 66}, {56, 66}}, far, b);
    Shape(cr, {{28, 44}, {33, 44}, {32, 66}, {28, 66}}, far, b);
    cairo_move_to(cr, 16, 34);
    cairo_curve_to(cr, 26, 26, 48, 26, 62, 26);
    cairo_curve_to(cr, 68, 24, 72, 20, 76, 17);
    cairo_line_to(cr, 84, 18);
    cairo_line_to(cr, 94, 28);
    cairo_line_to(cr, 92, 32);
    cairo_line_to(cr, 84, 32);
    cairo_curve_to(cr, 78, 36, 74, 42, 70, 48);
    cairo_curve_to(cr, 54, 52, 34, 52, 18, 48);
    cairo_curve_to(cr, 12, 44, 12, 38, 16, 34);
    cairo_close_path(cr);
    FillOutlined(cr, coat, b, Shade(coat, 0.45));
    cairo_new_path(cr);
    Shape(cr, {{12, 36}, {18, 33}, {20, 46}, {14, 47}}, {236, 226, 206}, b);
    Shape(cr, {{86, 26}, {94, 28}, {92, 32}, {86, 31}}, {226, 214, 190}, b);
    Shape(cr, {{60, 46}, {66, 46}, {65, 66}, {60, 66}}, coat, b);
    Shape(cr, {{20, 44}, {28, 44}, {27, 66}, {22, 66}}, coat, b);
    // The curl: from the top of the skull back, down and round past the cheek.
    cairo_new_path(cr);
    // The negative arc runs with falling angles through three quarters of a turn: from about (79,
    // 15) over the top, back and down, then forward to about (85, 27).
    cairo_arc_negative(cr, 76, 24, 9, -kPi * 0.4, -kPi * 1.9);
    Outline(cr, {96, 80, 56}, 7);
    // The first stroke cleared the path, so the arc is built again. The lighter stroke of 4.6 over
    // the dark one of 7 leaves a rim of 1.2 on each side.
    cairo_arc_negative(cr, 76, 24, 9, -kPi * 0.4, -kPi * 1.9);
    Outline(cr, {206, 186, 146}, 4.6);
}

} // namespace assetgen::ui
