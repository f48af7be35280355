// The pump shotgun from behind: the hunter looks along the ventilated rib to
// the bead; the left hand on the fore-end pulls it back to pump.
#include "tools/assetgen/art/weapons/guns.h"
#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <algorithm>
#include <cmath>

namespace art::weapons {
namespace {

using assetgen::Shade;

// `pump` 0 forward (ready) to 1 pulled fully back; `recoil` kicks the gun up
// with the flash at the muzzle.
// The receiver from behind and a little above: its rounded top running
// forward to the barrel, the flanks rolling away to both sides with bevels
// catching the light, the ejection port in the right flank (a red shell in
// it while the action is open), the slide release and pins in the left.
void Receiver(cairo_t* cr, double pump) {
    const double top = 64, bottom = 128;
    // The trigger guard hangs under the receiver's rear, its loop showing
    // to the left of the grip.
    Ellipse(cr, 60, 132, 11, 8);
    cairo_set_line_width(cr, 3.2);
    assetgen::SetColour(cr, kBlued.line);
    cairo_stroke(cr);
    Ellipse(cr, 60, 132, 11, 8);
    cairo_set_line_width(cr, 1.2);
    assetgen::SetColour(cr, kBlued.mid);
    cairo_stroke(cr);
    // The body, a box seen from behind and a little above: its flanks
    // falling nearly straight, dark, then the lit top plate over them,
    // a step down at the front to the barrel's collar.
    Blob(cr, {{54, top},
              {82, top},
              {86, 80},
              {89, bottom - 6},
              {84, bottom + 4},
              {52, bottom + 4},
              {47, bottom - 6},
              {50, 80}});
    ShadePath(cr, 46, 90, kBlued.dark, kBlued.mid, Shade(kBlued.light, 0.8));
    Edge(cr, kBlued.line);
    cairo_new_path(cr);
    Poly(cr, {{59, top}, {77, top}, {79, bottom}, {57, bottom}});
    Fill(cr, {57, 0}, {79, 0}, {{48, 56, 72}, {84, 96, 118}, {136, 150, 176}, kBlued.line});
    // The bevels where the top meets the flanks, bright on the lit left,
    // a dull line on the right; a groove along the top to the rib.
    cairo_move_to(cr, 59.5, top + 1);
    cairo_line_to(cr, 57.5, bottom - 1);
    assetgen::SetColour(cr, {184, 196, 220});
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_move_to(cr, 76.5, top + 1);
    cairo_line_to(cr, 78.5, bottom - 1);
    assetgen::SetColour(cr, {110, 122, 146});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_move_to(cr, 68, top);
    cairo_line_to(cr, 68, bottom - 2);
    assetgen::SetColour(cr, kBlued.dark);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The front edge of the box, lit along its top corner.
    cairo_move_to(cr, 55, top + 0.8);
    cairo_line_to(cr, 81, top + 0.8);
    assetgen::SetColour(cr, {150, 164, 190});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The left flank: the slide release ahead of the pins.
    Poly(cr, {{51, 92}, {54, 92}, {53.5, 104}, {50.5, 104}});
    Solid(cr, {50, 92}, {54, 104}, kBlued, 0.6);
    for (double y : {110.0, 120.0}) {
        Ellipse(cr, 50, y, 1.4, 1.4);
        assetgen::SetColour(cr, kSteelLight);
        cairo_fill(cr);
    }
    // The ejection port: a dark opening with a lit sill and the bolt's
    // face inside.
    Poly(cr, {{81, 96}, {86, 97}, {87.5, 122}, {82.5, 122}});
    assetgen::SetColour(cr, {8, 10, 14});
    cairo_fill(cr);
    Poly(cr, {{82.5, 122}, {87.5, 122}, {87.9, 124}, {82.9, 124}});
    assetgen::SetColour(cr, kSteelLight);
    cairo_fill(cr);
    double bolt = pump > 0.3 ? 96 + pump * 18 : 96;
    Poly(cr, {{81.5, bolt}, {86.5, bolt + 1}, {87, bolt + 5}, {82, bolt + 4}});
    assetgen::SetColour(cr, {170, 180, 198});
    cairo_fill(cr);
    if (pump > 0.3) {
        // The spent shell kicked out of the open port: in it at first,
        // then flying clear to the right, turning over.
        double fly = std::clamp((pump - 0.5) / 0.5, 0.0, 1.0);
        cairo_save(cr);
        cairo_translate(cr, 85 + fly * 26, 105 - fly * 22);
        cairo_rotate(cr, fly * 1.2);
        cairo_scale(cr, 1 + fly * 0.25, 1 + fly * 0.25);
        Poly(cr, {{-3, -7}, {3, -7}, {3.5, 5}, {-2.5, 5}});
        Solid(cr, {-3, -7}, {3.5, 5}, {{110, 16, 10}, {200, 40, 28}, {250, 120, 96}, {50, 6, 4}},
              0.8);
        Poly(cr, {{-2.5, 5}, {3.5, 5}, {4, 9}, {-2, 9}});
        Solid(cr, {-2.5, 5}, {4, 9}, {{120, 90, 24}, {200, 160, 60}, {250, 226, 140}, {60, 40, 8}},
              0.8);
        cairo_restore(cr);
    }
    // The tang and the safety button at the rear, into the wrist.
    Ellipse(cr, 80, 124, 2.5, 2);
    Solid(cr, {78, 122}, {82, 126}, kBlued, 0.6);
    // The collar where the barrel enters the receiver.
    Poly(cr, {{59, top - 2}, {77, top - 2}, {78, top + 3}, {58, top + 3}});
    Solid(cr, {58, 0}, {78, 0}, kBlued, 0.8);
}

// `pump` 0 forward (ready) to 1 pulled fully back; `recoil` kicks the gun up
// with the flash at the muzzle.
assetgen::RgbaImage ShotgunFrame(double pump, bool recoil) {
    assetgen::Canvas c(136, 200);
    cairo_t* cr = c.cr();
    if (recoil) {
        // The kick pushes the gun back at the hunter: lower in the picture,
        // leaving room for the flash above the muzzle.
        cairo_translate(cr, 68, 112);
        cairo_rotate(cr, -0.06); // and the muzzle jumps up and over
        cairo_translate(cr, -68, -100);
    }
    // Stock and the right hand at the grip, nearest the hunter.
    Blob(cr,
         {{52, 126}, {84, 126}, {88, 142}, {87, 160}, {108, 204}, {28, 204}, {49, 160}, {48, 142}});
    Solid(cr, {30, 0}, {108, 0}, kWalnutTones);
    Sleeve(cr, {96, 176}, {134, 212}, 14, 24);
    GripHand(cr, {68, 150}, 36, 1, -0.08);
    Receiver(cr, pump);
    // The fore-end slides back along the magazine: lower and larger as it
    // nears the hunter, grooved round for the grip. At rest it leaves the
    // barrel's front half clear.
    double s = pump * 30 - 9, g = 1 + pump * 0.12;
    auto X = [g](double x) { return 68 + (x - 68) * g; };
    // The left hand's forearm comes in from the lower left under it.
    Sleeve(cr, {X(55), 63 + s}, {-8, 160 + s}, 7 * g, 19);
    Blob(cr, {{X(61), 28 + s},
              {X(75), 28 + s},
              {X(81), 42 + s},
              {X(82), 58 + s},
              {X(68), 63 + s},
              {X(54), 58 + s},
              {X(55), 42 + s}});
    Solid(cr, {X(48), 0}, {X(88), 0}, kWalnutTones);
    assetgen::SetColour(cr, kWalnutTones.dark);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 4; ++i) {
        double y = 33 + s + i * 6, w = 12 + i * 1.1;
        cairo_move_to(cr, X(68 - w), y);
        cairo_curve_to(cr, X(68 - w / 2), y + 2.5, X(68 + w / 2), y + 2.5, X(68 + w), y);
    }
    cairo_stroke(cr);
    // The left hand under the fore-end, thumb along its side.
    CuppingHand(cr, {68, 56 + s}, 24 * g);
    // The barrel over the fore-end and the magazine, a tube running away to
    // the bead, and the ventilated rib along its top: a bright flat strip on
    // little posts.
    Poly(cr, {{63, 4}, {73, 4}, {76.5, 64}, {59.5, 64}});
    Solid(cr, {59.5, 0}, {76.5, 0}, kBlued);
    Poly(cr, {{66, 2.5}, {70, 2.5}, {71.5, 63}, {64.5, 63}});
    Fill(cr, {65, 0}, {71, 0}, {{60, 68, 84}, {120, 130, 150}, {196, 204, 220}, {8, 10, 14}});
    assetgen::SetColour(cr, kBlued.line);
    cairo_set_line_width(cr, 0.8);
    for (double y = 8; y < 62; y += 7) {
        cairo_move_to(cr, 66.8 - y * 0.02, y);
        cairo_line_to(cr, 69.2 + y * 0.02, y);
    }
    cairo_move_to(cr, 65.6, 3);
    cairo_line_to(cr, 64.1, 63);
    cairo_move_to(cr, 70.4, 3);
    cairo_line_to(cr, 71.9, 63);
    cairo_stroke(cr);
    Ellipse(cr, 68, 3, 2.4, 2.2);
    Solid(cr, {66, 1}, {70, 5}, {{150, 120, 40}, {230, 200, 110}, {255, 250, 220}, {90, 70, 20}},
          0.6);
    if (recoil) {
        // The burst at the muzzle: a white-hot ball of fire with a short
        // star of flame round it, the smoke rolling out and drifting off
        // to the right on the breeze.
        Smoke(cr, 100, 6, 22, 5, 7, 10, 46);
        Smoke(cr, 40, 9, 7, 3, 4.5, 4, 47);
        Flash(cr, 68, 4, 50, 0.3);
        c.paint(Fireball(30, 28, 12, 1.4, 47), 68 - 15, 4 - 14);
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
