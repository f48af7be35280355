// The lodge: a log cabin with a smoking chimney among spruces, mountains
// behind, and the sign-post whose boards are the main menu.
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/pictures/landscape.h"
#include "tools/assetgen/data/pictures/pictures.h"
#include "tools/assetgen/data/ui/lodge_board.h"
#include "tools/assetgen/map/random.h"

#include <cmath>

namespace assetgen::pictures {
namespace {

struct Pt {
    double x, y;
};
Pt Lerp(Pt a, Pt b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

void Quad(cairo_t* cr, Pt a, Pt b, Pt c, Pt d) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_line_to(cr, d.x, d.y);
    cairo_close_path(cr);
}

// The cabin in three-quarter view: its gable end facing left towards the
// sign-post, the long wall with the door running off to the right, the
// light from the left. Corners of the walls (top, bottom):
constexpr Pt kFarTop{352, 242}, kFarFoot{352, 396};     // far left corner
constexpr Pt kNearTop{452, 228}, kNearFoot{452, 410};   // the corner nearest us
constexpr Pt kRightTop{660, 240}, kRightFoot{660, 396}; // off the picture
constexpr Pt kApex{402, 148};
constexpr int kCourses = 13;

// Round logs laid between the wall's top edge (a0-b0) and foot (a1-b1),
// extended upward by `extra` courses (into the gable), each lit along its
// top and shaded under it, with a pale line of chinking between.
void LogCourses(cairo_t* cr, Pt a0, Pt b0, Pt a1, Pt b1, int extra, double light,
                std::uint64_t seed) {
    Random rng(seed);
    for (int k = -extra; k < kCourses; ++k) {
        double t0 = double(k) / kCourses, t1 = double(k + 1) / kCourses;
        Colour base = Shade({128, 82, 44}, light * rng.uniform(0.9, 1.08));
        Pt p00 = Lerp(a0, a1, t0), p01 = Lerp(b0, b1, t0);
        Pt p10 = Lerp(a0, a1, t1), p11 = Lerp(b0, b1, t1);
        // One gradient across the log, square to it at its middle.
        Pt topMid = Lerp(p00, p01, 0.5), footMid = Lerp(p10, p11, 0.5);
        Quad(cr, p00, p01, p11, p10);
        cairo_pattern_t* g = cairo_pattern_create_linear(topMid.x, topMid.y, footMid.x, footMid.y);
        auto stop = [g](double t, Colour c) {
            cairo_pattern_add_color_stop_rgb(g, t, c.r / 255.0, c.g / 255.0, c.b / 255.0);
        };
        stop(0, Shade(base, 0.62));
        stop(0.12, Shade(base, 1.0));
        stop(0.3, Shade(base, 1.32));
        stop(0.62, base);
        stop(0.86, Shade(base, 0.5));
        stop(0.9, Colour{182, 166, 136});
        stop(1, Colour{150, 136, 110});
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // Grain and drying checks running along the log.
        Pt l0 = Lerp(a0, a1, t0), r0 = Lerp(b0, b1, t0), l1 = Lerp(a0, a1, t1),
           r1 = Lerp(b0, b1, t1);
        for (int g = 0; g < 7; ++g) {
            double v = rng.uniform(0.2, 0.78), u = rng.uniform(0, 0.85),
                   len = rng.uniform(0.05, 0.18);
            Pt p = Lerp(Lerp(l0, l1, v), Lerp(r0, r1, v), u);
            Pt q = Lerp(Lerp(l0, l1, v), Lerp(r0, r1, v), u + len);
            SetColour(cr, g % 3 == 0 ? Colour{60, 34, 16} : Shade(base, 1.3), 0.6);
            cairo_set_line_width(cr, g % 3 == 0 ? 1 : 0.8);
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, q.x, q.y + rng.uniform(-0.6, 0.6));
            cairo_stroke(cr);
        }
    }
}

void Shingles(cairo_t* cr) {
    // The roof plane from the ridge down to the eave, shingles laid in
    // courses along the eave with their joints staggered.
    const Pt ridgeL = kApex, ridgeR{660, 158}, eaveL{462, 236}, eaveR{660, 248};
    Quad(cr, ridgeL, ridgeR, eaveR, eaveL);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    SetColour(cr, {70, 50, 40});
    cairo_fill(cr);
    Random rng(132);
    const int courses = 12;
    for (int k = 0; k < courses; ++k) {
        double t0 = double(k) / courses, t1 = double(k + 1) / courses;
        // The rake edge runs from the apex down to the eave's left end.
        Pt l0 = Lerp(ridgeL, eaveL, t0), l1 = Lerp(ridgeL, eaveL, t1);
        Pt r0 = Lerp(ridgeR, eaveR, t0), r1 = Lerp(ridgeR, eaveR, t1);
        double along = 0.0 + (k % 2) * 0.025;
        while (along < 1) {
            double step = rng.uniform(0.035, 0.06);
            Pt a = Lerp(l0, r0, along), b = Lerp(l0, r0, along + step);
            Pt c = Lerp(l1, r1, along + step), d = Lerp(l1, r1, along);
            c.y += 1.5;
            d.y += 1.5;
            Colour shingle = Shade({112, 80, 58}, rng.uniform(0.72, 1.12) * (1.1 - 0.25 * t0));
            Quad(cr, a, b, c, d);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, a.y, 0, d.y);
            cairo_pattern_add_color_stop_rgb(g, 0, shingle.r / 320.0, shingle.g / 320.0,
                                             shingle.b / 320.0);
            cairo_pattern_add_color_stop_rgb(g, 0.8, shingle.r / 255.0, shingle.g / 255.0,
                                             shingle.b / 255.0);
            cairo_pattern_add_color_stop_rgb(g, 1, shingle.r / 200.0 > 1 ? 1 : shingle.r / 200.0,
                                             std::min(1.0, shingle.g / 200.0),
                                             std::min(1.0, shingle.b / 200.0));
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            // The joint to the next shingle and the shadowed butt line.
            SetColour(cr, {34, 22, 16}, 0.8);
            cairo_set_line_width(cr, 0.8);
            cairo_move_to(cr, b.x, b.y);
            cairo_line_to(cr, c.x, c.y);
            cairo_stroke(cr);
            along += step;
        }
        SetColour(cr, {30, 20, 14}, 0.7);
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, l1.x, l1.y + 1.5);
        cairo_line_to(cr, r1.x, r1.y + 1.5);
        cairo_stroke(cr);
    }
    // Moss and fallen needles in patches, thicker towards the eave.
    for (int i = 0; i < 60; ++i) {
        double t = std::sqrt(rng.uniform()), u = rng.uniform();
        Pt p = Lerp(Lerp(ridgeL, eaveL, t), Lerp(ridgeR, eaveR, t), u);
        SetColour(cr, rng.uniform() < 0.5 ? Colour{86, 100, 52} : Colour{120, 96, 52}, 0.55);
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, rng.uniform(2, 5), rng.uniform(0.8, 1.6));
        cairo_arc(cr, 0, 0, 1, 0, 6.2832);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    // Light from the left: brighter up by the ridge.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(400, 150, 560, 240);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 0.95, 0.8, 0.18);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 0, 0, 0, 0.12);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
    // The ridge cap.
    SetColour(cr, {44, 30, 22});
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, ridgeL.x, ridgeL.y);
    cairo_line_to(cr, ridgeR.x, ridgeR.y);
    cairo_stroke(cr);
    SetColour(cr, {150, 112, 84});
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, ridgeL.x + 2, ridgeL.y - 1.5);
    cairo_line_to(cr, ridgeR.x, ridgeR.y - 1.5);
    cairo_stroke(cr);
}

