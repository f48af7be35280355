/*
 * Paints the small landscape scenes in code with cairo, one for each picture id from 41 to 64.
 * InformationScene makes the canvas and hands it to Paint, whose switch builds the chosen scene
 * roughly from back to front, so that later shapes cover earlier ones. The helpers before Paint
 * draw the pieces and share the one cairo context: the path, colour, line width and line cap that
 * one leaves behind carry over to the next. Random details come from generators with fixed or
 * id-based seeds, which keeps a picture the same from run to run.
 */
#include "tools/assetgen/data/overhead/info_scenes.h"

#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/overhead/downed_animal.h"
#include "tools/assetgen/data/overhead/map_icons.h"
#include "tools/assetgen/data/overhead/vignette.h"
#include "tools/assetgen/data/ui/icons.h"
#include "tools/assetgen/map/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace assetgen {
namespace {

using namespace vignette;
constexpr double kPi = std::numbers::pi;

// Fills the current path with a vertical blend and then drops the path, so a caller who needs the
// same outline again, to clip or stroke it, must build or copy it anew. Above y0 and below y1 the
// end colours simply continue, as cairo pads linear gradients, so a shape may reach a little past
// the two heights. The pattern can be destroyed at once because the context keeps its own
// reference.
void Gradient(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
}

// The scene framed in red, and in its lower right corner a "not here"
// badge: the item in a white disc, struck through.
void NotHere(cairo_t* cr, ui::IconFn icon) {
    // A 3-wide pen on a path 1.5 in from the edge covers exactly the outermost three pixels.
    // Callers draw the scene first, since the frame and badge must lie on top of it.
    SetColour(cr, {196, 30, 20});
    cairo_set_line_width(cr, 3);
    cairo_rectangle(cr, 1.5, 1.5, kW - 3, kH - 3);
    cairo_stroke(cr);
    const double cx = kW - 28, cy = kH - 28, r = 20;
    ContactShadow(cr, cx + 3, cy + 4, r + 2, r + 2, 0.45);
    SetColour(cr, {250, 246, 234});
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    // The icon's box is 28 on a side, so its corners lie about 19.8 from the centre, just inside
    // the disc's radius of 20. The ring and the stroke through it are drawn afterwards to cover
    // the icon.
    icon(cr, cx - r * 0.7, cy - r * 0.7, r * 1.4, r * 1.4);
    SetColour(cr, {196, 30, 20});
    cairo_set_line_width(cr, 3.5);
    cairo_arc(cr, cx, cy, r - 1.5, 0, 2 * kPi);
    cairo_stroke(cr);
    // Each end lies 12.6 across and 12.6 down from the centre, about 17.8 away, which is inside
    // the band of the ring (16.75 to 20.25), so the bar joins the ring without sticking out.
    cairo_move_to(cr, cx - (r - 2) * 0.7, cy - (r - 2) * 0.7);
    cairo_line_to(cr, cx + (r - 2) * 0.7, cy + (r - 2) * 0.7);
    cairo_stroke(cr);
}

// A muddy patch with wet shine, in perspective, its edge ragged with grass.
void Blob(cairo_t* cr, double cx, double cy, double rx, double ry, std::uint64_t seed) {
    // Only builds the path; the caller fills it or clips to it. The radius is noise sampled round
    // a circle in noise space, so the last point meets the first without a step. The same seed
    // gives the same ragged outline at any centre or size, which is how callers get a matching rim
    // or clip.
    const int n = 40;
    for (int i = 0; i <= n; ++i) {
        double a = 2 * kPi * i / n;
        double r = 0.82 + 0.3 * ValueNoise(std::cos(a) * 2 + 5, std::sin(a) * 2 + 5, seed);
        double x = cx + std::cos(a) * rx * r, y = cy + std::sin(a) * ry * r;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Layers a patch from the bottom up: a slightly larger green rim, the mud, dabs and puddles
// clipped to the mud, then grass over the edge. The three Blob calls share one seed so that their
// outlines agree, and the last is needed because Gradient has already dropped the path.
void MudPatch(cairo_t* cr, double cx, double cy, double rx, double ry, std::uint64_t seed) {
    Random rng(seed);
    Blob(cr, cx, cy + 1.5, rx + 3, ry + 2, seed);
    SetColour(cr, {70, 96, 40}, 0.6);
    cairo_fill(cr);
    Blob(cr, cx, cy, rx, ry, seed);
    Gradient(cr, cy - ry, cy + ry, {104, 80, 54}, {124, 96, 64});
    cairo_save(cr);
    Blob(cr, cx, cy, rx, ry, seed);
    cairo_clip(cr);
    for (int i = 0; i < 60; ++i) {
        // The square root spreads the dabs evenly over the ellipse; a plain uniform distance would
        // crowd them at the centre.
        double a = rng.uniform(0, 2 * kPi), d = std::sqrt(rng.uniform());
        double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
        // t runs from 0 at the far edge to 1 at the near one, so dabs grow from half size to one
        // and a half times, which gives the patch its depth.
        double t = (y - (cy - ry)) / (2 * ry);
        SetColour(cr, rng.uniform() < 0.5 ? Colour{76, 56, 36} : Colour{150, 120, 84}, 0.6);
        Ellipse(cr, x, y, rng.uniform(1, 3) * (0.5 + t), rng.uniform(0.4, 1.0) * (0.5 + t));
        cairo_fill(cr);
    }
    // Wet shine: the sky caught in thin puddles.
    for (int i = 0; i < 7; ++i) {
        double x = cx + rng.uniform(-0.6, 0.6) * rx, y = cy + rng.uniform(-0.6, 0.6) * ry;
        SetColour(cr, {150, 170, 190}, 0.55);
        Ellipse(cr, x, y, rng.uniform(3, 9), rng.uniform(0.8, 1.6));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Grass hanging over the rim.
    for (int i = 0; i < 36; ++i) {
        double a = 2 * kPi * i / 36 + rng.uniform(-0.05, 0.05);
        // This is Blob's own radius formula with the same seed, so the tufts stand on the mud's
        // real edge. A change to the formula there has to be made here too. Tuft size goes from
        // about 3 at the back of the patch to about 6 at the front.
        double r = 0.82 + 0.3 * ValueNoise(std::cos(a) * 2 + 5, std::sin(a) * 2 + 5, seed);
        double x = cx + std::cos(a) * rx * r, y = cy + std::sin(a) * ry * r;
        Tuft(cr, x, y + 1, 3 + (y - cy + ry) / (2 * ry) * 3, {100, 146, 58}, seed + 40 + i);
    }
}

// Spaces the prints evenly from (x0, y0), the near end, to (x1, y1), the far end, with sizes going
// from near to far: 5 prints from 30 to 13 come out as 30, 25.75, 21.5, 17.25 and 13. There must
// be at least two prints, since the step divides by prints - 1.
void HoofTrail(cairo_t* cr, double x0, double y0, double x1, double y1, int prints, double near,
               double far, Colour ground) {
    // Counts down so that the far prints are painted first and a nearer one covers them where they
    // overlap.
    for (int i = prints - 1; i >= 0; --i) {
        double t = double(i) / (prints - 1);
        // Odd and even prints fall on opposite sides of the line, 5 pixels off it at the near end
        // and 1.5 at the far end.
        double x = x0 + (x1 - x0) * t + ((i % 2) ? 5 : -5) * (1 - t * 0.7);
        double y = y0 + (y1 - y0) * t;
        double size = near + (far - near) * t;
        // The angle is 0 for a trail going straight up the picture and grows as it leans right.
        // For the trail from (62, 128) to (124, 64) it is atan2(62, 64), about 44 degrees.
        HoofPrint(cr, x, y, size, std::atan2(x1 - x0, y0 - y1), 0.55, ground);
    }
}

void BloodDrops(cairo_t* cr, double x0, double y0, double x1, double y1, int drops,
                std::uint64_t seed) {
    // Small dark spatters, each a few specks run together and soaked in,
    // fewer and smaller towards the distance.
    Random rng(seed);
    // Like HoofTrail this needs a count of two or more. Along the way the sideways scatter shrinks
    // from 8 to 3.2 pixels and the speck size from 2.2 to 0.6.
    for (int i = 0; i < drops; ++i) {
        double t = double(i) / (drops - 1);
        double x = x0 + (x1 - x0) * t + rng.uniform(-8, 8) * (1 - t * 0.6);
        double y = y0 + (y1 - y0) * t + rng.uniform(-2, 2);
        double size = (1 - t) * 1.6 + 0.6;
        for (int k = 0; k < 3; ++k) {
            // The first speck is dark and partly see-through, as the soaked-in stain; the two
            // brighter ones go over it. The vertical scatter is cut to 0.4 so that the spatter
            // seems to lie flat on the ground.
            SetColour(cr, k == 0 ? Colour{96, 10, 10} : Colour{140, 16, 14}, k == 0 ? 0.7 : 1);
            Ellipse(cr, x + rng.uniform(-size, size), y + rng.uniform(-size, size) * 0.4,
                    size * rng.uniform(0.5, 1.1), size * rng.uniform(0.3, 0.55));
            cairo_fill(cr);
        }
    }
}

// A ladder stand leaning on a trunk at x, its seat at seatY.
void LadderStand(cairo_t* cr, double trunkX, double baseY, double seatY) {
    // The stand does not draw its own trunk: the caller must first paint a tree at the same trunkX
    // and baseY, as scene 41 does with its spruce at 128, 136.
    const Colour wood{112, 78, 44}, dark{60, 40, 24};
    const double footL = trunkX - 36, footR = trunkX - 24;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each pass draws the whole ladder, first in dark with a wide pen and then in wood with a
    // narrower one, which leaves a dark edge about half a pixel wide on both sides of rails and
    // rungs.
    for (int pass = 0; pass < 2; ++pass) {
        SetColour(cr, pass ? wood : dark);
        cairo_set_line_width(cr, pass ? 2.2 : 3.4);
        cairo_move_to(cr, footL, baseY);
        cairo_line_to(cr, trunkX - 8, seatY);
        cairo_move_to(cr, footR, baseY);
        cairo_line_to(cr, trunkX - 2, seatY + 2);
        cairo_stroke(cr);
        cairo_set_line_width(cr, pass ? 1.4 : 2.4);
        for (int k = 1; k < 9; ++k) {
            // Rungs join points at the same fraction along the two rails, so they shorten as the
            // rails draw together. With trunkX 128, baseY 136 and seatY 70, rung 3 goes from about
            // (101.3, 114) to (111.3, 114.7). Fractions 0 and 1 are left out: they are the ground
            // and the seat.
            double t = k / 9.0;
            cairo_move_to(cr, footL + (trunkX - 8 - footL) * t, baseY + (seatY - baseY) * t);
            cairo_line_to(cr, footR + (trunkX - 2 - footR) * t, baseY + (seatY + 2 - baseY) * t);
        }
        cairo_stroke(cr);
    }
    // The seat and its shooting rail.
    cairo_rectangle(cr, trunkX - 20, seatY - 3, 26, 4);
    Gradient(cr, seatY - 3, seatY + 1, {150, 110, 66}, {80, 54, 30});
    SetColour(cr, dark);
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, trunkX - 18, seatY - 2);
    cairo_line_to(cr, trunkX - 18, seatY - 13);
    cairo_line_to(cr, trunkX + 2, seatY - 13);
    cairo_move_to(cr, trunkX - 8, seatY - 2);
    cairo_line_to(cr, trunkX - 8, seatY - 13);
    cairo_stroke(cr);
    SetColour(cr, wood);
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, trunkX - 18, seatY - 13.5);
    cairo_line_to(cr, trunkX + 2, seatY - 13.5);
    cairo_stroke(cr);
    // The strap round the trunk.
    SetColour(cr, {40, 40, 40});
    cairo_rectangle(cr, trunkX - 4, seatY - 8, 8, 1.5);
    cairo_fill(cr);
}

// A bare trunk filling the height of the picture, for close views.
void Trunk(cairo_t* cr, double x, double w, Colour light, Colour dark) {
    // Light comes from the left: the middle stop is only 8 percent darker than the left edge, so
    // nearly all the shading falls in the right-hand half and makes the trunk look round.
    cairo_rectangle(cr, x, 0, w, kH);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r / 255.0, light.g / 255.0, light.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 0.45, Shade(light, 0.92).r / 255.0,
                                     Shade(light, 0.92).g / 255.0, Shade(light, 0.92).b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r / 255.0, dark.g / 255.0, dark.b / 255.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Stands the drum with its base at baseY, centred on cx. The body is drawn first, then hoops and
// rust, and the open top last, because its ellipse has to cover the straight upper edge of the
// body. h must be more than 4 to leave a range for the rust specks.
void BaitDrum(cairo_t* cr, double cx, double baseY, double w, double h) {
    ContactShadow(cr, cx + 4, baseY, w * 0.8, 4, 0.5);
    cairo_rectangle(cr, cx - w / 2, baseY - h, w, h);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.22, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 0.3, 0.72, 0.40, 0.20);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.30, 0.14, 0.08);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (double t : {0.2, 0.55, 0.9}) {
        SetColour(cr, {60, 30, 18});
        cairo_rectangle(cr, cx - w / 2, baseY - h * t, w, 2);
        cairo_fill(cr);
    }
    // The seed is fixed, not taken from the scene, so a drum of a given size has the same rust
    // wherever it is drawn.
    Random rng(7);
    for (int i = 0; i < 14; ++i) {
        SetColour(cr, {150, 70, 30}, 0.7);
        Ellipse(cr, cx + rng.uniform(-w / 2, w / 2), baseY - rng.uniform(2, h - 2),
                rng.uniform(1, 2.5), rng.uniform(0.5, 1.5));
        cairo_fill(cr);
    }
    // The open top with bait showing, honey running down the side.
    Ellipse(cr, cx, baseY - h, w / 2, 3.5);
    SetColour(cr, {70, 36, 20});
    cairo_fill(cr);
    Ellipse(cr, cx, baseY - h + 0.5, w / 2 - 2, 2.4);
    SetColour(cr, {196, 146, 46});
    cairo_fill(cr);
    SetColour(cr, {214, 160, 40});
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, cx - w * 0.2, baseY - h + 2);
    cairo_curve_to(cr, cx - w * 0.2, baseY - h + 8, cx - w * 0.24, baseY - h + 10, cx - w * 0.22,
                   baseY - h + 14);
    cairo_stroke(cr);
}

