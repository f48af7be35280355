// The scoped revolver held out in both hands, seen from behind: the scope's
// eyepiece at the top, the hammer under it, the cylinder to both sides and
// the two gloved hands round the grip.
#include "tools/assetgen/art/weapons/guns.h"
#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <cmath>

namespace art::weapons {
namespace {

using assetgen::Shade;

// The frame a shade darker than the cylinder, so its outline reads.
const Tones kFrame{{40, 42, 50}, {104, 108, 120}, {190, 194, 204}, {16, 16, 20}};

// The two-handed hold seen from behind: the right hand closed round the
// grip, its thumb over the top; the left hand wrapped round the right's
// fingers from below and to the left, its own thumb hidden under the
// right's, its fingers round the front of the right's, out of sight. The
// left glove lies in shadow, so the two read apart.
void TwoHandHold(cairo_t* cr) {
    const Tones left{Shade(kLeather.dark, 0.78), Shade(kLeather.mid, 0.8),
                     Shade(kLeather.light, 0.86), kLeather.line};
    GripHand(cr, {28, 82}, 19, -1, -0.42, left, HandShows::BackOnly);
    GripHand(cr, {38, 66}, 18, 1, 0.05);
}

// `cock` 0 hammer down to 1 fully back; `recoil` throws the gun up with the
// flash round it from the muzzle beyond.
assetgen::RgbaImage RevolverFrame(double cock, bool recoil) {
    assetgen::Canvas c(70, 120);
    cairo_t* cr = c.cr();
    // The eyepiece stays on its lens window in every frame.
    cairo_save(cr);
    if (recoil) {
        // The muzzle lies ahead beyond the scope, just below its line: the
        // flash bursts out there, showing round the scope's mount between
        // the eyepiece and the drum, its smoke thrown out to both sides.
        const Puff smoke[] = {{12, 30, 7}, {58, 28, 7}, {6, 38, 5}, {64, 38, 5}};
        c.paint(SmokeCloud(70, 120, smoke, 4, {128, 124, 118}, {238, 236, 228}, 0.9, 49), 0, 0);
        c.paint(Fireball(56, 48, 22, 1.4, 50), 34 - 28, 36 - 24);
        // The kick throws the gun back at the eye and rolls it up and to
        // the left about the hands.
        cairo_translate(cr, 0, 4);
        cairo_translate(cr, 34, 90);
        cairo_rotate(cr, -0.07);
        cairo_translate(cr, -34, -90);
    }
    // The forearms reach in from the lower corners.
    Sleeve(cr, {50, 86}, {84, 118}, 8, 15);
    Sleeve(cr, {16, 96}, {-14, 122}, 8, 15);
    // The cylinder: a drum wider than the frame, seen from behind and a
    // little above, its flutes running forward to the muzzle.
    const double cy0 = 40, cy1 = 56, half = 19;
    const auto drum = [&] {
        Blob(cr, {{34 - half + 6, cy0 - 1},
                  {34, cy0 - 2.5},
                  {34 + half - 6, cy0 - 1},
                  {34 + half, (cy0 + cy1) / 2},
                  {34 + half - 6, cy1 + 1},
                  {34, cy1 + 2.5},
                  {34 - half + 6, cy1 + 1},
                  {34 - half, (cy0 + cy1) / 2}});
    };
    drum();
    ShadePath(cr, 34 - half, 34 + half, kStainless.dark, kStainless.mid, kStainless.light);
    Edge(cr, kStainless.line);
    cairo_new_path(cr);
    cairo_save(cr);
    drum();
    cairo_clip(cr);
    for (int i = 0; i < 12; ++i) {
        double a = (i + cock * 2) * M_PI / 6; // the flutes turn as the hammer comes back
        double s = std::cos(a);
        if (std::sin(a) < 0.1)
            continue;
        double x = 34 + s * (half - 1.5);
        double w = 1.0 + 1.6 * std::sin(a);
        cairo_move_to(cr, x + s * 1.5, cy1 + 1);
        cairo_curve_to(cr, x + s * 1.2, cy1 - 6, x + s * 0.5, cy0 + 6, x - s * 0.8, cy0 - 1);
        assetgen::SetColour(cr, assetgen::Mix(kStainless.dark, kStainless.line, 0.3));
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
        cairo_move_to(cr, x + s * 1.5 - 1.2, cy1 + 1);
        cairo_curve_to(cr, x + s * 1.2 - 1.2, cy1 - 6, x + s * 0.5 - 1, cy0 + 6, x - s * 0.8 - 0.8,
                       cy0 - 1);
        assetgen::SetColour(cr, assetgen::Mix(kStainless.light, {255, 255, 255}, 0.3));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The trigger guard's loop under the frame.
    Ellipse(cr, 34, 58, 7, 4);
    cairo_set_line_width(cr, 2.2);
    assetgen::SetColour(cr, kStainless.dark);
    cairo_stroke(cr);
    // The grip, black rubber with finger grooves, down into the hands.
    Blob(cr, {{28, 52}, {40, 52}, {43, 72}, {42, 100}, {27, 100}, {25, 72}});
    Solid(cr, {25, 0}, {43, 0}, kRubber);
    // The frame: the recoil shield behind the cylinder and the top strap
    // with the rear sight's notch.
    Blob(cr, {{27, 36}, {41, 36}, {43, 47}, {41, 56}, {27, 56}, {25, 47}});
    Solid(cr, {25, 36}, {43, 60}, kFrame);
    // The top strap's lit edge over the frame.
    cairo_move_to(cr, 27.5, 37);
    cairo_line_to(cr, 40.5, 37);
    assetgen::SetColour(cr, kStainless.light);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Cocked, the hammer has left its slot in the frame: a dark gap.
    if (cock > 0.2) {
        Poly(cr, {{32, 39}, {36, 39}, {36, 40 + cock * 6}, {32, 40 + cock * 6}});
        assetgen::SetColour(cr, {10, 10, 12});
        cairo_fill(cr);
    }
    Poly(cr,
         {{30, 35}, {38, 35}, {38, 39}, {35.5, 39}, {35.5, 37}, {32.5, 37}, {32.5, 39}, {30, 39}});
    assetgen::SetColour(cr, kBlued.line);
    cairo_fill(cr);
    TwoHandHold(cr);
    // The hammer, over the web of the right hand: down against the frame,
    // or tipped back towards the eye, its narrow body under the chequered
    // spur, which shows lower and a little larger as it comes back.
    const double y = 43 + cock * 10, w = 7 + cock * 7, hgt = 3.5 + cock * 2.5;
    // The hammer's neck from its slot down to the spur.
    Poly(cr, {{32, 40}, {36, 40}, {35.8, y}, {32.2, y}});
    Solid(cr, {32, 40}, {36, y}, kStainless, 0.8);
    // Its shadow on the glove's web below the spur.
    Ellipse(cr, 34.5, y + hgt * 0.5 + 1.6, w * 0.55, 1.8);
    cairo_set_source_rgba(cr, 0.04, 0.03, 0.02, 0.55);
    cairo_fill(cr);
    // The spur: a broad chequered thumb-piece, its top face turned up
    // towards the eye as it comes back, lit along its upper edge.
    const auto spur = [&] {
        Blob(cr, {{34 - w / 2, y - hgt * 0.5},
                  {34, y - hgt * 0.62},
                  {34 + w / 2, y - hgt * 0.5},
                  {34 + w / 2 + 0.6, y + hgt * 0.3},
                  {34, y + hgt * 0.55},
                  {34 - w / 2 - 0.6, y + hgt * 0.3}});
    };
    spur();
    Solid(cr, {34, y - hgt}, {34, y + hgt}, kStainless, 1.0);
    cairo_save(cr);
    spur();
    cairo_clip(cr);
    // The chequering: a diamond grid of single dark pixels, kept crisp.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    assetgen::SetColour(cr, kStainless.dark);
    for (int py = int(y - hgt); py <= int(y + hgt); ++py)
        for (int px = int(34 - w); px <= int(34 + w); ++px)
            if ((px + py) % 2 == 0 && py % 2 == 0)
                cairo_rectangle(cr, px, py, 1, 1);
    cairo_fill(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_restore(cr);
    cairo_move_to(cr, 34 - w / 2 + 0.8, y - hgt * 0.45);
    cairo_curve_to(cr, 32, y - hgt * 0.65, 36, y - hgt * 0.65, 34 + w / 2 - 0.8, y - hgt * 0.45);
    assetgen::SetColour(cr, assetgen::Mix(kStainless.light, {255, 255, 255}, 0.4));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // The scope's rear ring and its mount on the top strap, then its
    // eyepiece with the lens window (18, 2)-(49, 31) round the aim point
    // (33, 17).
    Poly(cr, {{24, 28}, {44, 28}, {46, 38}, {22, 38}});
    Solid(cr, {22, 28}, {46, 38}, kBlued);
    cairo_restore(cr);
    Eyepiece(cr, 33.5, 16.5, 18.5, 15.3, 14.3, 15.4);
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
