// The weapons on their buttons, each seen from its right side: shaded wood
// and steel lit from above, the parts a hunter knows them by.
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/ui/icon_box.h"
#include "tools/assetgen/data/ui/icons.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace assetgen::ui {
namespace {

constexpr double kPi = 3.14159265358979;
const Colour kLine{26, 18, 10};
const Colour kWalnut{150, 96, 48}, kDarkWalnut{104, 62, 30}, kMaple{164, 98, 46};
const Colour kBlue{58, 64, 78}, kStainlessSteel{150, 156, 166}, kBlack{44, 44, 48};
const Colour kBrassy{200, 160, 70}, kOlive{96, 110, 54}, kRubberBlack{40, 40, 42};

void Path(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
    cairo_new_path(cr);
    for (auto [x, y] : pts)
        cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

// A closed smooth outline through the points (a Catmull-Rom loop), for
// stocks and grips.
void Smooth(cairo_t* cr, std::initializer_list<std::pair<double, double>> list) {
    const auto* p = list.begin();
    const int n = int(list.size());
    auto at = [&](int i) { return p[((i % n) + n) % n]; };
    cairo_new_path(cr);
    cairo_move_to(cr, p[0].first, p[0].second);
    for (int i = 0; i < n; ++i) {
        auto a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        cairo_curve_to(cr, b.first + (c.first - a.first) / 6, b.second + (c.second - a.second) / 6,
                       c.first - (d.first - b.first) / 6, c.second - (d.second - b.second) / 6,
                       c.first, c.second);
    }
    cairo_close_path(cr);
}

// Fills the current path lit from above (bright along the top edge y0, dark
// along the bottom y1) and outlines it.
void Lit(cairo_t* cr, Colour base, double y0, double y1, const IconBox& b, Colour line = kLine) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    auto stop = [p](double t, Colour c) {
        cairo_pattern_add_color_stop_rgb(p, t, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    };
    stop(0, Shade(base, 1.45));
    stop(0.3, Shade(base, 1.1));
    stop(0.6, base);
    stop(1, Shade(base, 0.55));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, line);
    cairo_set_line_width(cr, 1.1 * b.unit);
    cairo_stroke(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, Colour c, double w) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColour(cr, c);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

void TriggerGuard(cairo_t* cr, double x0, double x1, double y, Colour c, const IconBox& b) {
    // An open loop under the action and the trigger's curve inside it.
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0, y + 7, x1, y + 7, x1, y);
    SetColour(cr, Shade(c, 0.7));
    cairo_set_line_width(cr, std::max(1.4, 1.4 * b.unit));
    cairo_stroke(cr);
    double m = (x0 + x1) / 2;
    cairo_move_to(cr, m - 1, y);
    cairo_curve_to(cr, m, y + 2, m + 1, y + 3, m - 1, y + 4.5);
    SetColour(cr, kLine);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A telescopic sight: ocular bell, tube, objective bell, on two rings.
void Scope(cairo_t* cr, double x0, double x1, double y, double r, Colour c, const IconBox& b) {
    double len = x1 - x0;
    for (double f : {0.3, 0.68}) {
        cairo_rectangle(cr, x0 + len * f - 2, y + r - 1, 4, r + 2);
        Lit(cr, c, y, y + 2 * r, b);
    }
    Path(cr, {{x0, y - r * 1.3},
              {x0 + len * 0.16, y - r * 1.3},
              {x0 + len * 0.22, y - r},
              {x0 + len * 0.74, y - r},
              {x0 + len * 0.84, y - r * 1.6},
              {x1, y - r * 1.6},
              {x1, y + r * 1.6},
              {x0 + len * 0.84, y + r * 1.6},
              {x0 + len * 0.74, y + r},
              {x0 + len * 0.22, y + r},
              {x0 + len * 0.16, y + r * 1.3},
              {x0, y + r * 1.3}});
    Lit(cr, c, y - r * 1.6, y + r * 1.6, b);
    // The objective lens catching the light.
    Path(cr, {{x1 - 2.2, y - r * 1.2}, {x1 - 0.6, y - r * 1.2}, {x1 - 0.6, y}, {x1 - 2.2, y}});
    SetColour(cr, {170, 200, 230});
    cairo_fill(cr);
    // The turret on top.
    cairo_rectangle(cr, x0 + len * 0.46, y - r - 3, len * 0.08, 3);
    Lit(cr, c, y - r - 3, y - r, b);
}

} // namespace

void IconRifle(cairo_t* cr, double x, double y, double w, double h) {
    HardEdged edge(cr);
    IconBox b(cr, x, y, w, h, 200, 52);
    // The sporter stock in profile: the straight comb falling a little
    // from the cheek rest to the heel, the butt pad square across, the
    // belly rising from the toe to the pistol grip's cap, the grip's
    // front curving up into the trigger guard, the wrist slim behind the
    // action.
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 21);                       // heel
    cairo_line_to(cr, 58, 17.5);                    // comb nose
    cairo_curve_to(cr, 64, 17.5, 68, 21, 74, 22.5); // down into the wrist
    cairo_line_to(cr, 90, 21);                      // to the action
    cairo_line_to(cr, 92, 29);                      // under the action
    cairo_line_to(cr, 84, 30);                      // the guard's front
    cairo_curve_to(cr, 78, 31, 76, 36, 75, 43);     // the grip's front
    cairo_line_to(cr, 66, 44.5);                    // the grip cap
    cairo_curve_to(cr, 64, 38, 62, 34, 56, 33);     // the grip's back
    cairo_curve_to(cr, 40, 34.5, 24, 38, 9, 44);    // the belly to the toe
    cairo_close_path(cr);
    Lit(cr, kWalnut, 17, 45, b);
    Path(cr, {{4, 21.5}, {9, 21}, {10, 44}, {5, 45.5}});
    Lit(cr, kRubberBlack, 21, 46, b);
    // The cheek rest's edge and the grip cap.
    cairo_move_to(cr, 22, 24);
    cairo_curve_to(cr, 34, 22.5, 46, 22, 56, 24);
    SetColour(cr, Shade(kWalnut, 0.7));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    Line(cr, 66.5, 43.6, 75, 42.2, kLine, 2.0);
    // The fore-end under the barrel.
    Path(cr, {{92, 24}, {162, 24}, {165, 28}, {162, 31}, {96, 34}});
    Lit(cr, kWalnut, 24, 34, b);
    TriggerGuard(cr, 96, 110, 31, kBlue, b);
    // Receiver, bolt and barrel.
    Path(cr, {{86, 19}, {128, 19}, {128, 27}, {86, 28}});
    Lit(cr, kBlue, 19, 28, b);
    Path(cr, {{128, 20}, {198, 21.5}, {198, 24}, {128, 26}});
    Lit(cr, kBlue, 20, 26, b);
    Line(cr, 120, 25, 126, 31, kLine, 3);
    Line(cr, 120, 25, 126, 31, kStainlessSteel, 1.5);
    cairo_arc(cr, 127, 32, 2.8, 0, 2 * kPi);
    Lit(cr, kStainlessSteel, 29, 35, b);
    Scope(cr, 82, 150, 10, 4, kBlack, b);
}