void BargeBoards(cairo_t* cr) {
    // The gable's two rake boards, overhanging the walls.
    const Pt leftEnd{338, 252}, rightEnd{464, 238};
    for (Pt end : {leftEnd, rightEnd}) {
        Pt a{kApex.x, kApex.y - 2};
        double nx = -(end.y - a.y), ny = end.x - a.x, len = std::hypot(nx, ny);
        nx = nx / len * 6, ny = ny / len * 6;
        if (ny < 0)
            nx = -nx, ny = -ny;
        Quad(cr, a, end, {end.x + nx, end.y + ny}, {a.x + nx, a.y + ny});
        cairo_pattern_t* g = cairo_pattern_create_linear(a.x, a.y, a.x + nx, a.y + ny);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.44, 0.28);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.26, 0.16, 0.09);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// Saddle-notched corner: the log ends of both walls stick out past the
// corner in turn, each end a round cut with rings.
void CornerEnds(cairo_t* cr, Pt top, Pt foot, bool toRight, std::uint64_t seed) {
    Random rng(seed);
    for (int k = 0; k < kCourses; ++k) {
        double t = (k + 0.42) / kCourses;
        Pt c = Lerp(top, foot, t);
        double r = (foot.y - top.y) / kCourses * 0.52;
        double dx = (k % 2 ? 1 : -1) * (toRight ? 1 : -1) * 5;
        cairo_save(cr);
        cairo_translate(cr, c.x + dx, c.y);
        cairo_scale(cr, 0.8, 1);
        cairo_arc(cr, 0, 0, r, 0, 6.2832);
        cairo_restore(cr);
        SetColour(cr, {60, 38, 20});
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, c.x + dx - 0.6, c.y - 0.4);
        cairo_scale(cr, 0.8, 1);
        cairo_arc(cr, 0, 0, r - 1.3, 0, 6.2832);
        cairo_restore(cr);
        SetColour(cr, Shade({196, 150, 96}, rng.uniform(0.85, 1.05)));
        cairo_fill(cr);
        SetColour(cr, {140, 96, 54}, 0.8);
        cairo_set_line_width(cr, 0.7);
        for (double rr : {0.35, 0.65}) {
            cairo_save(cr);
            cairo_translate(cr, c.x + dx - 0.6, c.y - 0.4);
            cairo_scale(cr, 0.8, 1);
            cairo_arc(cr, 0, 0, (r - 1.3) * rr, 0, 6.2832);
            cairo_restore(cr);
            cairo_stroke(cr);
        }
    }
}

