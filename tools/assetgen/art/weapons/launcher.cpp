// The rocket launcher on the hunter's right shoulder: the tube runs away
// from him to its muzzle, the folding sight on its left side at his eye,
// the left hand on the front grip.
#include "tools/assetgen/art/weapons/guns.h"
#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <cmath>

namespace art::weapons {
namespace {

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
    const P muzzle{128, 24}, rear{176, 146};
    const double rFar = 9, rNear = 34;
    const double len = std::hypot(rear.x - muzzle.x, rear.y - muzzle.y);
    const P along{(rear.x - muzzle.x) / len, (rear.y - muzzle.y) / len};
    const P across{-along.y, along.x}; // towards the lower left
    auto on = [&](double t, double side) {
        double r = rFar + (rNear - rFar) * t;
        return P{muzzle.x + (rear.x - muzzle.x) * t + across.x * r * side,
                 muzzle.y + (rear.y - muzzle.y) * t + across.y * r * side};
    };
    if (fired)
        Flash(cr, muzzle.x, muzzle.y - 2, 24, 0.8);
    // The shoulder of the hunter's jacket under the tube.
    Blob(cr, {{104, 156}, {146, 128}, {196, 120}, {218, 126}, {218, 178}, {96, 178}});
    Solid(cr, {120, 120}, {200, 176}, kBlaze);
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
    band(0.06, 3, kOlive.dark);
    band(0.5, 5, {214, 178, 40});
    band(0.56, 1.5, kOlive.dark);
    // The open rear end: the flared venturi ring round the dark bore.
    cairo_save(cr);
    cairo_translate(cr, rear.x, rear.y);
    cairo_rotate(cr, std::atan2(along.y, along.x) + M_PI / 2);
    Ellipse(cr, 0, 0, rNear + 2, rNear * 0.5);
    Solid(cr, {-rNear, -rNear * 0.5}, {rNear, rNear * 0.5}, kOlive, 1.2);
    Ellipse(cr, 0, 1, rNear - 6, rNear * 0.36);
    Solid(cr, {rNear, rNear * 0.4}, {-rNear, -rNear * 0.4}, kRubber, 1);
    cairo_restore(cr);
    // The muzzle ring at the far end.
    cairo_save(cr);
    cairo_translate(cr, muzzle.x, muzzle.y);
    cairo_rotate(cr, std::atan2(along.y, along.x) + M_PI / 2);
    Ellipse(cr, 0, 0, rFar + 1, rFar * 0.5);
    Solid(cr, {-rFar, -4}, {rFar, 4}, kOlive);
    cairo_restore(cr);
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
    P grip = on(0.38, 0.9);
    Poly(cr, {{grip.x - 4, grip.y - 4},
              {grip.x + 5, grip.y - 6},
              {grip.x + 4, grip.y + 18},
              {grip.x - 6, grip.y + 18}});
    Solid(cr, {grip.x - 6, 0}, {grip.x + 6, 0}, kRubber);
    Sleeve(cr, {grip.x - 6, grip.y + 24}, {40, 180}, 13, 24);
    Fist(cr, {grip.x, grip.y + 10}, 30, 0.3, 1);
    P trigger = on(0.74, 0.85);
    Sleeve(cr, {trigger.x - 2, trigger.y + 26}, {trigger.x - 10, 184}, 13, 18);
    Fist(cr, {trigger.x, trigger.y + 12}, 32, 0.15, -1);
    return c.image();
}

} // namespace

WeaponPicture RocketLauncher() {
    WeaponPicture w = Layout(weapon_frames::RocketLauncher, "rocket launcher");
    w.frames = {LauncherFrame(false), LauncherFrame(true)};
    return w;
}

} // namespace art::weapons