void IconShotgun(cairo_t* cr, double x, double y, double w, double h) {
    HardEdged edge(cr);
    IconBox b(cr, x, y, w, h, 200, 52);
    // A field stock in profile: the comb falling gently from the wrist to
    // the heel, the butt pad square across, the belly sweeping up from the
    // toe into a rounded semi-pistol grip behind the trigger guard.
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 25);                       // heel
    cairo_line_to(cr, 62, 19);                      // comb
    cairo_curve_to(cr, 70, 18, 76, 17.5, 82, 17.5); // the wrist to the receiver
    cairo_line_to(cr, 84, 29);                      // under the receiver
    cairo_line_to(cr, 80, 30);
    cairo_curve_to(cr, 74, 31, 72, 35, 70, 40);   // the grip's front
    cairo_line_to(cr, 62, 41);                    // the grip's heel
    cairo_curve_to(cr, 58, 36, 54, 34, 48, 34.5); // into the belly
    cairo_curve_to(cr, 34, 36, 20, 40, 9, 45);    // to the toe
    cairo_close_path(cr);
    Lit(cr, kDarkWalnut, 17, 45, b);
    Path(cr, {{4, 25.5}, {9, 25}, {10, 44.5}, {5, 46}});
    Lit(cr, kRubberBlack, 25, 46, b);
    TriggerGuard(cr, 88, 102, 30, kBlue, b);
    // Receiver with its ejection port, the magazine tube and barrel.
    Path(cr, {{80, 16}, {118, 16}, {118, 30}, {80, 31}});
    Lit(cr, kBlue, 16, 31, b);
    // The receiver's rounded top catching the light, and its lower bevel.
    Line(cr, 82, 19.4, 116.5, 19.4, {176, 186, 204}, 1.5);
    Line(cr, 82, 27.5, 116.5, 27, Shade(kBlue, 0.6), 1.0);
    cairo_rectangle(cr, 96, 19, 14, 5);
    SetColour(cr, {16, 16, 20});
    cairo_fill(cr);
    cairo_rectangle(cr, 118, 22, 64, 5);
    Lit(cr, kBlue, 22, 27, b);
    cairo_rectangle(cr, 118, 15, 80, 6);
    Lit(cr, kBlue, 15, 21, b);
    // The ventilated rib and the bead.
    Line(cr, 118, 13.5, 197, 13.5, Shade(kBlue, 1.4), 1.4);
    for (double px = 124; px < 196; px += 8)
        Line(cr, px, 13.5, px, 15, kLine, 1);
    cairo_arc(cr, 197.5, 13.5, 1.6, 0, 2 * kPi);
    SetColour(cr, {250, 236, 190});
    cairo_fill(cr);
    // The grooved pump fore-end.
    Path(cr, {{126, 19}, {166, 19}, {168, 23}, {166, 30}, {126, 30}, {124, 23}});
    Lit(cr, kWalnut, 19, 30, b);
    for (double px = 131; px < 164; px += 5)
        Line(cr, px, 21, px, 28.5, Shade(kWalnut, 0.55), 1.2);
}