void StoneChimney(cairo_t* cr) {
    // Stone on the roof plane, its top at y 86 between x 526 and 560 (the
    // smoke rises from there).
    const double x0 = 526, x1 = 560, top = 86, foot = 196;
    SetColour(cr, {40, 36, 34});
    cairo_rectangle(cr, x0, top, x1 - x0, foot - top);
    cairo_fill(cr);
    Random rng(41);
    for (double y = top + 2; y < foot; y += 8)
        for (double x = x0 + (int(y) / 8 % 2) * 6 - 6; x < x1; x += rng.uniform(9, 13)) {
            double sx0 = std::max(x0, x + 0.5), sx1 = std::min(x1, x + 11);
            if (sx1 <= sx0)
                continue;
            // Lit from the left: the left face of the chimney brighter.
            double light = 1.15 - 0.45 * (sx0 - x0) / (x1 - x0);
            Colour stone = Shade({136, 128, 118}, rng.uniform(0.75, 1.1) * light);
            SetColour(cr, stone);
            RoundedRect(cr, sx0, y, sx1 - sx0, 7, 2.2);
            cairo_fill(cr);
            SetColour(cr, Shade(stone, 1.25), 0.7);
            cairo_rectangle(cr, sx0 + 1, y + 0.5, sx1 - sx0 - 2, 1.2);
            cairo_fill(cr);
        }
    // The cap stone and the sooty mouth.
    FillVertical(cr, x0 - 4, top - 2, x1 - x0 + 8, 6, {150, 144, 136}, {84, 80, 76});
    SetColour(cr, {20, 18, 18});
    cairo_rectangle(cr, x0 + 4, top - 3, x1 - x0 - 8, 2);
    cairo_fill(cr);
    // Flashing where it comes through the shingles, and its shadow on them.
    SetColour(cr, {30, 24, 20}, 0.45);
    cairo_move_to(cr, x1, 178);
    cairo_line_to(cr, x1 + 22, 184);
    cairo_line_to(cr, x1 + 18, 200);
    cairo_line_to(cr, x1, 196);
    cairo_close_path(cr);
    cairo_fill(cr);
    SetColour(cr, {86, 80, 74});
    Quad(cr, {x0 - 3, 186}, {x1 + 3, 187}, {x1 + 3, 193}, {x0 - 3, 192});
    cairo_fill(cr);
}

