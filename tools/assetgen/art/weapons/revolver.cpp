// The scoped revolver held out in both hands, seen from behind: the scope's
// eyepiece at the top, the hammer under it, the cylinder to both sides and
// the two gloved hands round the grip.
#include "tools/assetgen/art/weapons/guns.h"
#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <cmath>

namespace art::weapons {
namespace {

// `cock` 0 hammer down to 1 fully back; `recoil` throws the gun up with the
// flash round it from the muzzle beyond.
assetgen::RgbaImage RevolverFrame(double cock, bool recoil) {
    assetgen::Canvas c(70, 120);
    cairo_t* cr = c.cr();
    if (recoil) {
        cairo_translate(cr, 35, 60);
        cairo_rotate(cr, 0.05);
        cairo_translate(cr, -35, -63);
        Flash(cr, 34, 40, 26, 0.6);
    }
    // Arms and hands: the right hand wraps the grip, the left cups it, both
    // thumbs forward along the frame.
    Sleeve(cr, {18, 104}, {-6, 126}, 11, 15);
    Sleeve(cr, {50, 104}, {76, 126}, 11, 15);
    Fist(cr, {46, 84}, 30, 0.3, -1);
    Fist(cr, {24, 88}, 30, -0.3, 1);
    // The cylinder shows to both sides of the frame, its flutes turning
    // while the hammer comes back.
    Ellipse(cr, 34, 50, 20, 10);
    Solid(cr, {16, 42}, {52, 58}, kStainless);
    cairo_save(cr);
    Ellipse(cr, 34, 50, 20, 10);
    cairo_clip(cr);
    assetgen::SetColour(cr, kStainless.line);
    cairo_set_line_width(cr, 1.4);
    for (int i = 0; i < 6; ++i) {
        double a = (i + cock) * M_PI / 3;
        double x = 34 + std::cos(a) * 17;
        if (std::sin(a) < 0)
            continue;
        cairo_move_to(cr, x, 42);
        cairo_line_to(cr, x, 58);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // The frame behind the cylinder, the grip's top going down into the hands.
    Blob(cr, {{24, 34}, {44, 34}, {46, 50}, {44, 66}, {24, 66}, {22, 50}});
    Solid(cr, {22, 34}, {46, 60}, kStainless);
    // The hammer: down against the frame, or drawn back towards the eye,
    // lower and larger, the chequered spur showing.
    double y = 40 + cock * 16, w = 5 + cock * 5;
    Blob(cr, {{34 - w / 2, 35},
              {34 + w / 2, 35},
              {34 + w / 2 + 1, y},
              {34, y + 2},
              {34 - w / 2 - 1, y}});
    Solid(cr, {34 - w, 35}, {34 + w, y}, kStainless);
    assetgen::SetColour(cr, kStainless.line);
    cairo_set_line_width(cr, 0.8);
    for (int k = 0; k < int(2 + cock * 3); ++k) {
        cairo_move_to(cr, 34 - w / 2, y - 2 - k * 2.5);
        cairo_line_to(cr, 34 + w / 2, y - 2 - k * 2.5);
    }
    cairo_stroke(cr);
    // The scope's rear ring and mount, then its eyepiece with the lens
    // window (18, 2)-(49, 31) round the aim point (33, 17).
    Poly(cr, {{25, 26}, {43, 26}, {45, 37}, {23, 37}});
    Solid(cr, {23, 26}, {45, 37}, kBlued);
    Eyepiece(cr, 33.5, 16.5, 17.4, 15.6, 14.8);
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