// A log lying across the view.
void Log(cairo_t* cr, double x0, double x1, double y, double r, std::uint64_t seed) {
    // y is the middle line of the log and r half its thickness, so it rests on y + r. The log has
    // to be longer than 12 and r greater than 1, or the ranges for the bark lines turn round.
    ContactShadow(cr, (x0 + x1) / 2 + 3, y + r, (x1 - x0) / 2 + 4, 3, 0.45);
    cairo_rectangle(cr, x0, y - r, x1 - x0, 2 * r);
    Gradient(cr, y - r, y + r, {150, 112, 72}, {70, 48, 30});
    Random rng(seed);
    SetColour(cr, {60, 40, 24}, 0.6);
    cairo_set_line_width(cr, 0.7);
    for (int i = 0; i < 6; ++i) {
        double yy = y - r + rng.uniform(1, 2 * r - 1), xx = rng.uniform(x0, x1 - 12);
        cairo_move_to(cr, xx, yy);
        cairo_line_to(cr, xx + rng.uniform(8, 20), yy + rng.uniform(-0.5, 0.5));
    }
    cairo_stroke(cr);
    // The sawn end is centred on x1 and so reaches r / 2 past it. It comes after the bark lines
    // because some of those can run beyond x1.
    Ellipse(cr, x1, y, r * 0.5, r);
    SetColour(cr, {200, 164, 110});
    cairo_fill(cr);
    SetColour(cr, {140, 100, 60});
    cairo_set_line_width(cr, 0.7);
    Ellipse(cr, x1, y, r * 0.25, r * 0.5);
    cairo_stroke(cr);
}

