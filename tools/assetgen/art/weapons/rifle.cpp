// The scoped bolt-action rifle as the hunter sees it with his eye at the
// scope: the eyepiece fills the top of the picture, below it the bolt, the
// stock's comb and the right hand at the grip.
#include "tools/assetgen/art/weapons/guns.h"
#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <cmath>

namespace art::weapons {
namespace {

// Diamond checkering cut into the wood inside the current path.
void Checkering(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_save(cr);
    cairo_clip(cr);
    assetgen::SetColour(cr, kWalnutTones.dark);
    cairo_set_line_width(cr, 0.8);
    for (double t = -60; t < 60; t += 3.2) {
        cairo_move_to(cr, x0 + t, y0);
        cairo_line_to(cr, x0 + t + (y1 - y0) * 0.6, y1);
        cairo_move_to(cr, x1 - t, y0);
        cairo_line_to(cr, x1 - t - (y1 - y0) * 0.6, y1);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

assetgen::RgbaImage RifleFrame() {
    assetgen::Canvas c(140, 230);
    cairo_t* cr = c.cr();
    // The stock: the comb runs back from the receiver to the hunter's cheek,
    // so it widens towards the bottom of the picture.
    Blob(cr,
         {{40, 96}, {62, 96}, {74, 140}, {86, 200}, {92, 232}, {14, 232}, {20, 200}, {30, 140}});
    Solid(cr, {16, 0}, {92, 0}, kWalnutTones);
    // Grain along the stock.
    assetgen::SetColour(cr, assetgen::Mix(kWalnutTones.dark, kWalnutTones.mid, 0.4));
    cairo_set_line_width(cr, 0.8);
    for (int i = 0; i < 5; ++i) {
        double x = 36 + i * 7;
        cairo_move_to(cr, x, 118);
        cairo_curve_to(cr, x - 3 + i, 160, x - 8 + i * 3, 196, x - 12 + i * 4, 232);
    }
    cairo_stroke(cr);
    // Checkering at the wrist where the hand holds it.
    Blob(cr, {{32, 128}, {50, 122}, {70, 130}, {72, 160}, {50, 168}, {28, 160}});
    Checkering(cr, 26, 120, 74, 170);
    // The rubber butt pad at the hunter's shoulder and the comb's lit ridge.
    Poly(cr, {{14, 222}, {92, 222}, {93, 232}, {13, 232}});
    Solid(cr, {14, 220}, {92, 232}, kRubber);
    cairo_move_to(cr, 51, 120);
    cairo_curve_to(cr, 49, 160, 47, 190, 44, 222);
    assetgen::SetColour(cr, kWalnutTones.light);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The receiver's rear and the bolt shroud, seen end on.
    Blob(cr, {{36, 88}, {66, 88}, {70, 104}, {64, 118}, {38, 118}, {32, 104}});
    Solid(cr, {34, 88}, {70, 116}, kBlued);
    Ellipse(cr, 51, 108, 9, 8);
    Solid(cr, {43, 100}, {60, 116}, kBlued);
    Ellipse(cr, 51, 108, 4, 3.5);
    assetgen::SetColour(cr, kBlued.line);
    cairo_fill(cr);
    // The safety lever beside the shroud.
    Capsule(cr, {62, 114}, {68, 122}, 2, 2);
    Solid(cr, {60, 112}, {70, 124}, kBlued);
    // The bolt handle out to the right with its round knob.
    Capsule(cr, {64, 100}, {102, 104}, 3.2, 2.6);
    Solid(cr, {80, 97}, {84, 108}, kBlued);
    Ellipse(cr, 107, 105, 7.5, 7);
    Solid(cr, {100, 98}, {114, 112}, kBlued);
    Ellipse(cr, 104.5, 102, 2.2, 1.8);
    assetgen::SetColour(cr, {210, 220, 236});
    cairo_fill(cr);
    // The left hand far forward under the fore-end: the fore-end's wood
    // shows below the scope's rim, the thumb along its side, the fingers
    // curled up over it, the forearm reaching back to the lower left.
    Sleeve(cr, {10, 114}, {-32, 204}, 10, 26);
    Blob(cr, {{14, 82}, {42, 84}, {48, 98}, {40, 110}, {16, 110}, {6, 96}});
    Solid(cr, {10, 80}, {46, 104}, kWalnutTones);
    CuppingHand(cr, {22, 100}, 28);
    // The right hand round the wrist of the stock, thumb over the top.
    Sleeve(cr, {84, 182}, {124, 238}, 15, 26);
    GripHand(cr, {51, 152}, 34, 1, -0.1);
    // The eyepiece: lens window (9, 9)-(92, 93) round the aim point (51, 52).
    Eyepiece(cr, 50.5, 51.0, 50.0, 41.3, 41.8);
    return c.image();
}

} // namespace

WeaponPicture ScopedRifle() {
    WeaponPicture w = Layout(weapon_frames::Rifle, "scoped rifle");
    w.frames = {RifleFrame()};
    return w;
}

} // namespace art::weapons
