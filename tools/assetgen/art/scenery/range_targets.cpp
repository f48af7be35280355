#include "tools/assetgen/art/scenery/range_targets.h"

#include "tools/assetgen/core/canvas.h"

#include <cmath>
#include <utility>
#include <vector>

namespace art {

using assetgen::Canvas;
using assetgen::Colour;
using assetgen::SetColour;

namespace {

const Colour kPaper{238, 232, 212};
const Colour kInk{34, 30, 28};
const Colour kRed{200, 30, 24};
const Colour kWood{140, 98, 56};
const Colour kWoodDark{70, 46, 24};

// A wooden stand: two splayed legs on flat feet, a cross brace, a back
// leg bracing it and a ledge under the paper.
void Stand(cairo_t* cr, int w, int h, double paperTop, double paperBottom) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    auto plank = [&](double x0, double y0, double x1, double y1, double width) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        SetColour(cr, kWoodDark);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
        cairo_move_to(cr, x0 - width * 0.15, y0);
        cairo_line_to(cr, x1 - width * 0.15, y1);
        SetColour(cr, kWood);
        cairo_set_line_width(cr, width * 0.55);
        cairo_stroke(cr);
    };
    const double foot = h - 6;
    plank(w * 0.5, paperTop + 10, w * 0.5 + 8, foot, 8); // the back leg, seen behind
    plank(w * 0.22, paperTop - 6, w * 0.15, foot, 11);
    plank(w * 0.78, paperTop - 6, w * 0.85, foot, 11);
    plank(w * 0.17, foot - 34, w * 0.83, foot - 34, 7); // the cross brace
    // Feet: short boards the legs stand on.
    for (double fx : {w * 0.15, w * 0.85}) {
        cairo_rectangle(cr, fx - 16, foot - 2, 32, 8);
        SetColour(cr, kWoodDark);
        cairo_fill(cr);
        cairo_rectangle(cr, fx - 15, foot - 1, 30, 3);
        SetColour(cr, kWood);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, w * 0.16, paperBottom - 4, w * 0.68, 12);
    SetColour(cr, kWoodDark);
    cairo_fill(cr);
    cairo_rectangle(cr, w * 0.16, paperBottom - 4, w * 0.68, 4);
    SetColour(cr, kWood);
    cairo_fill(cr);
}

void Rings(cairo_t* cr, double cx, double cy, double outer) {
    // Scoring rings outward from the bullseye, which is 30 pixels across:
    // a black disc with a red centre.
    // Few, bold rings, so that they stay rings when the target is small.
    for (int i = 3; i >= 1; --i) {
        double r = kBullseyeDiameter / 2.0 + (outer - kBullseyeDiameter / 2.0) * i / 3;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        SetColour(cr, i % 2 ? kPaper : Colour{214, 206, 182});
        cairo_fill_preserve(cr);
        SetColour(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, kBullseyeDiameter / 2.0, 0, 2 * M_PI);
    SetColour(cr, kInk);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, kBullseyeDiameter / 4.0, 0, 2 * M_PI);
    SetColour(cr, kRed);
    cairo_fill(cr);
}