void IconBow(cairo_t* cr, double x, double y, double w, double h) {
    HardEdged edge(cr);
    IconBox b(cr, x, y, w, h, 200, 52);
    // The compound bow in full side profile, laid along the card as long as
    // the guns on theirs: the riser in the middle with its grip swelling
    // down towards the string, the split limbs sweeping out to the cams,
    // the one straight string beneath, the sight's pins standing above and
    // the arrow lying ready along the top of the bow.
    const double mid = 100, top = 20, stringY = 44;
    auto stroke = [&](Colour c, double width) {
        SetColour(cr, kLine);
        cairo_set_line_width(cr, width + 2 * b.unit);
        cairo_stroke_preserve(cr);
        SetColour(cr, c);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    const Colour limb{64, 70, 56}, riser{88, 96, 72}, cam{150, 156, 166};
    // The string from cam to cam.
    Line(cr, 20, stringY, 180, stringY, {70, 56, 40}, 1.8);
    for (int side : {-1, 1}) {
        double x0 = mid + side * 36, x1 = mid + side * 78;
        auto limbPath = [&] {
            cairo_move_to(cr, x0, top + 5);
            cairo_curve_to(cr, mid + side * 54, top + 3, mid + side * 68, top + 8, x1, stringY - 9);
        };
        limbPath();
        stroke(limb, 5.4);
        limbPath();
        SetColour(cr, {196, 200, 186});
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        // The cam: an eccentric wheel with its axle, the string leaving it.
        double cx = x1 + side * 1, cy = stringY - 5;
        cairo_arc(cr, cx, cy, 5.6, 0, 2 * kPi);
        Lit(cr, cam, cy - 5.6, cy + 5.6, b);
        cairo_arc(cr, cx - side * 1.2, cy - 1.2, 1.6, 0, 2 * kPi);
        SetColour(cr, kLine);
        cairo_fill(cr);
    }
    // The riser, its grip swelling down towards the string, a window cut
    // through it beside the grip.
    Smooth(cr, {{mid - 40, top + 2},
                {mid, top - 1},
                {mid + 40, top + 2},
                {mid + 38, top + 8},
                {mid + 12, top + 9},
                {mid + 7, top + 19},
                {mid - 7, top + 19},
                {mid - 12, top + 9},
                {mid - 38, top + 8}});
    Lit(cr, riser, top - 1, top + 19, b);
    Smooth(
        cr,
        {{mid + 16, top + 2.5}, {mid + 32, top + 3}, {mid + 30, top + 5.5}, {mid + 17, top + 5.5}});
    SetColour(cr, kLine);
    cairo_fill(cr);
    // The grip's rubber wrap.
    Smooth(cr,
           {{mid - 6, top + 10}, {mid + 6, top + 10}, {mid + 5, top + 18}, {mid - 5, top + 18}});
    Lit(cr, kRubberBlack, top + 10, top + 18, b);
    // The sight standing up from the riser: its bracket and the ring of
    // three coloured pins.
    cairo_rectangle(cr, mid - 14, top - 8, 2.6, 8);
    Lit(cr, {60, 60, 64}, top - 8, top, b);
    cairo_arc(cr, mid - 13, top - 11, 4.6, 0, 2 * kPi);
    SetColour(cr, kLine);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, mid - 15 + i * 2, top - 11, 0.9, 0, 2 * kPi);
        SetColour(cr, i == 0   ? Colour{250, 214, 40}
                      : i == 1 ? Colour{70, 236, 70}
                               : Colour{244, 64, 40});
        cairo_fill(cr);
    }
    // The arrow lying ready along the top of the bow: nock and fletching
    // to the left, the broadhead to the right.
    const double ay = top - 3, a0 = 40, a1 = 168;
    Line(cr, a0, ay, a1 - 9, ay, kLine, 3.0);
    Line(cr, a0, ay, a1 - 9, ay, {70, 70, 76}, 1.5);
    Path(cr, {{a1, ay}, {a1 - 10, ay - 4.4}, {a1 - 7.5, ay}, {a1 - 10, ay + 4.4}});
    Lit(cr, Colour{196, 200, 210}, ay - 5, ay + 5, b);
    for (int side : {-1, 1}) {
        Path(cr, {{a0 + 3, ay + side},
                  {a0 + 5, ay + side * 5},
                  {a0 + 16, ay + side * 5},
                  {a0 + 14, ay + side}});
        Lit(cr, side < 0 ? Colour{236, 232, 220} : Colour{220, 50, 30}, ay - 6, ay + 6, b);
    }
    Path(cr, {{a0 - 2, ay - 1.8}, {a0 + 2, ay - 1.8}, {a0 + 2, ay + 1.8}, {a0 - 2, ay + 1.8}});
    Lit(cr, Colour{230, 200, 60}, ay - 2, ay + 2, b);
}

