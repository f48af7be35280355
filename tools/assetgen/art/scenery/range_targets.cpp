/*
 * Paints each picture on its own small canvas in back-to-front order, since later shapes simply
 * cover earlier ones. A target is built as stand, paper, animal if there is one, and rings last,
 * so that the bullseye is never hidden. The helpers share one cairo context and end in a fill or
 * stroke that empties the path, but colour, line width and line cap stay set from one to the next.
 * Positions are fixed frame pixels, and the bullseye handed back with each target repeats the
 * centre its rings were drawn round.
 */
#include "tools/assetgen/art/scenery/range_targets.h"

#include "tools/assetgen/core/canvas.h"

#include <cmath>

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

// A wooden easel: two posts and a board under the paper, legs to the bottom.
void Stand(cairo_t* cr, int w, int h, double paperTop, double paperBottom) {
    // The posts are stroked twice along the same lines, 10 pixels wide in dark wood and then 6 in
    // light, which leaves a dark edge of about 2 pixels on either side. Both passes must use the
    // same end points or the edge becomes uneven.
    SetColour(cr, kWoodDark);
    cairo_set_line_width(cr, 10);
    cairo_move_to(cr, w * 0.22, paperTop - 6);
    cairo_line_to(cr, w * 0.16, h);
    cairo_move_to(cr, w * 0.78, paperTop - 6);
    cairo_line_to(cr, w * 0.84, h);
    cairo_stroke(cr);
    SetColour(cr, kWood);
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, w * 0.22, paperTop - 6);
    cairo_line_to(cr, w * 0.16, h);
    cairo_move_to(cr, w * 0.78, paperTop - 6);
    cairo_line_to(cr, w * 0.84, h);
    cairo_stroke(cr);
    cairo_rectangle(cr, w * 0.16, paperBottom - 4, w * 0.68, 12);
    SetColour(cr, kWoodDark);
    cairo_fill(cr);
}

void Rings(cairo_t* cr, double cx, double cy, double outer) {
    // Scoring rings outward from the bullseye, which is 30 pixels across:
    // a black disc with a red centre.
    for (int i = 5; i >= 1; --i) {
        // The radius runs from the bullseye's edge at i = 0, which the loop leaves out, to outer
        // at i = 5. With outer = 40 the radii are 40, 35, 30, 25 and 20. The largest comes first
        // because each disc is filled and would cover any smaller one drawn before it.
        double r = kBullseyeDiameter / 2.0 + (outer - kBullseyeDiameter / 2.0) * i / 5;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        SetColour(cr, i % 2 ? kPaper : Colour{214, 206, 182});
        cairo_fill_preserve(cr);
        SetColour(cr, kInk);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, kBullseyeDiameter / 2.0, 0, 2 * M_PI);
    SetColour(cr, kInk);
    cairo_fill(cr);
    // The red centre has half the diameter of the black disc, a radius of 7.5 inside 15. The fill
    // before it emptied the path, so no line joins the two circles.
    cairo_arc(cr, cx, cy, kBullseyeDiameter / 4.0, 0, 2 * M_PI);
    SetColour(cr, kRed);
    cairo_fill(cr);
}

void Paper(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    SetColour(cr, kPaper);
    // Keeps the path for the border. The stroke is centred on the edge, so its 2 pixels reach one
    // pixel outside the given rectangle.
    cairo_fill_preserve(cr);
    SetColour(cr, {120, 112, 96});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// An animal's outline in ink on the paper, from a list of points.
void Silhouette(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts, double ox,
                double oy, double k) {
    // Points are in the animal's own coordinates: k scales them first, then ox and oy move them
    // into the frame. With the elk's offset of 40, its point (262, 20) lands at (302, 60), which
    // is where the rack is attached.
    cairo_new_path(cr);
    bool first = true;
    for (auto [x, y] : pts) {
        if (first)
            cairo_move_to(cr, ox + x * k, oy + y * k);
        else
            cairo_line_to(cr, ox + x * k, oy + y * k);
        first = false;
    }
    cairo_close_path(cr);
    SetColour(cr, {120, 104, 84});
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
    // The hotspot must equal the centre given to Rings, since the range scores against it; moving
    // one without the other would put the scored point off the drawn bullseye. The same holds for
    // the elk and the bear.
    return {20, "ring target", {182, 122}, c.image()};
}

TargetPicture ElkTarget() {
    // Set 19: an elk on the paper, bullseye on its heart at (210, 157).
    const int w = 420, h = 360;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Stand(cr, w, h, 40, 290);
    Paper(cr, 30, 30, 360, 260);
    Silhouette(cr,
               {{20, 150},  {40, 110},  {110, 100}, {190, 96}, {230, 70},  {250, 30},  {262, 20},
                {272, 34},  {300, 50},  {296, 64},  {262, 70}, {250, 110}, {240, 160}, {236, 220},
                {224, 220}, {216, 170}, {120, 172}, {92, 220}, {80, 220},  {84, 166},  {40, 170}},
               40, 40, 1.0);
    // The rack in ink over the head: both beams sweeping back from the
    // skull, their tines rising forward.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, kInk);
    for (double side : {1.0, 0.0}) {
        // The first pass draws one beam shifted by (10, -3), the second draws the other unshifted.
        // The start point takes just a fifth of dx, so the two beams leave the skull 2 pixels
        // apart and spread to 10 at their ends.
        double dx = side * 10, dy = side * -3;
        cairo_set_line_width(cr, 3.5);
        cairo_move_to(cr, 300 + dx * 0.2, 62);
        cairo_curve_to(cr, 296 + dx, 50 + dy, 282 + dx, 40 + dy, 262 + dx, 36 + dy);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 2.5);
        for (auto [tx, ty] : {std::pair{296.0, 54.0}, {287.0, 45.0}, {276.0, 39.0}}) {
            // Each tine starts at a point picked to lie on the unshifted curve, so a change to the
            // curve's control points needs new tine roots too. The shift is added to both ends to
            // keep the tines on their beam.
            cairo_move_to(cr, tx + dx, ty + dy);
            cairo_line_to(cr, tx + dx + 6, ty + dy - 12);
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
    Silhouette(cr,
               {{10, 170},
                {20, 110},
                {70, 80},
                {150, 70},
                {200, 60},
                {250, 74},
                {280, 96},
                {300, 108},
                {310, 124},
                {290, 136},
                {262, 140},
                {250, 200},
                {230, 220},
                {214, 200},
                {120, 196},
                {100, 222},
                {78, 222},
                {70, 196},
                {30, 200}},
               40, 60, 1.0);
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
        // Ten points 36 degrees apart, alternating between radii 10.5 and 7.5, make a five-pointed
        // ragged edge. The outer radius leaves 1.5 pixels clear on a 24-pixel canvas centred at
        // 12.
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
        // The two vanes share the edge along the shaft from (24, 11) to (34, 6). For k = 0 the
        // third corner is (36, 14), below the shaft; for k = 1 it is (26, 0), above it.
        cairo_line_to(cr, 36 - k * 10, k ? 0 : 14);
        cairo_close_path(cr);
        SetColour(cr, k ? Colour{236, 70, 30} : Colour{244, 240, 226});
        cairo_fill(cr);
    }
    // Drawn last to cover the shaft's end with a dark entry hole. Its centre is the point
    // published as kArrowImpact, so the two must move together.
    cairo_arc(cr, 6, 19, 2.5, 0, 2 * M_PI);
    SetColour(cr, {30, 26, 22});
    cairo_fill(cr);
    return c.image();
}

} // namespace art
