// The rocket launcher on the hunter's right shoulder, seen from behind
// like the other weapons: the tube runs straight away from him to its
// muzzle, the front sight's blade on the aim point framed by the rear
// sight's ring, the left hand holding the tube's left side, the right hand
// on the trigger grip under its right side.
#include "tools/assetgen/art/weapons/guns.h"
#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <cmath>

namespace art::weapons {
namespace {

using assetgen::Shade;

const Tones kOlive{{34, 40, 18}, {82, 94, 42}, {148, 160, 88}, {16, 20, 8}};

// The left hand holding a tube from below at its left side, edge at x:
// the back of the hand outside the tube, the four fingers wrapped up over
// its edge pointing in along the top, the thumb below them.
void SideHand(cairo_t* cr, double x, double y) {
    const Tones& g = kLeather;
    const Colour glint = assetgen::Mix(g.light, {255, 255, 255}, 0.15);
    // The back of the hand and the wrist, outside the tube.
    Blob(cr, {{x - 4, y - 14},
              {x + 2, y - 10},
              {x + 3, y + 10},
              {x - 4, y + 18},
              {x - 16, y + 20},
              {x - 20, y + 6},
              {x - 16, y - 10}});
    Solid(cr, {x - 18, y - 14}, {x + 2, y + 18}, g);
    // The fingers' shadow on the tube where they press on it.
    for (int i = 3; i >= 0; --i) {
        double fy = y - 11 + i * 6.4, r = 3.3 - i * 0.25;
        Capsule(cr, {x - 2, fy + 2.2}, {x + 12 - i * 1.2, fy + 2.6}, r, r * 0.9);
        cairo_set_source_rgba(cr, 0.05, 0.06, 0.02, 0.45);
        cairo_fill(cr);
    }
    // The fingers over the edge, front (index) first at the top, each a
    // rounded segment with the light on its upper side, its tip curling
    // down round the tube.
    for (int i = 3; i >= 0; --i) {
        double fy = y - 11 + i * 6.4, r = 3.3 - i * 0.25;
        P base{x - 2, fy + 1}, tip{x + 11 - i * 1.2, fy};
        Capsule(cr, base, tip, r, r * 0.95);
        Solid(cr, {tip.x, fy - r}, {tip.x, fy + r * 1.4}, g);
        Ellipse(cr, tip.x - r * 0.6, fy - r * 0.35, r * 0.5, r * 0.28);
        assetgen::SetColour(cr, glint);
        cairo_fill(cr);
        Ellipse(cr, tip.x + r * 0.35, fy + r * 0.2, r * 0.55, r * 0.75);
        assetgen::SetColour(cr, g.dark);
        cairo_fill(cr);
    }
    // The thumb lies along below the fingers, pointing forward.
    Capsule(cr, {x - 6, y + 16}, {x + 6, y + 11}, 3.6, 3.0);
    Solid(cr, {x, y + 8}, {x, y + 19}, g);
    // The knuckle line where the fingers leave the hand.
    cairo_move_to(cr, x - 1, y - 13);
    cairo_curve_to(cr, x + 1, y - 4, x + 1, y + 4, x - 1, y + 10);
    assetgen::SetColour(cr, g.dark);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

assetgen::RgbaImage LauncherFrame(bool fired) {
    assetgen::Canvas c(210, 170);
    cairo_t* cr = c.cr();
    const double axis = 101, far = 26, near = 176; // the tube's top from muzzle to shoulder
    const double rFar = 21, rNear = 33;
    auto half = [&](double y) { return rFar + (rNear - rFar) * (y - far) / (near - far); };
    if (fired) {
        // The motor's fire and smoke bursting from the muzzle; the
        // back-blast's smoke rolling round past the hunter below.
        // The rocket's motor lights as it leaves: a white-hot core in the
        // muzzle, a ring of exhaust smoke rolling out round it.
        Smoke(cr, axis, far + 2, 56, 7, 10, 16, 55);
        Flash(cr, axis, far - 2, 30, 0.5);
        Ellipse(cr, axis, far - 2, 9, 6);
        assetgen::SetColour(cr, {255, 250, 226});
        cairo_fill(cr);
        Smoke(cr, 190, 160, 26, 14, 14, 8, 56);
        Smoke(cr, 18, 162, 22, 12, 12, 7, 57);
        cairo_translate(cr, 105, 90);
        cairo_rotate(cr, -0.03);
        cairo_translate(cr, -105, -84); // the kick
    }
    // The right hand on the trigger grip, which hangs under the tube's right
    // side: the forearm from the lower right, the grip's rubber below the
    // hand.
    Sleeve(cr, {152, 154}, {214, 200}, 12, 22);
    Poly(cr, {{126, 112}, {142, 112}, {147, 160}, {131, 162}});
    Solid(cr, {126, 0}, {147, 0}, kRubber);
    GripHand(cr, {138, 136}, 20, 1, 0.12);
    // The left forearm from the lower left up to the tube's left side.
    Sleeve(cr, {axis - half(104) - 12, 108}, {-14, 188}, 7.5, 23);
    // The tube: its top seen running away to the muzzle.
    Poly(cr, {{axis - rFar, far}, {axis + rFar, far}, {axis + rNear, near}, {axis - rNear, near}});
    Solid(cr, {axis - rNear, 120}, {axis + rNear, 130}, kOlive, 1.2);
    // A band round the tube, nearer the hunter lower down: an arc bowed
    // towards him.
    auto band = [&](double y, double width, Colour colour) {
        double r = half(y);
        cairo_move_to(cr, axis - r, y);
        cairo_curve_to(cr, axis - r * 0.6, y + r * 0.18, axis + r * 0.6, y + r * 0.18, axis + r, y);
        assetgen::SetColour(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    // The highlight along the tube's top, lit from the upper left.
    Poly(cr, {{axis - rFar * 0.45, far + 2},
              {axis - rFar * 0.2, far + 2},
              {axis - rNear * 0.2, near},
              {axis - rNear * 0.45, near}});
    assetgen::SetColour(cr, assetgen::Mix(kOlive.mid, kOlive.light, 0.55));
    cairo_fill(cr);
    // The side away from the light in shadow.
    Poly(cr, {{axis + rFar * 0.55, far + 2},
              {axis + rFar * 0.9, far + 2},
              {axis + rNear * 0.9, near},
              {axis + rNear * 0.55, near}});
    assetgen::SetColour(cr, kOlive.dark);
    cairo_fill(cr);
    band(40, 2, kOlive.dark);
    band(74, 6, {214, 178, 40});
    band(78, 1.2, kOlive.dark);
    band(70, 1.2, kOlive.dark);
    // The padded section over the shoulder.
    {
        double y0 = 148, y1 = 176;
        Poly(cr, {{axis - half(y0) - 1, y0},
                  {axis + half(y0) + 1, y0},
                  {axis + half(y1) + 1, y1},
                  {axis - half(y1) - 1, y1}});
        Solid(cr, {axis - half(y1), 150}, {axis + half(y1), 160}, kRubber, 1);
        band(y0, 1.5, {4, 4, 4});
    }
    // The muzzle at the far end: a raised reinforcing ring round the tube,
    // seen from behind and above, its lit top edge against the sky.
    Poly(cr, {{axis - rFar - 2, far - 1},
              {axis + rFar + 2, far - 1},
              {axis + rFar + 2, far + 6},
              {axis - rFar - 2, far + 6}});
    Solid(cr, {axis - rFar, far}, {axis + rFar, far + 2}, kOlive, 1);
    Ellipse(cr, axis, far - 1, rFar + 2, 2.2);
    Solid(cr, {axis - rFar, far - 3}, {axis + rFar, far + 1}, kOlive, 1);
    band(far + 6, 1.4, kOlive.line);
    // The left hand holding the tube's left side, the back of the hand
    // towards the hunter, the fingers curled up over the tube.
    SideHand(cr, axis - half(92), 92);
    // Rivets along the top in two rows, and the stencilled marking under
    // the yellow band.
    for (double y = 34; y < 146; y += 9) {
        if (y > 64 && y < 84)
            continue;
        for (double side : {-0.62, 0.62}) {
            Ellipse(cr, axis + side * half(y), y, 1.0, 0.8);
            assetgen::SetColour(cr, side < 0 ? kOlive.light : kOlive.dark);
            cairo_fill(cr);
        }
    }
    for (int k = 0; k < 5; ++k) {
        double y = 88 + k * 2.2, x0 = axis - half(y) * 0.42, len = half(y) * (k % 2 ? 0.5 : 0.7);
        cairo_rectangle(cr, x0 + 3, y, len, 1.0);
    }
    assetgen::SetColour(cr, {214, 214, 190});
    cairo_fill(cr);
    // The night sight's box clamped to the tube's left side on its bracket,
    // its rubber eyecup towards the hunter.
    {
        const double bx = axis - half(44) - 18, by = 34;
        Poly(cr, {{bx + 14, by + 14},
                  {axis - half(52) + 2, 48},
                  {axis - half(56) + 2, 56},
                  {bx + 14, by + 20}});
        Solid(cr, {bx + 14, by + 14}, {axis - half(56), 56}, kBlued, 0.8);
        Poly(cr, {{bx, by}, {bx + 16, by}, {bx + 17, by + 20}, {bx - 1, by + 20}});
        Solid(cr, {bx - 1, by}, {bx + 17, by + 20}, kOlive, 1);
        Ellipse(cr, bx + 8, by + 12, 6, 5.5);
        Solid(cr, {bx + 2, by + 6}, {bx + 14, by + 18}, kRubber, 1);
        Ellipse(cr, bx + 8, by + 12, 3, 2.6);
        assetgen::SetColour(cr, {30, 60, 40});
        cairo_fill(cr);
        Ellipse(cr, bx + 7, by + 11, 1, 0.8);
        assetgen::SetColour(cr, {150, 220, 170});
        cairo_fill(cr);
    }
    // The sight's mount on the tube and the rear ring on its stalk, and the
    // front sight's blade at the muzzle: the blade's tip on the aim point
    // (101, 14), framed in the ring.
    Poly(cr, {{axis - 5, 58}, {axis + 5, 58}, {axis + 7, 70}, {axis - 7, 70}});
    Solid(cr, {axis - 7, 58}, {axis + 7, 70}, kBlued);
    Poly(cr, {{axis - 1.6, 29}, {axis + 1.6, 29}, {axis + 2.4, 60}, {axis - 2.4, 60}});
    Solid(cr, {axis - 3, 0}, {axis + 3, 0}, kBlued, 0.8);
    Poly(cr, {{axis - 1, 14}, {axis + 1, 14}, {axis + 2, far}, {axis - 2, far}});
    assetgen::SetColour(cr, {28, 28, 32});
    cairo_fill(cr);
    Ellipse(cr, axis, 14.5, 1.5, 1.5);
    assetgen::SetColour(cr, {250, 70, 30});
    cairo_fill(cr);
    Ellipse(cr, axis, 16, 13, 13);
    cairo_set_line_width(cr, 3.4);
    assetgen::SetColour(cr, {22, 24, 28});
    cairo_stroke(cr);
    Ellipse(cr, axis, 16, 14.6, 14.6);
    cairo_set_line_width(cr, 0.8);
    assetgen::SetColour(cr, {120, 124, 132});
    cairo_stroke(cr);
    return c.image();
}

} // namespace

WeaponPicture RocketLauncher() {
    WeaponPicture w = Layout(weapon_frames::RocketLauncher, "rocket launcher");
    w.frames = {LauncherFrame(false), LauncherFrame(true)};
    return w;
}

} // namespace art::weapons