void IconMuzzleLoader(cairo_t* cr, double x, double y, double w, double h) {
    HardEdged edge(cr);
    IconBox b(cr, x, y, w, h, 200, 52);
    // A full-stocked flintlock: curly maple, brass butt plate and patch box,
    // the long octagonal barrel seated in the fore-stock, ramrod underneath,
    // the lock at the breech. The butt drops from a curved comb to the slim
    // wrist behind the lock.
    cairo_new_path(cr);
    cairo_move_to(cr, 5, 20.5);                   // heel
    cairo_curve_to(cr, 22, 21, 42, 24, 56, 26.5); // the comb dropping to the wrist
    cairo_curve_to(cr, 62, 27, 66, 25, 72, 24.5); // up to the breech
    cairo_line_to(cr, 186, 24);                   // the fore-stock under the barrel
    cairo_line_to(cr, 187, 28.5);
    cairo_line_to(cr, 76, 31);
    cairo_curve_to(cr, 68, 32, 62, 33, 56, 35);  // the slim wrist's underside
    cairo_curve_to(cr, 40, 38, 22, 42, 8, 47.5); // the belly to the toe
    cairo_curve_to(cr, 11, 40, 11, 28, 5, 20.5); // the crescent of the butt
    cairo_close_path(cr);
    Lit(cr, kMaple, 20, 47.5, b);
    // The maple's curl: stripes across the butt.
    for (double px = 14; px < 54; px += 6)
        Line(cr, px, 25 + (px - 14) * 0.05, px + 3, 40 - (px - 14) * 0.12, Shade(kMaple, 0.72), 1);
    // The brass butt plate following the crescent.
    cairo_new_path(cr);
    cairo_move_to(cr, 3, 20);
    cairo_line_to(cr, 6, 20.5);
    cairo_curve_to(cr, 12, 28, 12, 40, 9, 47.5);
    cairo_line_to(cr, 6, 47);
    cairo_curve_to(cr, 8.5, 40, 8.5, 28, 3, 20);
    cairo_close_path(cr);
    Lit(cr, kBrassy, 20, 47.5, b);
    cairo_rectangle(cr, 18, 29, 12, 5);
    Lit(cr, kBrassy, 29, 34, b);
    TriggerGuard(cr, 64, 80, 32, kBrassy, b);
    // The octagonal barrel, heavy enough to read: its lit top flat.
    cairo_rectangle(cr, 62, 19, 136, 5.5);
    Lit(cr, {64, 60, 56}, 19, 24.5, b);
    Line(cr, 64, 20.4, 196, 20.4, {150, 146, 138}, 0.9);
    Line(cr, 84, 29.5, 188, 27.5, {110, 74, 40}, 1.6);
    cairo_arc(cr, 188, 27.5, 1.3, 0, 2 * kPi);
    SetColour(cr, kBrassy);
    cairo_fill(cr);
    cairo_rectangle(cr, 194, 15.5, 2, 3);
    SetColour(cr, {230, 230, 224});
    cairo_fill(cr);
    // The lock, drawn large: the plate, the brass pan, the frizzen standing
    // over it and the cock holding its flint in its jaws.
    Smooth(cr, {{52, 23}, {68, 21.5}, {84, 23}, {85, 28}, {70, 30}, {54, 29}});
    Lit(cr, {96, 96, 102}, 21.5, 30, b);
    cairo_rectangle(cr, 74, 23, 6, 2.6);
    Lit(cr, kBrassy, 23, 25.6, b);
    Path(cr, {{77, 11}, {81, 11}, {82, 23}, {77.5, 23}});
    Lit(cr, {170, 172, 180}, 11, 23, b);
    cairo_move_to(cr, 60, 25);
    cairo_curve_to(cr, 58, 19, 61, 13, 66, 11.5);
    SetColour(cr, kLine);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, 60, 25);
    cairo_curve_to(cr, 58, 19, 61, 13, 66, 11.5);
    SetColour(cr, {176, 178, 186});
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    Path(cr, {{64, 8}, {71, 8}, {71, 13}, {64, 13}});
    Lit(cr, {150, 152, 160}, 8, 13, b);
    Path(cr, {{71, 9}, {75, 9.5}, {75, 12}, {71, 12.5}});
    Lit(cr, {80, 76, 70}, 9, 12.5, b);
    cairo_arc(cr, 64, 26, 1.4, 0, 2 * kPi);
    SetColour(cr, kLine);
    cairo_fill(cr);
}