void Window(cairo_t* cr, Pt topLeft, double w, double h, double skew) {
    // A lit window in its frame; `skew` is the drop of the far side.
    Pt a = topLeft, b{a.x + w, a.y + skew}, c{a.x + w, a.y + h + skew}, d{a.x, a.y + h};
    SetColour(cr, {52, 30, 14});
    Quad(cr, {a.x - 4, a.y - 4}, {b.x + 4, b.y - 4}, {c.x + 4, c.y + 5}, {d.x - 4, d.y + 5});
    cairo_fill(cr);
    Quad(cr, a, b, c, d);
    cairo_pattern_t* glow =
        cairo_pattern_create_radial(a.x + w / 2, a.y + h / 2, 3, a.x + w / 2, a.y + h / 2, w * 0.8);
    cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.92, 0.58);
    cairo_pattern_add_color_stop_rgb(glow, 1, 0.82, 0.48, 0.14);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    SetColour(cr, {52, 30, 14});
    cairo_set_line_width(cr, 3);
    Pt mt = Lerp(a, b, 0.5), mb = Lerp(d, c, 0.5), ml = Lerp(a, d, 0.5), mr = Lerp(b, c, 0.5);
    cairo_move_to(cr, mt.x, mt.y);
    cairo_line_to(cr, mb.x, mb.y);
    cairo_move_to(cr, ml.x, ml.y);
    cairo_line_to(cr, mr.x, mr.y);
    cairo_stroke(cr);
    // The sill.
    FillVertical(cr, d.x - 6, d.y + 4, w + 12, 4, {170, 124, 76}, {80, 52, 28});
}

void Woodpile(cairo_t* cr) {
    // Split firewood stacked against the gable wall, end grain towards us.
    Random rng(77);
    SetColour(cr, {20, 14, 8}, 0.4);
    cairo_rectangle(cr, 364, 356, 66, 44);
    cairo_fill(cr);
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 6 - (row == 4); ++i) {
            double cx = 370 + i * 11 + (row % 2) * 5.5 + rng.uniform(-1, 1);
            double cy = 394 - row * 9 + rng.uniform(-0.8, 0.8), r = rng.uniform(4.2, 5.4);
            SetColour(cr, {70, 46, 26});
            cairo_arc(cr, cx, cy, r, 0, 6.2832);
            cairo_fill(cr);
            SetColour(cr, Shade({206, 164, 110}, rng.uniform(0.8, 1.05)));
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx - 0.4, cy - 0.4, r - 1.2, rng.uniform(0, 1), rng.uniform(4.2, 5.6));
            cairo_close_path(cr);
            cairo_fill(cr);
            SetColour(cr, {150, 110, 64}, 0.8);
            cairo_arc(cr, cx - 0.4, cy - 0.4, 1, 0, 6.2832);
            cairo_fill(cr);
        }
}

