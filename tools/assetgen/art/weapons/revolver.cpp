// The scoped revolver held out in both hands, seen from behind: the scope's
// eyepiece at the top, the hammer under it, the cylinder to both sides and
// the two gloved hands round the grip.
#include "tools/assetgen/art/weapons/guns.h"
#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <cmath>

namespace art::weapons {
namespace {

using assetgen::Shade;

// `cock` 0 hammer down to 1 fully back; `recoil` throws the gun up with the
// flash round it from the muzzle beyond.
assetgen::RgbaImage RevolverFrame(double cock, bool recoil) {
    assetgen::Canvas c(70, 120);
    cairo_t* cr = c.cr();
    // The eyepiece stays on its lens window in every frame.
    cairo_save(cr);
    if (recoil) {
        // The flash bursts round the whole gun from the muzzle beyond it,
        // with the first of the smoke.
        Smoke(cr, 34, 36, 30, 10, 7, 9, 49);
        Flash(cr, 34, 34, 44, 0.75);
        cairo_translate(cr, 0, 4); // the kick throws gun and hands back at the eye
    }
    // The forearms reach in from the lower corners.
    Sleeve(cr, {56, 96}, {82, 128}, 8, 13);
    Sleeve(cr, {14, 106}, {-10, 132}, 8, 13);
    // The cylinder shows to both sides of the frame, its flutes turning
    // while the hammer comes back.
    Ellipse(cr, 34, 48, 17, 9.5);
    Solid(cr, {17, 40}, {51, 58}, kStainless);
    cairo_save(cr);
    Ellipse(cr, 34, 48, 17, 9.5);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
        double a = (i + cock) * M_PI / 3;
        if (std::sin(a) < 0.15)
            continue;
        double x = 34 + std::cos(a) * 17;
        Ellipse(cr, x, 48, 1.6 * std::sin(a), 7);
        assetgen::SetColour(cr, kStainless.dark);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The trigger guard's loop under the frame.
    Ellipse(cr, 34, 60, 6, 5);
    cairo_set_line_width(cr, 2);
    assetgen::SetColour(cr, kStainless.dark);
    cairo_stroke(cr);
    // The grip, black rubber with finger grooves, down into the hands.
    Blob(cr, {{29, 54}, {39, 54}, {41, 80}, {40, 104}, {28, 104}, {27, 80}});
    Solid(cr, {27, 0}, {41, 0}, kRubber);
    // The frame: recoil shield and top strap with the rear sight.
    Blob(cr, {{28, 34}, {40, 34}, {42, 46}, {40, 58}, {28, 58}, {26, 46}});
    Solid(cr, {26, 34}, {42, 56}, kStainless);
    Poly(cr,
         {{30, 33}, {38, 33}, {38, 37}, {35.5, 37}, {35.5, 35}, {32.5, 35}, {32.5, 37}, {30, 37}});
    assetgen::SetColour(cr, kBlued.line);
    cairo_fill(cr);
    // Two hands on the grip: the right closed round it, the left wrapped
    // over the right's fingers.
    GripHand(cr, {36, 74}, 17, 1, 0.05);
    GripHand(cr, {31, 86}, 19, -1, -0.1, {{44, 28, 14}, {96, 64, 36}, {160, 120, 78}, {24, 14, 6}});
    // The hammer, over the web of the right hand: down against the frame,
    // or drawn back towards the eye, lower and larger, its chequered spur
    // showing.
    double y = 44 + cock * 20, w = 5 + cock * 7;
    Blob(cr, {{34 - w / 2, 37},
              {34 + w / 2, 37},
              {34 + w / 2 + 1, y},
              {34, y + 2},
              {34 - w / 2 - 1, y}});
    Solid(cr, {34 - w, 37}, {34 + w, y}, kStainless);
    assetgen::SetColour(cr, kStainless.dark);
    cairo_set_line_width(cr, 0.8);
    for (int k = 0; k < int(2 + cock * 3); ++k) {
        cairo_move_to(cr, 34 - w / 2 + 0.5, y - 1.5 - k * 2.2);
        cairo_line_to(cr, 34 + w / 2 - 0.5, y - 1.5 - k * 2.2);
    }
    cairo_stroke(cr);
    // The scope's rear ring and mount, then its eyepiece with the lens
    // window (18, 2)-(49, 31) round the aim point (33, 17).
    Poly(cr, {{25, 26}, {43, 26}, {45, 36}, {23, 36}});
    Solid(cr, {23, 26}, {45, 36}, kBlued);
    cairo_restore(cr);
    Eyepiece(cr, 33.5, 16.5, 17.4, 15.3, 14.3);
    return c.image();
}

} // namespace

WeaponPicture Revolver() {
    WeaponPicture w = Layout(weapon_frames::Pistol, "revolver");
    const double cock[7] = {0, 0.33, 0.66, 1.0, 0.66, 0.33, 0};
    for (double k : cock)
        w.frames.push_back(RevolverFrame(k, false));
    w.frames.push_back(RevolverFrame(0, true));
    return w;
}

} // namespace art::weapons