void IconPistol(cairo_t* cr, double x, double y, double w, double h) {
    HardEdged edge(cr);
    IconBox b(cr, x, y, w, h, 140, 48);
    // A scoped long-barrelled revolver: a rounded wooden grip raked back
    // under the frame, the stainless frame and fluted cylinder, the hammer
    // spur, the trigger in its guard, the scope on its rings.
    Smooth(
        cr,
        {{42, 24}, {50, 26}, {53, 31}, {51, 38}, {49, 45}, {41, 48}, {33, 46}, {33, 38}, {38, 29}});
    Lit(cr, kDarkWalnut, 27, 47, b);
    for (double py = 34; py < 45; py += 3)
        Line(cr, 36 - (py - 34) * 0.1, py, 48 - (py - 34) * 0.2, py, Shade(kDarkWalnut, 0.6), 0.8);
    // The guard's loop under the frame, the trigger inside it.
    cairo_move_to(cr, 52, 31);
    cairo_curve_to(cr, 51, 40, 62, 40, 63, 31);
    SetColour(cr, kLine);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    SetColour(cr, kStainlessSteel);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_move_to(cr, 56, 31);
    cairo_curve_to(cr, 57, 33, 58, 35, 56, 37);
    SetColour(cr, kLine);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Frame, cylinder and barrel with its rib.
    Path(cr, {{42, 17}, {60, 17}, {62, 31}, {44, 32}});
    Lit(cr, kStainlessSteel, 17, 32, b);
    cairo_rectangle(cr, 60, 17, 20, 14);
    Lit(cr, kStainlessSteel, 17, 31, b);
    for (double py : {21.0, 24.5, 28.0})
        Line(cr, 62, py, 78, py, Shade(kStainlessSteel, 0.55), 1);
    cairo_rectangle(cr, 80, 18, 56, 8);
    Lit(cr, kStainlessSteel, 18, 26, b);
    Line(cr, 80, 20.4, 135, 20.4, {244, 246, 250}, 1.5);
    Line(cr, 80, 24.6, 135, 24.6, Shade(kStainlessSteel, 0.55), 1.0);
    // The hammer's spur behind the frame.
    Path(cr, {{37, 14}, {43, 12}, {46, 18}, {42, 19}});
    Lit(cr, kStainlessSteel, 12, 19, b);
    Scope(cr, 54, 126, 7, 3.3, kBlack, b);
    // The mount: two rings' bases clamped down on the top strap.
    for (double mx : {75.6, 103.0}) {
        Path(cr, {{mx - 3, 9}, {mx + 3, 9}, {mx + 4, 18}, {mx - 4, 18}});
        Lit(cr, kBlack, 9, 18, b);
    }
}