void CabinShadow(cairo_t* cr) {
    // Light from the left: the cabin's shadow falls to the right on the
    // grass, and the ground darkens along its foot.
    cairo_move_to(cr, 340, 398);
    cairo_line_to(cr, 452, 412);
    cairo_line_to(cr, 640, 398);
    cairo_line_to(cr, 640, 440);
    cairo_line_to(cr, 520, 446);
    cairo_line_to(cr, 380, 420);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 398, 0, 446);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.06, 0.08, 0.02, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.06, 0.08, 0.02, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Cabin(cairo_t* cr) {
    CabinShadow(cr);
    // The gable end: logs up into the triangle under the roof.
    cairo_save(cr);
    cairo_move_to(cr, kFarFoot.x, kFarFoot.y);
    cairo_line_to(cr, kFarTop.x, kFarTop.y);
    cairo_line_to(cr, kApex.x, kApex.y);
    cairo_line_to(cr, kNearTop.x, kNearTop.y);
    cairo_line_to(cr, kNearFoot.x, kNearFoot.y);
    cairo_close_path(cr);
    cairo_clip(cr);
    LogCourses(cr, kFarTop, kNearTop, kFarFoot, kNearFoot, 7, 1.05, 5);
    // A small dark window up in the gable.
    SetColour(cr, {40, 26, 14});
    Quad(cr, {392, 196}, {412, 194}, {412, 214}, {392, 216});
    cairo_fill(cr);
    SetColour(cr, {90, 110, 130});
    Quad(cr, {395, 199}, {409, 197.5}, {409, 211}, {395, 213});
    cairo_fill(cr);
    // Shade under the roof's overhang.
    cairo_pattern_t* eave = cairo_pattern_create_linear(0, 150, 0, 270);
    cairo_pattern_add_color_stop_rgba(eave, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(eave, 1, 0, 0, 0, 0);
    cairo_set_source(cr, eave);
    cairo_paint(cr);
    cairo_pattern_destroy(eave);
    cairo_restore(cr);
    Woodpile(cr);
    // The long wall, turned away from the light.
    cairo_save(cr);
    Quad(cr, kNearTop, kRightTop, kRightFoot, kNearFoot);
    cairo_clip(cr);
    LogCourses(cr, kNearTop, kRightTop, kNearFoot, kRightFoot, 0, 0.78, 6);
    cairo_pattern_t* eave2 = cairo_pattern_create_linear(0, 226, 0, 262);
    cairo_pattern_add_color_stop_rgba(eave2, 0, 0, 0, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(eave2, 1, 0, 0, 0, 0);
    cairo_set_source(cr, eave2);
    cairo_paint(cr);
    cairo_pattern_destroy(eave2);
    cairo_restore(cr);
    CornerEnds(cr, kNearTop, kNearFoot, true, 8);
    CornerEnds(cr, kFarTop, kFarFoot, false, 9);
    // Windows and the door with lamp light.
    Window(cr, {470, 282}, 40, 40, 1.5);
    Window(cr, {594, 287}, 40, 40, 1.5);
    SetColour(cr, {48, 28, 12});
    Quad(cr, {526, 294}, {574, 296}, {574, 406}, {526, 410});
    cairo_fill(cr);
    for (int plank = 0; plank < 4; ++plank) {
        double x = 530 + plank * 10.5;
        FillVertical(cr, x, 298, 9.5, 108, Shade({120, 76, 40}, plank % 2 ? 0.92 : 1.0),
                     {76, 46, 22});
    }
    for (double y : {316.0, 384.0}) {
        SetColour(cr, {56, 34, 16});
        cairo_rectangle(cr, 530, y, 42, 5);
        cairo_fill(cr);
    }
    SetColour(cr, {210, 180, 80});
    cairo_arc(cr, 566, 356, 2.5, 0, 6.2832);
    cairo_fill(cr);
    // The step, and antlers over the door.
    FillVertical(cr, 518, 406, 64, 8, {124, 84, 46}, {60, 38, 18});
    SetColour(cr, {226, 214, 186});
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, 550, 284);
        cairo_curve_to(cr, 550 + s * 10, 278, 550 + s * 18, 268, 550 + s * 21, 256);
        cairo_move_to(cr, 550 + s * 12, 276);
        cairo_line_to(cr, 550 + s * 10, 264);
        cairo_move_to(cr, 550 + s * 17, 268);
        cairo_line_to(cr, 550 + s * 15, 256);
    }
    cairo_stroke(cr);
    Shingles(cr);
    BargeBoards(cr);
    StoneChimney(cr);
}

