// The pump shotgun from behind: the hunter looks along the ventilated rib to
// the bead; the left hand on the fore-end pulls it back to pump.
#include "tools/assetgen/art/weapons/guns.h"
#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <cmath>

namespace art::weapons {
namespace {

// `pump` 0 forward (ready) to 1 pulled fully back; `recoil` kicks the gun up
// with the flash at the muzzle.
assetgen::RgbaImage ShotgunFrame(double pump, bool recoil) {
    assetgen::Canvas c(136, 200);
    cairo_t* cr = c.cr();
    if (recoil) {
        // The kick pushes the gun back at the hunter: lower in the picture,
        // leaving room for the flash above the muzzle.
        cairo_translate(cr, 68, 112);
        cairo_rotate(cr, -0.04);
        cairo_translate(cr, -68, -100);
    }
    // Stock and the right hand at the grip, nearest the hunter.
    Blob(cr,
         {{52, 124}, {84, 124}, {88, 140}, {87, 160}, {108, 204}, {28, 204}, {49, 160}, {48, 140}});
    Solid(cr, {30, 0}, {108, 0}, kWalnutTones);
    Sleeve(cr, {96, 174}, {134, 210}, 14, 24);
    GripHand(cr, {68, 148}, 36, 1, -0.08);
    // The receiver, widening as it comes nearer; the ejection port on its
    // right shows a red shell while the action is open.
    // The trigger guard hangs under the receiver's rear, ahead of the hand.
    Ellipse(cr, 66, 126, 9, 7);
    cairo_set_line_width(cr, 3);
    assetgen::SetColour(cr, kBlued.line);
    cairo_stroke(cr);
    Ellipse(cr, 66, 126, 9, 7);
    cairo_set_line_width(cr, 1.2);
    assetgen::SetColour(cr, kBlued.mid);
    cairo_stroke(cr);
    Poly(cr, {{54, 40}, {82, 40}, {92, 124}, {80, 130}, {56, 130}, {44, 124}});
    Solid(cr, {46, 0}, {92, 0}, kBlued);
    // Its flat top, the pins through its side, the slide release on the left.
    Poly(cr, {{62, 40}, {74, 40}, {79, 124}, {57, 124}});
    Fill(cr, {57, 0}, {79, 0}, {{44, 50, 64}, {80, 90, 110}, {120, 132, 156}, {8, 10, 14}});
    for (double y : {96.0, 112.0}) {
        Ellipse(cr, 48 + (y - 40) * 0.04, y, 1.4, 1.4);
        assetgen::SetColour(cr, kSteelLight);
        cairo_fill(cr);
    }
    Poly(cr, {{47, 70}, {50, 70}, {49, 82}, {46, 82}});
    assetgen::SetColour(cr, kSteelLight);
    cairo_fill(cr);
    // The ejection port, its bright rim, and the lit edges of the steel.
    Poly(cr, {{80, 62}, {86, 62}, {89, 98}, {82, 98}});
    assetgen::SetColour(cr, {12, 14, 18});
    cairo_fill_preserve(cr);
    assetgen::SetColour(cr, kSteelLight);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, 54.5, 41);
    cairo_line_to(cr, 45, 123);
    cairo_move_to(cr, 55, 40.5);
    cairo_line_to(cr, 81, 40.5);
    assetgen::SetColour(cr, {170, 182, 206});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The safety button behind the trigger guard.
    Ellipse(cr, 80, 118, 2.5, 2);
    Solid(cr, {78, 116}, {82, 120}, kBlued, 0.6);
    if (pump > 0.3) {
        Poly(cr, {{81, 70}, {86, 70}, {87.5, 90}, {82, 90}});
        assetgen::SetColour(cr, {196, 36, 24});
        cairo_fill(cr);
        cairo_rectangle(cr, 82, 90, 6, 4);
        assetgen::SetColour(cr, kBrass);
        cairo_fill(cr);
    }
    // The barrel, a tube running away to the bead, the magazine tube's end
    // under it, and the ventilated rib along its top: a bright flat strip on
    // little posts.
    Poly(cr, {{64, 4}, {72, 4}, {77, 66}, {59, 66}});
    Solid(cr, {59, 0}, {77, 0}, kBlued);
    Poly(cr, {{66.6, 2.5}, {69.4, 2.5}, {71, 64}, {65, 64}});
    Fill(cr, {65, 0}, {71, 0}, {{60, 68, 84}, {120, 130, 150}, {196, 204, 220}, {8, 10, 14}});
    assetgen::SetColour(cr, kBlued.line);
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, 66.2, 3);
    cairo_line_to(cr, 64.6, 64);
    cairo_move_to(cr, 69.8, 3);
    cairo_line_to(cr, 71.4, 64);
    cairo_stroke(cr);
    Ellipse(cr, 68, 3, 2.4, 2.2);
    Solid(cr, {66, 1}, {70, 5}, {{150, 120, 40}, {230, 200, 110}, {255, 250, 220}, {90, 70, 20}},
          0.6);
    // The fore-end slides back along the magazine: lower and larger as it
    // nears the hunter, grooved round for the grip.
    double s = pump * 34, g = 1 + pump * 0.12;
    auto X = [g](double x) { return 68 + (x - 68) * g; };
    Blob(cr, {{X(58), 24 + s},
              {X(78), 24 + s},
              {X(82), 40 + s},
              {X(83), 60 + s},
              {X(68), 65 + s},
              {X(53), 60 + s},
              {X(54), 40 + s}});
    Solid(cr, {X(48), 0}, {X(88), 0}, kWalnutTones);
    assetgen::SetColour(cr, kWalnutTones.dark);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 4; ++i) {
        double y = 30 + s + i * 6.5, w = 13 + i * 1.2;
        cairo_move_to(cr, X(68 - w), y);
        cairo_curve_to(cr, X(68 - w / 2), y + 2.5, X(68 + w / 2), y + 2.5, X(68 + w), y);
    }
    cairo_stroke(cr);
    // The left hand under the fore-end, thumb along its side, the arm
    // coming in from the lower left.
    Sleeve(cr, {X(58), 80 + s}, {-8, 140 + s}, 8 * g, 16);
    CuppingHand(cr, {68, 58 + s}, 24 * g);
    if (recoil) {
        Smoke(cr, 68, 6, 22, 6, 7, 9, 46);
        Flash(cr, 68, 4, 32, 0.7);
        Flash(cr, 68, 5, 14, 1.0, 0.4);
    }
    return c.image();
}

} // namespace

WeaponPicture Shotgun() {
    WeaponPicture w = Layout(weapon_frames::Shotgun, "shotgun");
    w.frames = {ShotgunFrame(0, false), ShotgunFrame(0.4, false), ShotgunFrame(0.8, false),
                ShotgunFrame(1.0, false), ShotgunFrame(0, true)};
    return w;
}

} // namespace art::weapons