// All parts follow from size and the foot of the posts. For size 34 at baseY 96 the sheet is 34 by
// 27.2 with its top at 51.8, and the posts run from 77 down to 96, starting two pixels up behind
// the sheet.
void PaperTarget(cairo_t* cr, double cx, double baseY, double size) {
    const double w = size, h = size * 0.8, top = baseY - size * 1.3;
    SetColour(cr, {90, 62, 36});
    cairo_rectangle(cr, cx - w / 2 + 2, top + h - 2, 2, baseY - top - h + 2);
    cairo_rectangle(cr, cx + w / 2 - 4, top + h - 2, 2, baseY - top - h + 2);
    cairo_fill(cr);
    ContactShadow(cr, cx, baseY, w * 0.6, 2, 0.4);
    SetColour(cr, {60, 50, 40});
    cairo_rectangle(cr, cx - w / 2 - 1, top - 1, w + 2, h + 2);
    cairo_fill(cr);
    SetColour(cr, {246, 242, 228});
    cairo_rectangle(cr, cx - w / 2, top, w, h);
    cairo_fill(cr);
    // The discs go from largest to smallest, each over the last, leaving a red ring, a white ring
    // and a red centre. The test for 0.22 below is exact, which works only while it is written
    // just as in this list.
    for (double r : {0.34, 0.22, 0.1}) {
        cairo_arc(cr, cx, top + h / 2, h * r, 0, 2 * kPi);
        SetColour(cr, r == 0.22 ? Colour{246, 242, 228} : Colour{196, 30, 20});
        cairo_fill(cr);
    }
}

// Scatters the pellets evenly within 3.5 times size of the centre, squeezed to 0.45 in height so
// the heap lies flat. Size 3.2, for example, gives a heap about 11 pixels to each side. Each
// pellet is a dark oval, a lighter one up and to the left, and a one-pixel glint.
void Pellets(cairo_t* cr, double cx, double cy, double size, int count, std::uint64_t seed) {
    Random rng(seed);
    ContactShadow(cr, cx, cy + size, size * 5, size * 1.6, 0.35);
    for (int i = 0; i < count; ++i) {
        double a = rng.uniform(0, 2 * kPi), d = std::sqrt(rng.uniform()) * size * 3.5;
        double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d * 0.45;
        double r = size * rng.uniform(0.8, 1.1);
        SetColour(cr, {40, 26, 16});
        Ellipse(cr, x, y, r, r * 0.75);
        cairo_fill(cr);
        SetColour(cr, {92, 66, 42});
        Ellipse(cr, x - r * 0.2, y - r * 0.15, r * 0.6, r * 0.4);
        cairo_fill(cr);
        SetColour(cr, {190, 170, 140});
        cairo_rectangle(cr, x - r * 0.45, y - r * 0.45, 1, 1);
        cairo_fill(cr);
    }
}