// The post, its cap and the shadow at its foot come first, so the boards hide the post wherever
// they cross it.
void SignPost(cairo_t* cr) {
    // The post stands behind the boards, its foot in the grass.
    cairo_pattern_t* g = cairo_pattern_create_linear(170, 0, 188, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.30, 0.16);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.22, 0.14, 0.07);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 170, 212, 18, 226);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_move_to(cr, 166, 214);
    cairo_line_to(cr, 179, 202);
    cairo_line_to(cr, 192, 214);
    cairo_close_path(cr);
    SetColour(cr, {60, 38, 20});
    cairo_fill(cr);
    SetColour(cr, {30, 40, 20}, 0.5);
    RoundedRect(cr, 150, 432, 60, 10, 5);
    cairo_fill(cr);
    for (const ui::LodgeBoard& board : ui::kLodgeBoards) {
        cairo_save(cr);
        // Each board is drawn from its own origin. The save and restore around it keep one board's
        // offset from adding to the next.
        cairo_translate(cr, board.x, board.y);
        ui::DrawLodgeBoard(cr, board, ui::Look::Normal);
        cairo_restore(cr);
    }
}

} // namespace

RgbaImage Lodge() {
    Canvas canvas(640, 480);
    cairo_t* cr = canvas.cr();
    paint::Sky(cr, 640, 300, {84, 128, 196}, {226, 204, 170});
    paint::Mountains(cr, 640, 330, 250, 150, {118, 124, 150}, 170, 7);
    paint::Mountains(cr, 640, 330, 290, 90, {86, 98, 110}, -1, 8);
    paint::TreeLine(cr, 640, 300, 40, {40, 70, 52}, 9, 9);
    paint::Meadow(cr, 640, 296, 184, {112, 138, 62}, {66, 96, 36}, 10);
    // A path from the door down to the bottom edge.
    cairo_move_to(cr, 524, 410);
    cairo_curve_to(cr, 480, 432, 380, 452, 340, 480);
    cairo_line_to(cr, 450, 480);
    cairo_curve_to(cr, 490, 452, 560, 432, 580, 410);
    cairo_close_path(cr);
    SetColour(cr, {150, 120, 80});
    cairo_fill(cr);
    // Spruces either side of the cabin.
    paint::Spruce(cr, 330, 412, 210, {34, 70, 44});
    paint::Spruce(cr, 320, 360, 130, {40, 78, 48});
    paint::Spruce(cr, 622, 380, 150, {32, 66, 40});
    paint::Spruce(cr, 34, 420, 250, {30, 62, 40});
    paint::Spruce(cr, 70, 320, 120, {38, 72, 46});
    Cabin(cr);
    SignPost(cr);
    // The program's name, painted over the sky.
    SetFont(cr, Face::SerifBold, 54);
    DrawOutlined(cr, "Corvanna", 190, 78, Align::Centre, {250, 232, 170}, {50, 30, 14}, 4);
    SetFont(cr, Face::SerifItalic, 17);
    DrawOutlined(cr, "Big game hunting in the Rockies", 190, 106, Align::Centre, {250, 240, 220},
                 {50, 30, 14}, 3);
    return canvas.image();
}

} // namespace assetgen::pictures