void Paper(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    SetColour(cr, kPaper);
    cairo_fill_preserve(cr);
    SetColour(cr, {120, 112, 96});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// An animal's outline printed on the paper: a smooth curve through the
// middles of a control polygon's sides, filled dark and inked round.
void Silhouette(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, double ox,
                double oy, double k) {
    auto at = [&](std::size_t i) {
        auto [x, y] = pts[i % pts.size()];
        return std::pair{ox + x * k, oy + y * k};
    };
    auto mid = [&](std::size_t i) {
        auto [ax, ay] = at(i);
        auto [bx, by] = at(i + 1);
        return std::pair{(ax + bx) / 2, (ay + by) / 2};
    };
    cairo_new_path(cr);
    auto [sx, sy] = mid(0);
    cairo_move_to(cr, sx, sy);
    for (std::size_t i = 1; i <= pts.size(); ++i) {
        auto [cx, cy] = at(i);
        auto [ex, ey] = mid(i);
        cairo_curve_to(cr, cx, cy, cx, cy, ex, ey);
    }
    cairo_close_path(cr);
    SetColour(cr, {86, 70, 54});
    cairo_fill_preserve(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

TargetPicture RoundTarget() {
    // Set 20: the classic ring target, bullseye at (182, 122).
    const int w = 364, h = 300;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Stand(cr, w, h, 20, 226);
    Paper(cr, 72, 12, 220, 220);
    Rings(cr, 182, 122, 104);
    return {20, "ring target", {182, 122}, c.image()};
}

TargetPicture ElkTarget() {
    // Set 19: an elk on the paper, bullseye on its heart at (210, 157).
    const int w = 420, h = 360;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Stand(cr, w, h, 20, 290);
    Paper(cr, 30, 8, 360, 282);
    // A bull elk facing right: deep chest, maned neck, four legs with
    // their joints and hooves.
    Silhouette(cr,
               {{24, 104},  {60, 92},   {120, 96},  {186, 86},  {214, 70},  {236, 40},  {250, 24},
                {262, 20},  {272, 30},  {296, 50},  {300, 62},  {284, 68},  {262, 66},  {250, 86},
                {242, 110}, {238, 142}, {232, 150}, {234, 186}, {238, 214}, {232, 222}, {222, 222},
                {222, 190}, {214, 154}, {204, 156}, {204, 190}, {206, 216}, {198, 222}, {190, 222},
                {190, 186}, {186, 160}, {120, 160}, {84, 158},  {74, 176},  {80, 214},  {74, 222},
                {64, 222},  {62, 184},  {56, 170},  {50, 184},  {54, 214},  {48, 222},  {38, 222},
                {38, 180},  {28, 150},  {20, 124}},
               40, 40, 1.0);
    // An ear laid back behind the rack.
    cairo_new_path(cr);
    cairo_move_to(cr, 296, 66);
    cairo_line_to(cr, 278, 52);
    cairo_line_to(cr, 290, 70);
    cairo_close_path(cr);
    SetColour(cr, {86, 70, 54});
    cairo_fill(cr);
    // The rack printed with the animal, inside the sheet: both beams sweep
    // up and back from the head, tines rising off them.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, {86, 70, 54});
    for (double side : {1.0, 0.0}) {
        double dx = side * -12, dy = side * -2;
        cairo_set_line_width(cr, side > 0 ? 4 : 5);
        cairo_move_to(cr, 302 + dx * 0.3, 62);
        cairo_curve_to(cr, 298 + dx, 46 + dy, 284 + dx, 32 + dy, 262 + dx, 24 + dy);
        cairo_stroke(cr);
        cairo_set_line_width(cr, side > 0 ? 3 : 3.5);
        const double tines[][4] = {
            {300, 54, 10, -6}, {296, 44, 8, -12}, {286, 34, 6, -14}, {274, 28, 2, -10}};
        for (const auto& t : tines) {
            cairo_move_to(cr, t[0] + dx, t[1] + dy);
            cairo_line_to(cr, t[0] + dx + t[2], t[1] + dy + t[3]);
        }
        cairo_stroke(cr);
    }
    Rings(cr, 210, 157, 40);
    return {19, "elk target", {210, 157}, c.image()};
}

TargetPicture BearTarget() {
    // Set 18: a black bear, bullseye behind the shoulder at (194, 166).
    const int w = 388, h = 380;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Stand(cr, w, h, 50, 300);
    Paper(cr, 24, 40, 340, 260);
    // A black bear walking right: a heavy rounded body, no shoulder hump,
    // a straight face to a long muzzle, round ears, thick legs and paws.
    Silhouette(cr,
               {{14, 150},  {20, 104},  {60, 78},   {130, 70},  {200, 70},  {236, 78},  {252, 64},
                {262, 56},  {272, 62},  {286, 74},  {318, 92},  {326, 104}, {318, 112}, {290, 118},
                {270, 126}, {262, 150}, {264, 200}, {274, 222}, {246, 224}, {238, 196}, {228, 170},
                {214, 174}, {214, 204}, {222, 224}, {194, 224}, {190, 196}, {184, 172}, {118, 176},
                {96, 178},  {92, 204},  {100, 224}, {72, 224},  {68, 200},  {60, 184},  {48, 196},
                {52, 222},  {26, 222},  {26, 196},  {16, 172}},
               26, 60, 1.0);
    Rings(cr, 194, 166, 38);
    return {18, "bear target", {194, 166}, c.image()};
}

} // namespace

std::vector<TargetPicture> DrawTargets() {
    return {RoundTarget(), ElkTarget(), BearTarget()};
}

assetgen::RgbaImage DrawBulletHole() {
    Canvas c(24, 24);
    cairo_t* cr = c.cr();
    // Torn paper round a dark hole.
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        double a = i * M_PI / 5, r = i % 2 ? 7.5 : 10.5;
        if (i == 0)
            cairo_move_to(cr, 12 + std::cos(a) * r, 12 + std::sin(a) * r);
        else
            cairo_line_to(cr, 12 + std::cos(a) * r, 12 + std::sin(a) * r);
    }
    cairo_close_path(cr);
    SetColour(cr, {200, 190, 166});
    cairo_fill(cr);
    cairo_arc(cr, 12, 12, 5.5, 0, 2 * M_PI);
    SetColour(cr, {24, 20, 18});
    cairo_fill(cr);
    return c.image();
}

assetgen::RgbaImage DrawStuckArrow() {
    // The shaft runs from the impact point (6, 19) back up to the fletching
    // and the nock, which stick out towards the hunter.
    Canvas c(40, 30);
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, {40, 60, 30});
    cairo_move_to(cr, 6, 19);
    cairo_line_to(cr, 30, 8);
    cairo_stroke(cr);
    for (int k = 0; k < 2; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, 24, 11);
        cairo_line_to(cr, 34, 6);
        cairo_line_to(cr, 36 - k * 10, k ? 0 : 14);
        cairo_close_path(cr);
        SetColour(cr, k ? Colour{236, 70, 30} : Colour{244, 240, 226});
        cairo_fill(cr);
    }
    cairo_arc(cr, 6, 19, 2.5, 0, 2 * M_PI);
    SetColour(cr, {30, 26, 22});
    cairo_fill(cr);
    return c.image();
}

} // namespace art