void IconRocketLauncher(cairo_t* cr, double x, double y, double w, double h) {
    HardEdged edge(cr);
    IconBox b(cr, x, y, w, h, 200, 52);
    // The launch tube with its flared rear end, the sights, a front grip and
    // the trigger grip, the yellow band of a live round.
    Path(cr, {{12, 7},
              {28, 13},
              {186, 13},
              {190, 11},
              {196, 11},
              {196, 33},
              {190, 33},
              {186, 31},
              {28, 31},
              {12, 37}});
    Lit(cr, kOlive, 7, 37, b);
    Line(cr, 26, 15.5, 184, 15.5, Shade(kOlive, 1.5), 1.5); // the light along its top
    Line(cr, 26, 28.5, 184, 28.5, Shade(kOlive, 0.6), 1.5);
    // The open rear end's dark mouth and the muzzle ring.
    Path(cr, {{12, 8}, {15, 9.5}, {15, 34.5}, {12, 36}});
    SetColour(cr, {20, 20, 20});
    cairo_fill(cr);
    cairo_rectangle(cr, 186, 11, 4, 22);
    Lit(cr, Shade(kOlive, 0.7), 11, 33, b);
    // The rocket's nose peeping from the muzzle: the warhead's cone.
    Path(cr, {{196, 14}, {199, 22}, {196, 30}});
    Lit(cr, Colour{120, 120, 110}, 14, 30, b);
    cairo_rectangle(cr, 120, 13, 8, 18);
    Lit(cr, {214, 180, 44}, 13, 31, b);
    cairo_rectangle(cr, 40, 13, 5, 18);
    Lit(cr, Shade(kOlive, 0.6), 13, 31, b);
    // Rear and front sights.
    Path(cr, {{60, 13}, {62, 5}, {68, 5}, {70, 13}});
    Lit(cr, kBlack, 5, 13, b);
    cairo_arc(cr, 65, 8, 1.4, 0, 2 * kPi);
    SetColour(cr, {200, 200, 190});
    cairo_fill(cr);
    Path(cr, {{170, 13}, {172, 7}, {175, 7}, {176, 13}});
    Lit(cr, kBlack, 7, 13, b);
    // Grips: the trigger grip with its guard, the front grip.
    // Each grip raked back like a pistol's, with finger grooves at its
    // front; the trigger in its guard ahead of the rear one.
    auto grip = [&](double x0, double depth) {
        Path(cr, {{x0, 30},
                  {x0 + 12, 30},
                  {x0 + 10, 30 + depth * 0.5},
                  {x0 + 8, 30 + depth},
                  {x0 + 1, 30 + depth},
                  {x0 - 3, 31}});
        Lit(cr, kRubberBlack, 30, 30 + depth, b);
        for (double f : {0.35, 0.6, 0.85})
            Line(cr, x0 + 10 - f * 3, 30 + depth * f, x0 + 12 - f * 3, 30 + depth * f,
                 Shade(kRubberBlack, 0.5), 1);
    };
    // The trigger housing under the tube, the rear grip and the guard
    // hanging from it.
    Path(cr, {{76, 30}, {108, 30}, {108, 35}, {78, 35}});
    Lit(cr, kRubberBlack, 30, 35, b);
    grip(78, 17);
    TriggerGuard(cr, 92, 104, 35, kBlack, b);
    grip(134, 13);
}

} // namespace assetgen::ui
