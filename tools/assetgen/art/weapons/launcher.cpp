// The rocket launcher on the hunter's right shoulder: the tube runs away
// from him to its muzzle, the folding sight on its left side at his eye,
// the left hand on the front grip.
#include "tools/assetgen/art/weapons/guns.h"
#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <cmath>

namespace art::weapons {
namespace {

using assetgen::Shade;

const Tones kOlive{{34, 40, 18}, {82, 94, 42}, {148, 160, 88}, {16, 20, 8}};

assetgen::RgbaImage LauncherFrame(bool fired) {
    assetgen::Canvas c(210, 170);
    cairo_t* cr = c.cr();
    if (fired) {
        cairo_translate(cr, 105, 85);
        cairo_rotate(cr, -0.04);
        cairo_translate(cr, -105, -79);
    }
    // The tube's axis from the muzzle, far off near the line of sight, back
    // to its open rear end over the hunter's shoulder.
    const P muzzle{119, 42}, rear{172, 150}; // the axis runs to the aim point
    const double rFar = 14, rNear = 25;
    const double len = std::hypot(rear.x - muzzle.x, rear.y - muzzle.y);
    const P along{(rear.x - muzzle.x) / len, (rear.y - muzzle.y) / len};
    const P across{-along.y, along.x}; // towards the lower left
    auto on = [&](double t, double side) {
        double r = rFar + (rNear - rFar) * t;
        return P{muzzle.x + (rear.x - muzzle.x) * t + across.x * r * side,
                 muzzle.y + (rear.y - muzzle.y) * t + across.y * r * side};
    };
    if (fired) {
        // The rocket's motor lights: fire and smoke from the muzzle.
        Smoke(cr, muzzle.x, muzzle.y + 2, 34, 12, 10, 11, 55);
        Flash(cr, muzzle.x, muzzle.y - 4, 30, 0.8);
    }
    // The hunter's right shoulder under the tube's rear end, in the tube's
    // shadow.
    Blob(cr, {{108, 176}, {128, 146}, {168, 128}, {206, 124}, {218, 132}, {218, 178}});
    Solid(
        cr, {130, 124}, {210, 176},
        {Shade(kBlaze.dark, 0.7), Shade(kBlaze.mid, 0.62), Shade(kBlaze.light, 0.6), kBlaze.line});
    // The tube.
    Poly(cr, {on(0, -1), on(1, -1), on(1, 1), on(0, 1)});
    Solid(cr, on(0.5, 1), on(0.5, -1), kOlive, 1.2);
    // Bands round it: a dark one near the muzzle, the yellow warning band.
    auto band = [&](double t, double width, Colour colour) {
        P a = on(t, 1), b = on(t, -1);
        P m{(a.x + b.x) / 2 + along.x * 3, (a.y + b.y) / 2 + along.y * 3};
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, m.x + across.x * 4, m.y + across.y * 4, m.x - across.x * 4,
                       m.y - across.y * 4, b.x, b.y);
        assetgen::SetColour(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    band(0.05, 3, kOlive.dark);
    band(0.28, 2, kOlive.dark);
    band(0.5, 5, {214, 178, 40});
    band(0.56, 1.5, kOlive.dark);
    // The padded section that rests on the shoulder.
    Poly(cr, {on(0.7, -1.04), on(0.86, -1.04), on(0.86, 1.04), on(0.7, 1.04)});
    Solid(cr, on(0.78, 1), on(0.78, -1), kRubber, 1);
    // The front sight's blade on top of the tube near the muzzle.
    P blade = on(0.08, -1);
    Poly(cr, {{blade.x - 1, blade.y + 1},
              {blade.x + 2, blade.y - 7},
              {blade.x + 4, blade.y - 6},
              {blade.x + 3, blade.y + 2}});
    Solid(cr, {blade.x - 1, blade.y - 7}, {blade.x + 4, blade.y + 2}, kBlued, 0.8);
    // The open rear end: the flared venturi ring round the dark bore.
    cairo_save(cr);
    cairo_translate(cr, rear.x, rear.y);
    cairo_rotate(cr, std::atan2(along.y, along.x) + M_PI / 2);
    Ellipse(cr, 0, 0, rNear + 2, rNear * 0.5);
    Solid(cr, {-rNear, -rNear * 0.5}, {rNear, rNear * 0.5}, kOlive, 1.2);
    Ellipse(cr, 0, 1, rNear - 6, rNear * 0.36);
    Solid(cr, {rNear, rNear * 0.4}, {-rNear, -rNear * 0.4}, kRubber, 1);
    cairo_restore(cr);
    if (fired) {
        // The back-blast out of the open rear end, past the shoulder.
        Smoke(cr, rear.x + 14, rear.y + 12, 22, 12, 12, 8, 56);
        Flash(cr, rear.x + 8, rear.y + 10, 34, 0.7, 0.2);
    }
    // The muzzle's reinforcing ring at the far end.
    band(0.0, 3.5, kOlive.line);
    // The sight: an arm from the tube's left side to a ring with its post,
    // the post's tip on the aim point (101, 14).
    P foot = on(0.18, 1);
    Poly(cr, {{103, 26}, {foot.x, foot.y - 3}, {foot.x, foot.y + 3}, {103, 31}});
    Solid(cr, {103, 24}, {foot.x, foot.y + 4}, kBlued);
    Ellipse(cr, 101, 19, 9, 9);
    cairo_set_line_width(cr, 2.8);
    assetgen::SetColour(cr, {24, 26, 30});
    cairo_stroke(cr);
    Poly(cr, {{100, 14}, {102, 14}, {103.5, 28}, {98.5, 28}});
    assetgen::SetColour(cr, {32, 32, 36});
    cairo_fill(cr);
    Ellipse(cr, 101, 14.5, 1.6, 1.6);
    assetgen::SetColour(cr, {250, 70, 30});
    cairo_fill(cr);
    // The front grip under the tube in the left hand, the arm from the lower
    // left; the trigger grip in the right hand by the shoulder.
    auto grip = [&](P top, double length) {
        Poly(cr, {{top.x - 6, top.y - 4},
                  {top.x + 7, top.y - 6},
                  {top.x + 5, top.y + length},
                  {top.x - 8, top.y + length}});
        Solid(cr, {top.x - 8, 0}, {top.x + 7, 0}, kRubber);
    };
    P front = on(0.34, 0.8);
    grip(front, 40);
    Sleeve(cr, {front.x - 18, front.y + 36}, {40, 184}, 10, 20);
    GripHand(cr, {front.x - 1, front.y + 18}, 16, -1, -0.25);
    P trigger = on(0.68, 0.8);
    grip(trigger, 36);
    Sleeve(cr, {trigger.x + 4, trigger.y + 30}, {trigger.x + 2, 186}, 10, 15);
    GripHand(cr, {trigger.x - 1, trigger.y + 18}, 17, 1, 0.1);
    return c.image();
}

} // namespace

WeaponPicture RocketLauncher() {
    WeaponPicture w = Layout(weapon_frames::RocketLauncher, "rocket launcher");
    w.frames = {LauncherFrame(false), LauncherFrame(true)};
    return w;
}

} // namespace art::weapons