void Creek(cairo_t* cr, double yTop, double yBottom, std::uint64_t seed) {
    // A creek winding down from the forest edge to the bottom left.
    auto bank = [&](double side) {
        cairo_move_to(cr, 96 + side * 2, yTop);
        cairo_curve_to(cr, 120 + side * 6, yTop + 14, 40 + side * 14, yTop + 26, 70 + side * 22,
                       yBottom - 30);
        cairo_curve_to(cr, 90 + side * 26, yBottom - 16, 20 + side * 30, yBottom - 8,
                       10 + side * 34, yBottom + 2);
    };
    bank(-1);
    cairo_line_to(cr, 10 + 34, yBottom + 2);
    cairo_new_path(cr);
    // Build the water as the band between the two banks.
    cairo_move_to(cr, 96 - 2, yTop);
    // Goes down the left bank, across the bottom and back up the right bank with the control
    // points in reverse order. The half-width grows from 2 at the top to 34 at the bottom, and
    // this widening is what makes the creek seem to come nearer.
    cairo_curve_to(cr, 120 - 6, yTop + 14, 40 - 14, yTop + 26, 70 - 22, yBottom - 30);
    cairo_curve_to(cr, 90 - 26, yBottom - 16, 20 - 30, yBottom - 8, 10 - 34, yBottom + 2);
    cairo_line_to(cr, 10 + 34, yBottom + 2);
    cairo_curve_to(cr, 20 + 30, yBottom - 8, 90 + 26, yBottom - 16, 70 + 22, yBottom - 30);
    cairo_curve_to(cr, 40 + 14, yTop + 26, 120 + 6, yTop + 14, 96 + 2, yTop);
    cairo_close_path(cr);
    // Gradient drops the path, so a copy is kept for the clip further down. The copy belongs to
    // this function and is freed at its end.
    cairo_path_t* water = cairo_copy_path(cr);
    SetColour(cr, {96, 78, 52});
    cairo_set_line_width(cr, 3);
    // The bank line is stroked before the water is filled, so the water hides its inner half and
    // only 1.5 pixels of earth show outside.
    cairo_stroke_preserve(cr);
    Gradient(cr, yTop, yBottom, {150, 184, 214}, {66, 110, 150});
    cairo_append_path(cr, water);
    cairo_save(cr);
    cairo_clip(cr);
    Random rng(seed);
    for (int i = 0; i < 26; ++i) {
        // Glints are thrown over the whole width of the picture and the clip keeps those on the
        // water. They lengthen downwards, by one pixel for every 12 of depth.
        double y = rng.uniform(yTop, yBottom), x = rng.uniform(0, kW);
        SetColour(cr, {220, 236, 246}, 0.7);
        cairo_rectangle(cr, x, y, 2 + (y - yTop) / 12, 0.8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_path_destroy(water);
}

void Pond(cairo_t* cr, double cx, double cy, double rx, double ry, std::uint64_t seed) {
    // The shore is the same outline as the water, drawn 5 wider and 3 taller with the same seed,
    // so an even band of mud is left showing round the pond.
    Blob(cr, cx, cy + 1.5, rx + 5, ry + 3, seed);
    Gradient(cr, cy - ry, cy + ry + 4, {112, 92, 62}, {134, 108, 72});
    Blob(cr, cx, cy, rx, ry, seed);
    Gradient(cr, cy - ry, cy + ry, {70, 108, 146}, {168, 198, 224});
    // The far shore and the sky mirrored.
    Random rng(seed);
    cairo_save(cr);
    Blob(cr, cx, cy, rx, ry, seed);
    cairo_clip(cr);
    SetColour(cr, {40, 66, 60}, 0.45);
    // The band reaches from 1.2 to 0.7 of ry above the centre, so after clipping it darkens only
    // the strip of water along the far shore.
    cairo_rectangle(cr, cx - rx * 1.2, cy - ry * 1.2, 2.4 * rx, ry * 0.5);
    cairo_fill(cr);
    for (int i = 0; i < 18; ++i) {
        SetColour(cr, {230, 240, 248}, 0.7);
        cairo_rectangle(cr, cx + rng.uniform(-rx, rx * 0.8), cy + rng.uniform(-ry * 0.4, ry),
                        rng.uniform(3, 10), 0.8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// One animal of the "in sight" legend: its picture, its name and, at the
// right, the mark the map shows for it.
void LegendRow(cairo_t* cr, MapAnimal animal, ui::IconFn picture, const char* name, double y) {
    SetColour(cr, {250, 246, 234});
    RoundedRect(cr, 6, y, kW - 12, 31, 5);
    cairo_fill(cr);
    SetColour(cr, {120, 90, 50});
    cairo_set_line_width(cr, 1);
    // The outline is set in by half a pixel so that a line one pixel wide fills whole pixels and
    // does not blur over two.
    RoundedRect(cr, 6.5, y + 0.5, kW - 13, 30, 5);
    cairo_stroke(cr);
    picture(cr, 10, y + 2, 46, 27);
    SetFont(cr, Face::SerifBold, 14);
    SetColour(cr, {60, 36, 16});
    DrawText(cr, name, 60, y + 20);
    RgbaImage icon = AnimalMapIcon(animal);
    cairo_surface_t* s = ToSurface(icon);
    cairo_save(cr);
    cairo_translate(cr, kW - 40, y + 0.5);
    // The transform has to be set before the source, since cairo fixes a pattern's position by the
    // matrix in force at that moment. The filter is a property of that pattern and so is set after
    // it; nearest keeps the doubled icon's pixels sharp.
    cairo_scale(cr, 2, 2);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

// Paints scene id over the entire canvas, or throws for an unknown id. Each case may change grain;
// horizon is filled in by the local Backdrop, and both are read by the grain pass after the
// switch.
void Paint(Canvas& canvas, int id) {
    cairo_t* cr = canvas.cr();
    // Gives each id its own base seed, 13 apart: 1433 for 41, 1446 for 42. Pieces within a scene
    // add small offsets so that two trees or rocks do not come out alike. Changing an offset
    // redraws that piece.
    const std::uint64_t seed = 900 + std::uint64_t(id) * 13;
    double grain = 0.16, horizon = 0;
    // Stands in front of vignette::Backdrop so that the horizon is noted whenever a backdrop is
    // drawn. A scene calling the vignette function directly would leave horizon at 0 and have its
    // sky grained as well.
    auto Backdrop = [&](Land land, double h, std::uint64_t sd) {
        vignette::Backdrop(cr, land, h, sd);
        horizon = h;
    };
    switch (id) {
    case 41: // tree stand
        Backdrop(Land::Timber, 58, seed);
        Aspen(cr, 26, 92, 52, seed + 1, true);
        Spruce(cr, 128, 136, 118, seed + 2);
        LadderStand(cr, 128, 136, 70);
        GrassTufts(cr, 120, kH, {100, 140, 60}, 40, seed + 3);
        break;
    case 42: // hoof prints in mud, close by
        Backdrop(Land::Valley, 30, seed);
        Willows(cr, 24, 40, 40, 18, seed + 1);
        Willows(cr, 156, 38, 34, 14, seed + 2);
        MudPatch(cr, 90, 92, 100, 44, seed + 3);
        HoofTrail(cr, 62, 128, 124, 64, 5, 30, 13, {116, 90, 60});
        GrassTufts(cr, 126, kH, {104, 150, 60}, 24, seed + 4);
        break;
    case 43: { // game trail
        Backdrop(Land::Valley, 54, seed);
        // One edge of the path climbs from (40, kH) to (104, 55) and the other comes down from
        // (108, 55) to (96, kH), so it narrows from 56 pixels at the bottom to 4 just below the
        // horizon.
        cairo_move_to(cr, 40, kH);
        cairo_curve_to(cr, 80, 110, 150, 90, 100, 70);
        cairo_curve_to(cr, 80, 62, 96, 58, 104, 55);
        cairo_line_to(cr, 108, 55);
        cairo_curve_to(cr, 104, 60, 92, 64, 112, 72);
        cairo_curve_to(cr, 170, 96, 118, 118, 96, kH);
        cairo_close_path(cr);
        Gradient(cr, 55, kH, {150, 130, 90}, {128, 100, 66});
        HoofTrail(cr, 64, 134, 106, 70, 6, 16, 6, {140, 116, 80});
        GrassTufts(cr, 56, kH, {104, 150, 60}, 120, seed + 5);
        Aspen(cr, 160, 70, 40, seed + 6, false);
        Aspen(cr, 170, 74, 46, seed + 7, false);
        break;
    }
    case 44: { // rubbed sapling
        Backdrop(Land::Timber, 46, seed);
        Spruce(cr, 24, 86, 70, seed + 1);
        // A young pine: the bark torn off its stem at an elk's antler height,
        // shreds hanging, the pale wood bare, broken twigs below.
        const double x = 100, foot = 132, top = 22;
        ContactShadow(cr, x + 6, foot, 20, 3, 0.45);
        for (int i = 0; i < 7; ++i) { // its sparse whorls of branches
            double by = top + 8 + i * 9, half = 10 + i * 4;
            // The branch heights are 30, 39, 48, 57, 66 and then 75, so the loop stops after five
            // tiers. That keeps the branches clear of the rubbed wood, which starts at 74.
            if (by > 70)
                break;
            SetColour(cr, {40, 80, 48});
            cairo_move_to(cr, x, by - 6);
            cairo_line_to(cr, x - half, by + 2);
            cairo_line_to(cr, x + half, by + 2);
            cairo_close_path(cr);
            cairo_fill(cr);
            SetColour(cr, {76, 118, 70}, 0.8);
            cairo_move_to(cr, x, by - 6);
            cairo_line_to(cr, x - half, by + 2);
            cairo_line_to(cr, x - half * 0.3, by);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        FillVertical(cr, x - 3, top, 6, foot - top, {110, 84, 60}, {70, 50, 34});
        const double rub0 = 74, rub1 = 112;
        // The bare wood is 7 wide on a stem of 6, so it hides the bark fully with half a pixel to
        // spare on each side.
        cairo_rectangle(cr, x - 3.5, rub0, 7, rub1 - rub0);
        cairo_pattern_t* wood = cairo_pattern_create_linear(x - 3.5, 0, x + 3.5, 0);
        cairo_pattern_add_color_stop_rgb(wood, 0, 0.98, 0.92, 0.76);
        cairo_pattern_add_color_stop_rgb(wood, 1, 0.76, 0.62, 0.44);
        cairo_set_source(cr, wood);
        cairo_fill(cr);
        cairo_pattern_destroy(wood);
        Random rng(seed + 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 12; ++i) {
            // The shreds start within a few pixels of the upper end of the bare wood and hang 8 to
            // 22 pixels down over it, which is why they are drawn after it.
            double sx = x + rng.uniform(-3.5, 3.5), sy = rub0 + rng.uniform(-2, 6);
            double len = rng.uniform(8, 22), sway = rng.uniform(-5, 5);
            SetColour(cr, i % 3 ? Colour{112, 84, 58} : Colour{170, 140, 100});
            cairo_set_line_width(cr, rng.uniform(1, 2));
            cairo_move_to(cr, sx, sy);
            cairo_curve_to(cr, sx + sway * 0.3, sy + len * 0.4, sx + sway, sy + len * 0.7,
                           sx + sway * 1.2, sy + len);
            cairo_stroke(cr);
        }
        SetColour(cr, {180, 150, 110}, 0.7); // scraped grooves along the wood
        cairo_set_line_width(cr, 0.7);
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, x - 2 + i * 1.4, rub0 + 8);
            cairo_line_to(cr, x - 2.5 + i * 1.4, rub1 - 4);
        }
        cairo_stroke(cr);
        for (int i = 0; i < 16; ++i) {
            SetColour(cr, i % 2 ? Colour{232, 214, 176} : Colour{110, 84, 60});
            double sx = x + rng.uniform(-26, 26), sy = foot + rng.uniform(-3, 6);
            cairo_set_line_width(cr, 1.2);
            cairo_move_to(cr, sx, sy);
            cairo_line_to(cr, sx + rng.uniform(-7, 7), sy + rng.uniform(-1.5, 1.5));
            cairo_stroke(cr);
        }
        GrassTufts(cr, 118, kH, {90, 130, 52}, 40, seed + 3);
        break;
    }
    case 45: // tracks in snow, dragged between, blood beside them
        Backdrop(Land::Alpine, 40, seed);
        Spruce(cr, 16, 52, 30, seed + 1, true);
        Spruce(cr, 164, 50, 26, seed + 2, true);
        // Works from the farthest track to the nearest, like HoofTrail, but with a sine added to
        // the line so that the trail staggers. Size falls from 30 at the front to 8 at the back.
        for (int i = 7; i >= 0; --i) {
            double t = i / 7.0;
            double x = 66 + t * 50 + std::sin(t * 5) * 12 + (i % 2 ? 7 : -7) * (1 - t * 0.7);
            double y = 134 - t * 84, size = 30 - t * 22;
            // The hole in the crust, its far wall in blue shade, the drag of
            // the hoof into it, and the print's two toes in its floor.
            SetColour(cr, {255, 255, 255});
            Ellipse(cr, x + 0.6, y + size * 0.1, size * 0.36, size * 0.2);
            cairo_fill(cr);
            SetColour(cr, {150, 168, 206});
            Ellipse(cr, x, y - size * 0.06, size * 0.3, size * 0.2);
            cairo_fill(cr);
            SetColour(cr, {120, 138, 184});
            Ellipse(cr, x, y - size * 0.1, size * 0.22, size * 0.12);
            cairo_fill(cr);
            // Toes are drawn only where there is room for them: track 5 is still 14.3 in size,
            // while the last two, at 11.1 and 8, stay plain holes.
            if (size > 14)
                HoofPrint(cr, x, y + size * 0.02, size * 0.38, 0, 0.6, {170, 186, 222});
        }
        BloodDrops(cr, 80, 128, 118, 60, 9, seed + 3);
        grain = 0.08;
        break;
    case 46: { // dug-up ground: sod torn up, clods thrown, a log ripped open
        Backdrop(Land::Timber, 36, seed);
        Spruce(cr, 160, 80, 60, seed + 1);
        Random rng(seed + 3);
        // Holes of fresh dark earth.
        for (auto [hx, hy, hr] : {std::tuple{70.0, 100.0, 30.0}, {124.0, 86.0, 20.0}}) {
            Blob(cr, hx, hy, hr + 4, hr * 0.42 + 3, seed + std::uint64_t(hx));
            SetColour(cr, {120, 92, 60});
            cairo_fill(cr);
            Blob(cr, hx, hy, hr, hr * 0.4, seed + std::uint64_t(hx) + 1);
            Gradient(cr, hy - hr * 0.4, hy + hr * 0.4, {40, 26, 16}, {86, 62, 40});
        }
        // Slabs of sod flipped over: roots and earth up, grass under the edge.
        for (int i = 0; i < 7; ++i) {
            double x = rng.uniform(16, 160), y = rng.uniform(64, 134);
            // A slab is about 9 wide at y 64 and about 20 at y 134, so the near ones look larger.
            // The slab is then drawn round its own centre after the move and turn, which tilts its
            // shading, grass and roots with it.
            double w = 8 + (y - 60) / 6, h = w * 0.4;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, rng.uniform(-0.6, 0.6));
            cairo_rectangle(cr, -w / 2, -h / 2, w, h);
            Gradient(cr, -h / 2, h / 2, {128, 96, 62}, {78, 56, 36});
            SetColour(cr, {84, 128, 56});
            cairo_rectangle(cr, -w / 2, h / 2 - 1, w, 1.6);
            cairo_fill(cr);
            SetColour(cr, {170, 140, 100}, 0.8);
            cairo_set_line_width(cr, 0.6);
            for (int r = 0; r < 4; ++r) {
                cairo_move_to(cr, -w / 2 + r * w / 4 + 1, -h / 2);
                cairo_line_to(cr, -w / 2 + r * w / 4 + 2, -h / 2 - 2);
            }
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        for (int i = 0; i < 30; ++i) { // clods thrown about
            double x = rng.uniform(10, 170), y = rng.uniform(60, 136);
            // Clods follow the same rule of depth: about 1.1 in radius at y 60, and between 2.6
            // and 4.2 at y 136.
            double r = 1 + (y - 56) / 30 * rng.uniform(0.6, 1.2);
            SetColour(cr, {64, 44, 28});
            Ellipse(cr, x, y, r, r * 0.7);
            cairo_fill(cr);
            SetColour(cr, {150, 116, 78});
            Ellipse(cr, x - r * 0.3, y - r * 0.3, r * 0.5, r * 0.3);
            cairo_fill(cr);
        }
        // A rotten log torn open: pale punky wood spilling out.
        Log(cr, 104, 160, 118, 7, seed + 4);
        for (int i = 0; i < 10; ++i) {
            SetColour(cr, {214, 176, 120});
            Ellipse(cr, 100 + rng.uniform(-6, 30), 128 + rng.uniform(0, 8), rng.uniform(1.5, 3),
                    rng.uniform(1, 1.8));
            cairo_fill(cr);
        }
        Pellets(cr, 36, 128, 3.2, 8, seed + 5);
        break;
    }
    case 47: { // claw marks on an aspen
        Backdrop(Land::Timber, 60, seed);
        Aspen(cr, 20, 100, 70, seed + 1, true);
        Aspen(cr, 160, 96, 60, seed + 2, true);
        const double x = 60, w = 56;
        ContactShadow(cr, x + w / 2 + 6, 138, 38, 4, 0.5);
        Trunk(cr, x, w, {240, 238, 226}, {150, 146, 134});
        Random rng(seed + 3);
        for (int i = 0; i < 10; ++i) { // the aspen's own dark eyes
            // The range leaves room for the widest eye: its centre is ex + 5 and its radius at
            // most 5, so it stays between 6 and 50 of the trunk's 56 pixels.
            double ey = rng.uniform(4, 130), ex = x + rng.uniform(6, w - 16);
            SetColour(cr, {46, 42, 38});
            Ellipse(cr, ex + 5, ey, rng.uniform(3, 5), 1.1);
            cairo_fill(cr);
        }
        // Two rakes of four claws slanting down to the left: each gouge a
        // dark groove with the pale green inner bark torn open along it and
        // a curl of bark lifted at its foot.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (auto [rx, ry] : {std::pair{x + 30.0, 16.0}, {x + 40.0, 66.0}}) {
            for (int k = 0; k < 4; ++k) {
                // Each claw starts 5.5 right of and 1.5 below the one before and ends 22 left and
                // 40 down from its start, so the four gouges of a rake run parallel.
                double sx = rx + k * 5.5, sy = ry + k * 1.5, ex = sx - 22, ey = sy + 40;
                // Despite its name this array holds the colours; the pen widths are in lw. The
                // passes go from the widest to the narrowest, so each leaves the edges of the one
                // beneath it showing.
                const Colour widths[3] = {{176, 196, 150}, {40, 34, 28}, {96, 70, 50}};
                const double lw[3] = {4.2, 2.2, 0.8};
                for (int pass = 0; pass < 3; ++pass) {
                    SetColour(cr, widths[pass]);
                    cairo_set_line_width(cr, lw[pass]);
                    cairo_move_to(cr, sx, sy);
                    cairo_curve_to(cr, sx - 6, sy + 12, ex + 6, ey - 14, ex, ey);
                    cairo_stroke(cr);
                }
                SetColour(cr, {224, 220, 200});
                cairo_move_to(cr, ex - 1, ey);
                cairo_curve_to(cr, ex - 5, ey + 2, ex - 5, ey + 6, ex - 2, ey + 7);
                cairo_line_to(cr, ex + 1, ey + 2);
                cairo_close_path(cr);
                cairo_fill(cr);
            }
        }
        SetColour(cr, {60, 56, 50}, 0.8);
        cairo_rectangle(cr, x, 128, w, 12);
        cairo_fill(cr);
        GrassTufts(cr, 122, kH, {90, 130, 52}, 40, seed + 4);
        break;
    }
    case 48: // bear bait
        Backdrop(Land::Timber, 54, seed);
        Spruce(cr, 136, 126, 120, seed + 1);
        Log(cr, 30, 84, 130, 5, seed + 2);
        BaitDrum(cr, 100, 130, 32, 38);
        for (int i = 0; i < 14; ++i) { // bait spilled on the ground
            SetColour(cr, i % 2 ? Colour{196, 150, 60} : Colour{150, 96, 40});
            // Makes two rows of seven, 6 apart and centred on the drum; the second row is shifted
            // by 3 so that its bits fall between those of the first.
            Ellipse(cr, 100 + (i % 7 - 3) * 6 + (i / 7) * 3, 134 + (i % 3), 2.2, 1.1);
            cairo_fill(cr);
        }
        SetColour(cr, {70, 70, 74});
        cairo_set_line_width(cr, 1.2);
        // The line hangs from the drum's right side, which ends at x 116, over to the spruce
        // standing at 136.
        cairo_move_to(cr, 112, 100);
        cairo_curve_to(cr, 122, 108, 126, 96, 134, 100);
        cairo_stroke(cr);
        GrassTufts(cr, 128, kH, {90, 130, 52}, 24, seed + 4);
        break;
    case 49: // no stand: open alpine ground above the trees
        Backdrop(Land::Alpine, 62, seed);
        Rock(cr, 40, 112, 40, 20, seed + 1, true);
        Rock(cr, 130, 86, 24, 11, seed + 2, true);
        Rock(cr, 150, 126, 46, 24, seed + 3, true);
        NotHere(cr, ui::IconTreeStand);
        grain = 0.08;
        break;
    case 64: { // no bait: a boulder field on the high slope, nothing to hang it on
        Backdrop(Land::Alpine, 40, seed);
        Random rng(seed + 4);
        std::vector<std::tuple<double, double, double>> rocks;
        for (int i = 0; i < 26; ++i) {
            // The power below 1 pushes the rocks towards the viewer: a draw of 0.5 gives y 98,
            // where an even spread would give 91. The radius then grows with y, from about 5 at
            // the back to between 21 and 36 at the front.
            double y = 44 + std::pow(rng.uniform(), 0.8) * 94, x = rng.uniform(-8, kW + 8);
            rocks.push_back({y, x, 4 + (y - 40) / 4 * rng.uniform(0.7, 1.3)});
        }
        // Tuples compare by their first member, which is why y is stored first: the sort puts the
        // far rocks at the front of the list, and nearer ones are then painted over them.
        std::sort(rocks.begin(), rocks.end());
        for (std::size_t i = 0; i < rocks.size(); ++i) {
            auto [y, x, r] = rocks[i];
            Rock(cr, x, y, r * 2.2, r * 1.1, seed + 10 + i, i % 3 == 0);
        }
        NotHere(cr, ui::IconBait);
        grain = 0.08;
        break;
    }
    case 50: // your moose
        Backdrop(Land::Valley, 56, seed);
        Willows(cr, 28, 84, 50, 30, seed + 1);
        Willows(cr, 152, 80, 44, 24, seed + 2);
        // The animal spans x 27 to 145. The grass that follows starts at 116, two pixels above its
        // foot at 118, and is drawn after it so that blades can overlap the belly; the elk and
        // bear scenes do the same.
        DownedAnimal(cr, Species::Moose, 86, 118, 118);
        GrassTufts(cr, 116, kH, {104, 150, 60}, 40, seed + 3);
        break;
    case 51: { // elk wallow: a hollow of churned mud and muddy water
        Backdrop(Land::Timber, 48, seed);
        MudPatch(cr, 90, 100, 84, 30, seed + 1);
        // Gradient's 87 and 113 are this pool's centre, 100, less and plus its half-height of 13,
        // so they have to move together with it.
        Blob(cr, 94, 100, 46, 13, seed + 2);
        Gradient(cr, 87, 113, {110, 100, 86}, {150, 140, 120});
        Random rng(seed + 3);
        for (int i = 0; i < 8; ++i) { // sky caught on the water
            SetColour(cr, {186, 200, 214}, 0.6);
            cairo_rectangle(cr, 60 + rng.uniform(0, 60), 92 + rng.uniform(0, 16),
                            rng.uniform(4, 10), 0.8);
            cairo_fill(cr);
        }
        // Roll marks in the mud: broad smooth scrapes with ridges pushed up.
        for (auto [mx, my, mr] : {std::tuple{38.0, 104.0, 14.0}, {146.0, 112.0, 16.0}}) {
            SetColour(cr, {78, 56, 36});
            Ellipse(cr, mx, my, mr, mr * 0.3);
            cairo_fill(cr);
            SetColour(cr, {150, 120, 84});
            cairo_set_line_width(cr, 1.4);
            cairo_save(cr);
            cairo_translate(cr, mx, my);
            cairo_scale(cr, mr, mr * 0.3);
            cairo_arc(cr, 0, 0, 1.05, 0.2, 2.9);
            // The squashed scale is undone before the stroke: the path keeps its flattened shape,
            // but the pen stays round and 1.4 wide. Stroked under the scale, it would be stretched
            // by mr. Since y grows downwards, the arc from 0.2 to 2.9 is the near rim.
            cairo_restore(cr);
            cairo_stroke(cr);
        }
        HoofTrail(cr, 30, 132, 58, 92, 4, 16, 9, {116, 90, 60});
        HoofTrail(cr, 156, 130, 132, 90, 4, 16, 9, {116, 90, 60});
        GrassTufts(cr, 122, kH, {90, 130, 52}, 30, seed + 4);
        break;
    }
    case 52: // your elk
        Backdrop(Land::Timber, 52, seed);
        Aspen(cr, 150, 84, 44, seed + 1, true);
        DownedAnimal(cr, Species::Elk, 80, 118, 112);
        GrassTufts(cr, 116, kH, {90, 130, 52}, 40, seed + 2);
        break;
    case 53: // blood trail over the sage
        Backdrop(Land::Sage, 44, seed);
        Rock(cr, 46, 126, 38, 18, seed + 1);
        BloodDrops(cr, 70, 134, 128, 58, 12, seed + 2);
        // Smears on the rock and drips on a sage bush, pointing the way.
        SetColour(cr, {150, 14, 12});
        cairo_move_to(cr, 34, 114);
        cairo_curve_to(cr, 40, 112, 50, 112, 58, 114);
        cairo_curve_to(cr, 50, 116, 40, 117, 34, 114);
        cairo_fill(cr);
        SageBush(cr, 112, 104, 16, seed + 3);
        for (auto [dx, dy] : {std::pair{106.0, 96.0}, {114.0, 94.0}, {118.0, 99.0}}) {
            SetColour(cr, {160, 16, 12});
            // Each drip is a closed drop, pointed at dy - 2.5 and rounded at dy + 1.6, so it seems
            // to hang downwards.
            cairo_move_to(cr, dx, dy - 2.5);
            cairo_curve_to(cr, dx + 1.8, dy, dx + 1.2, dy + 1.6, dx, dy + 1.6);
            cairo_curve_to(cr, dx - 1.2, dy + 1.6, dx - 1.8, dy, dx, dy - 2.5);
            cairo_fill(cr);
        }
        break;
    case 54: // nothing of note: a quiet valley
        Backdrop(Land::Valley, 58, seed);
        Creek(cr, 58, kH, seed + 1);
        Willows(cr, 120, 78, 30, 16, seed + 2);
        Willows(cr, 34, 100, 40, 24, seed + 3);
        Aspen(cr, 160, 74, 40, seed + 4, false);
        Spruce(cr, 8, 90, 60, seed + 5);
        GrassTufts(cr, 110, kH, {104, 150, 60}, 50, seed + 6);
        break;
    case 55: // droppings, close by
        Backdrop(Land::Valley, 30, seed);
        Pellets(cr, 84, 96, 3.6, 18, seed + 1);
        Pellets(cr, 124, 112, 3.8, 14, seed + 5);
        Pellets(cr, 60, 122, 4.2, 10, seed + 6);
        GrassTufts(cr, 108, kH, {104, 150, 60}, 30, seed + 2);
        break;
    case 56: // your bear
        Backdrop(Land::Timber, 52, seed);
        Spruce(cr, 26, 100, 84, seed + 1);
        DownedAnimal(cr, Species::Bear, 96, 120, 96);
        GrassTufts(cr, 118, kH, {90, 130, 52}, 40, seed + 2);
        break;
    case 57: // your ram
        Backdrop(Land::Alpine, 56, seed);
        Rock(cr, 150, 96, 44, 26, seed + 1, true);
        Rock(cr, 26, 90, 30, 16, seed + 2, true);
        DownedAnimal(cr, Species::Ram, 84, 122, 96);
        grain = 0.08;
        break;
    case 58: { // bedding ground on a ledge
        Backdrop(Land::Alpine, 40, seed);
        // Broken rock behind the ledge: big boulders lit from the left.
        for (auto [bx, bw, bh] : {std::tuple{14.0, 50.0, 40.0},
                                  {60.0, 62.0, 52.0},
                                  {116.0, 56.0, 44.0},
                                  {168.0, 50.0, 36.0}})
            Rock(cr, bx, 80, bw, bh, seed + std::uint64_t(bx), true);
        Rock(cr, 20, 80, 34, 16, seed + 1, true);
        Rock(cr, 160, 80, 40, 18, seed + 2, true);
        // The ledge: gravel and bunch grass, three beds scraped into it:
        // shallow, ragged, loose earth kicked out at their ends, hair in them.
        cairo_rectangle(cr, 0, 76, kW, kH - 76);
        Gradient(cr, 76, kH, {156, 140, 108}, {128, 110, 82});
        GrassTufts(cr, 78, kH, {160, 140, 90}, 60, seed + 3);
        Random rng(seed + 5);
        // Each bed is its centre x, centre y and radius. The nearest one, at y 120, is also the
        // largest and comes last.
        const double beds[3][3] = {{52, 96, 24}, {126, 92, 20}, {92, 120, 32}};
        for (auto [bx, by, br] : beds) {
            Blob(cr, bx, by, br * 1.1, br * 0.34, seed + std::uint64_t(bx));
            SetColour(cr, {176, 158, 122});
            cairo_fill(cr);
            // The inner hollow sits one pixel lower and has a different seed from the pale rim, so
            // the rim varies in width and looks scraped by hooves rather than drawn.
            Blob(cr, bx, by + 1, br * 0.9, br * 0.26, seed + std::uint64_t(bx) + 7);
            Gradient(cr, by - br * 0.26, by + br * 0.26, {112, 94, 70}, {150, 132, 100});
            for (int i = 0; i < 6; ++i) { // kicked-out earth at the ends
                double side = i % 2 ? 1 : -1;
                SetColour(cr, {118, 98, 72});
                Ellipse(cr, bx + side * br * rng.uniform(0.9, 1.25), by + rng.uniform(-2, 2),
                        rng.uniform(1, 2.5), rng.uniform(0.6, 1.2));
                cairo_fill(cr);
            }
            SetColour(cr, {210, 200, 176}); // tufts of shed hair
            for (int i = 0; i < 3; ++i)
                cairo_rectangle(cr, bx + rng.uniform(-br * 0.5, br * 0.5),
                                by + rng.uniform(-br * 0.1, br * 0.15), 2, 1);
            cairo_fill(cr);
        }
        Pellets(cr, 150, 124, 2.6, 9, seed + 4);
        break;
    }
    case 59: { // browsed willows, close: the stems' tips bitten off
        Backdrop(Land::Valley, 40, seed);
        Creek(cr, 40, kH, seed + 1);
        Willows(cr, 150, 70, 36, 20, seed + 2, true);
        // Clumps close up: leaves low down, the tips bitten off.
        Willows(cr, 50, 130, 70, 80, seed + 5, true);
        Willows(cr, 110, 118, 50, 56, seed + 6, true);
        GrassTufts(cr, 112, kH, {104, 150, 60}, 30, seed + 4);
        break;
    }
    case 60: { // target range: targets on the berm, a bench at the firing line
        Backdrop(Land::Range, 60, seed);
        cairo_move_to(cr, 0, 84);
        cairo_curve_to(cr, 20, 66, 150, 64, kW, 80);
        cairo_line_to(cr, kW, 92);
        cairo_line_to(cr, 0, 92);
        cairo_close_path(cr);
        Gradient(cr, 64, 92, {150, 116, 76}, {104, 78, 50});
        GrassTufts(cr, 66, 90, {110, 140, 60}, 30, seed + 1);
        // Both targets have their feet just below 92, the bottom of the berm, so they stand in
        // front of it. The nearer one is lower in the picture and larger.
        PaperTarget(cr, 60, 96, 34);
        PaperTarget(cr, 128, 94, 28);
        // The shooting bench: a plank top on two legs, a sandbag rest on it.
        ContactShadow(cr, 96, 136, 50, 4, 0.45);
        SetColour(cr, {70, 46, 24});
        cairo_rectangle(cr, 58, 118, 5, 20);
        cairo_rectangle(cr, 128, 118, 5, 20);
        cairo_fill(cr);
        // The plank covers the top two pixels of the legs, and the sandbag's flat bottom lies on
        // its upper edge at 112, so the order here joins the bench together.
        cairo_rectangle(cr, 48, 112, 96, 8);
        Gradient(cr, 112, 120, {170, 124, 72}, {96, 64, 34});
        cairo_move_to(cr, 84, 112);
        cairo_curve_to(cr, 84, 102, 108, 102, 108, 112);
        cairo_close_path(cr);
        Gradient(cr, 102, 112, {200, 180, 130}, {130, 110, 70});
        break;
    }
    case 61: // water hole: deep in the middle, a trampled muddy shore
        Backdrop(Land::Sage, 54, seed);
        MudPatch(cr, 92, 98, 82, 26, seed + 3);
        Pond(cr, 92, 96, 64, 17, seed + 1);
        cairo_save(cr);
        // This must repeat the arguments and seed of the Pond call above, or the dark patch would
        // be clipped to a different outline from the water's.
        Blob(cr, 92, 96, 64, 17, seed + 1);
        cairo_clip(cr);
        ContactShadow(cr, 96, 98, 40, 8, 0.35); // the deeper water, darker
        cairo_restore(cr);
        HoofTrail(cr, 30, 134, 50, 110, 4, 14, 9, {150, 124, 86});
        HoofTrail(cr, 150, 136, 134, 112, 3, 14, 9, {150, 124, 86});
        for (int i = 0; i < 10; ++i) { // reeds on the near shore
            double rx = 40 + i * 11;
            SetColour(cr, {96, 120, 60});
            cairo_set_line_width(cr, 1.2);
            cairo_move_to(cr, rx, 120);
            // The tips lean by -2, 0 or 2 pixels in turn and the reeds are 12 or 16 tall by turns,
            // which breaks up the row without needing random numbers.
            cairo_line_to(cr, rx + (i % 3 - 1) * 2, 108 - (i % 2) * 4);
            cairo_stroke(cr);
        }
        break;
    case 62: // the animals in sight, with their map marks
        // This scene has no sky, so it paints ground from the top edge down and leaves horizon at
        // 0. A 35 percent dark wash then holds the ground back behind the pale rows.
        Ground(cr, Land::Valley, 0, seed);
        cairo_rectangle(cr, 0, 0, kW, kH);
        SetColour(cr, {40, 30, 20}, 0.35);
        cairo_fill(cr);
        // Rows are 31 high and start 34 apart, which leaves gaps of 3 and puts the bottom of the
        // last one at 136.
        LegendRow(cr, MapAnimal::Bear, ui::IconBear, "Black bear", 3);
        LegendRow(cr, MapAnimal::Elk, ui::IconElk, "Elk", 37);
        LegendRow(cr, MapAnimal::Moose, ui::IconMoose, "Moose", 71);
        LegendRow(cr, MapAnimal::Ram, ui::IconRam, "Bighorn ram", 105);
        grain = 0;
        break;
    case 63: { // your marker
        Backdrop(Land::Valley, 56, seed);
        Aspen(cr, 150, 78, 46, seed + 1, true);
        for (int i = 0; i < 3; ++i) {
            // The flags step back into the picture: heights 52, 42 and 32 on bases at 130, 116 and
            // 102. Cloth and shadow are set out in parts of h, so they shrink alike. The largest
            // cloth is 23.4 wide against a spacing of 30, so no flag touches the next.
            double x = 56 + i * 30, base = 130 - i * 14, h = 52 - i * 10;
            ContactShadow(cr, x + 3, base, 6, 1.5, 0.4);
            SetColour(cr, {90, 60, 30});
            cairo_set_line_width(cr, 2 - i * 0.4);
            cairo_move_to(cr, x, base);
            cairo_line_to(cr, x, base - h);
            cairo_stroke(cr);
            Colour flag = i == 1 ? Colour{240, 196, 30} : Colour{214, 40, 28};
            cairo_move_to(cr, x, base - h);
            cairo_curve_to(cr, x + h * 0.2, base - h - 2, x + h * 0.3, base - h + 4, x + h * 0.45,
                           base - h + 2);
            cairo_line_to(cr, x + h * 0.42, base - h + h * 0.32);
            cairo_curve_to(cr, x + h * 0.3, base - h + h * 0.34, x + h * 0.2, base - h + h * 0.28,
                           x, base - h + h * 0.32);
            cairo_close_path(cr);
            Gradient(cr, base - h, base - h + h * 0.34, Shade(flag, 1.2), Shade(flag, 0.7));
            // A fold across the cloth, and the stake's shadow on the grass.
            SetColour(cr, Shade(flag, 0.6), 0.8);
            cairo_set_line_width(cr, 1);
            cairo_move_to(cr, x + h * 0.22, base - h + 1);
            cairo_line_to(cr, x + h * 0.2, base - h + h * 0.3);
            cairo_stroke(cr);
            SetColour(cr, {20, 40, 10}, 0.35);
            cairo_set_line_width(cr, 1.5);
            cairo_move_to(cr, x, base);
            cairo_line_to(cr, x + h * 0.5, base + h * 0.08);
            cairo_stroke(cr);
        }
        GrassTufts(cr, 118, kH, {104, 150, 60}, 40, seed + 2);
        break;
    }
    default:
        // InformationPicture relies on this to turn away bad ids, since its own caption lookup
        // accepts any number.
        throw std::invalid_argument("no information picture " + std::to_string(id));
    }
    // Grain starts 12 pixels above the horizon, so for a horizon of 58 it begins at 46. It runs
    // after the whole scene and so also covers what stands on the ground, the "not here" badge
    // included. A grain of 0 leaves the legend's text and icons untouched.
    if (grain > 0) // the ground only: the sky stays smooth
        Grain(canvas, grain, seed + 99, std::max(0.0, horizon - 12));
}

} // namespace

// The vignette's size is cut to whole pixels for the canvas. An exception from Paint passes
// straight on to the caller, so a half-painted image is not returned.
RgbaImage InformationScene(int id) {
    Canvas canvas{int(kW), int(kH)};
    Paint(canvas, id);
    return canvas.image();
}

} // namespace assetgen
