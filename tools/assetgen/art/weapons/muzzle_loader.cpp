// The flintlock muzzle loader from behind: the long octagonal barrel on its
// full stock, the lock on the right with its cock (the hammer) holding the
// flint over the pan, the left hand on the fore-stock.
#include "tools/assetgen/art/weapons/guns.h"
#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <cmath>

namespace art::weapons {
namespace {

using assetgen::Shade;

const Tones kMaple{{96, 50, 20}, {158, 96, 46}, {214, 152, 88}, {56, 26, 8}};
const Tones kBrown{{22, 18, 14}, {60, 48, 38}, {112, 92, 72}, {6, 4, 4}};          // browned steel
const Tones kLock{{30, 30, 34}, {62, 62, 68}, {128, 126, 124}, {8, 8, 10}};        // the plate
const Tones kBright{{70, 72, 80}, {150, 154, 164}, {232, 234, 240}, {10, 10, 12}}; // cock, frizzen

enum class Cock { Back, Falling, Down };

struct MuzzleLoaderPose {
    Cock cock = Cock::Back;
    double panFlash = 0; // 0 none .. 1 full burst of priming powder
    double panSmoke = 0; // 0 none .. 1 a tall plume over the lock
    bool shot = false;   // the charge goes off: recoil and the muzzle's flash
};

// The priming's smoke rising from the pan, taller as it burns.
void PanSmoke(cairo_t* cr, double x, double y, double amount) {
    Smoke(cr, x + amount * 4, y - 6 - amount * 14, 5 + amount * 4, 4 + amount * 12, 4 + amount * 3,
          5 + int(amount * 5), 7);
}

assetgen::RgbaImage MuzzleLoaderFrame(const MuzzleLoaderPose& pose) {
    assetgen::Canvas c(140, 240);
    cairo_t* cr = c.cr();
    if (pose.shot) {
        // The kick pushes the gun back at the hunter, lower in the picture.
        cairo_translate(cr, 70, 128);
        cairo_rotate(cr, -0.05);
        cairo_translate(cr, -70, -120);
    }
    if (pose.shot) {
        // Black powder: a dense white cloud billowing out beyond the muzzle,
        // so behind the barrel, whose front sight still stands against it.
        Smoke(cr, 69, 26, 42, 9, 12, 18, 51);
        Smoke(cr, 69, 15, 26, 4, 8, 8, 53);
    }
    // The stock: wood under the barrel nearly to the muzzle, swelling to
    // the wrist and the butt at the hunter's shoulder.
    auto stock = [cr] {
        Blob(cr, {{63, 26},
                  {75, 26},
                  {79, 60},
                  {84, 82},
                  {104, 84},
                  {110, 100},
                  {98, 122},
                  {90, 150},
                  {91, 180},
                  {102, 218},
                  {112, 244},
                  {28, 244},
                  {38, 218},
                  {47, 180},
                  {48, 150},
                  {55, 112},
                  {59, 60}});
    };
    stock();
    Solid(cr, {30, 0}, {110, 0}, kMaple);
    // The maple's grain running down the stock and flaring with the butt,
    // each line wandering a little, with a few flecks of figure.
    cairo_save(cr);
    stock();
    cairo_clip(cr);
    assetgen::SetColour(cr, assetgen::Mix(kMaple.dark, kMaple.mid, 0.55));
    cairo_set_line_width(cr, 0.8);
    for (int i = 0; i < 8; ++i) {
        double f = (i - 3.5) / 3.5; // -1 left .. 1 right
        double x0 = 69 + f * 12, x1 = 70 + f * 40, wob = (i % 3 - 1) * 2.5;
        cairo_move_to(cr, x0, 120 + std::abs(f) * 10);
        cairo_curve_to(cr, x0 + f * 6 + wob, 170, x1 - f * 10 - wob, 205, x1, 246);
    }
    cairo_stroke(cr);
    assetgen::SetColour(cr, assetgen::Mix(kMaple.mid, kMaple.light, 0.45));
    for (int i = 0; i < 10; ++i) {
        double y = 176 + i * 6.5, x = 52 + (i * 37 % 36);
        Ellipse(cr, x, y, 2.2, 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The comb's rounded top catching the light down the middle of the butt.
    Blob(cr, {{66, 196}, {72, 196}, {76, 244}, {62, 244}});
    assetgen::SetColour(cr, assetgen::Mix(kMaple.mid, kMaple.light, 0.5));
    cairo_fill(cr);
    // The brass butt plate's top at the hunter's shoulder.
    Blob(cr, {{60, 234}, {76, 234}, {78, 244}, {58, 244}});
    Solid(cr, {58, 234}, {78, 244}, {{110, 80, 24}, {190, 150, 60}, {246, 220, 130}, {60, 40, 10}},
          0.8);
    // The brass trigger guard under the wrist, ahead of the right hand.
    Ellipse(cr, 56, 140, 8, 10);
    cairo_set_line_width(cr, 3);
    assetgen::SetColour(cr, {70, 48, 12});
    cairo_stroke(cr);
    Ellipse(cr, 56, 140, 8, 10);
    cairo_set_line_width(cr, 1.4);
    assetgen::SetColour(cr, kBrass);
    cairo_stroke(cr);
    // Brass pipes holding the ramrod under the barrel.
    for (int i = 0; i < 3; ++i) {
        double y = 40 + i * 24, w = 4 + i * 1.5;
        cairo_rectangle(cr, 63 - w * 0.4 - i, y, w, 3 + i * 0.5);
        assetgen::SetColour(cr, i % 2 ? Colour{238, 212, 122} : kBrass);
        cairo_fill(cr);
    }
    // The octagonal barrel: three facets in three lights.
    const double top = 11, bottom = 122;
    auto facet = [&](double a0, double a1, double b0, double b1, Colour colour) {
        Poly(cr, {{a0, top}, {a1, top}, {b1, bottom}, {b0, bottom}});
        assetgen::SetColour(cr, colour);
        cairo_fill(cr);
    };
    facet(64, 67.4, 56, 64, assetgen::Mix(kBrown.dark, kBrown.mid, 0.55));
    facet(67.4, 70.6, 64, 74, kBrown.light);
    facet(70.6, 74, 74, 82, kBrown.mid);
    // The sheen along the lit top flat and the bright arris at its edge.
    Poly(cr, {{67.7, top + 2}, {68.5, top + 2}, {66.8, bottom}, {65.2, bottom}});
    assetgen::SetColour(cr, {196, 176, 148});
    cairo_fill(cr);
    cairo_move_to(cr, 70.6, top + 1);
    cairo_line_to(cr, 74, bottom);
    assetgen::SetColour(cr, Shade(kBrown.mid, 0.7));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    Poly(cr, {{64, top}, {74, top}, {82, bottom}, {56, bottom}});
    assetgen::SetColour(cr, kBrown.line);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The muzzle's crown: the steel rim round the dark bore.
    Ellipse(cr, 69, 11.5, 5.6, 2.2);
    Solid(cr, {63.5, 9}, {74.5, 14}, kBrown, 0.8);
    Ellipse(cr, 69, 11.6, 3.2, 1.2);
    assetgen::SetColour(cr, {6, 6, 6});
    cairo_fill(cr);
    // The silver blade at the muzzle and the notched rear sight.
    Poly(cr, {{68.2, 5}, {69.8, 5}, {70.6, 12}, {67.4, 12}});
    assetgen::SetColour(cr, {226, 226, 220});
    cairo_fill(cr);
    Poly(cr,
         {{60, 70}, {66.5, 70}, {67.5, 66}, {70.5, 66}, {71.5, 70}, {78, 70}, {78, 75}, {60, 75}});
    Solid(cr, {60, 66}, {78, 75}, kBrown, 0.8);
    // The left forearm reaching up to the fore-stock from the lower left.
    Sleeve(cr, {56, 75}, {-12, 146}, 8, 16);
    cairo_save(cr);
    cairo_translate(cr, -4, 2);
    // The lock on the right of the breech: its plate, the brass pan, the
    // frizzen standing over the pan (thrown open by the blow) and the cock.
    Blob(cr, {{80, 90}, {92, 84}, {110, 82}, {118, 90}, {112, 100}, {94, 106}, {82, 104}});
    Solid(cr, {80, 82}, {116, 106}, kLock);
    // The frizzen's spring along the front of the plate.
    cairo_move_to(cr, 82, 100);
    cairo_curve_to(cr, 88, 104, 94, 102, 96, 98);
    assetgen::SetColour(cr, kBright.mid);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    Ellipse(cr, 84, 92, 5, 3.2);
    Solid(cr, {79, 89}, {89, 95}, {{90, 70, 20}, {180, 146, 60}, {246, 220, 130}, {50, 36, 8}},
          0.8);
    const bool open = pose.cock == Cock::Down;
    if (open) // the frizzen tipped forward, the pan uncovered
        Poly(cr, {{79, 86}, {85, 84}, {94, 71}, {89, 68}});
    else // upright over the pan: its face and the cover on the pan
        Poly(cr, {{78, 93}, {88, 93}, {88, 89}, {86, 89}, {87, 72}, {81, 71}, {80, 89}, {78, 89}});
    Solid(cr, {78, 70}, {92, 92}, kBright, 1.0);
    // The cock turns about its screw; its jaws clamp the flint.
    const double angle = pose.cock == Cock::Back ? 0.3 : pose.cock == Cock::Falling ? -0.25 : -0.7;
    cairo_save(cr);
    cairo_translate(cr, 104, 96);
    cairo_rotate(cr, angle);
    // The neck, a swan's curve from the tumbler up to the jaws.
    Blob(cr, {{-5, 4}, {5, 3}, {7, -6}, {4, -13}, {3, -18}, {-5, -18}, {-3, -12}, {-5, -5}});
    Solid(cr, {-7, -16}, {6, 2}, kBright, 1.0);
    // The jaws, the flint wrapped in leather between them, the top screw.
    Poly(cr, {{-10, -27}, {3, -27}, {3, -17}, {-10, -17}});
    Solid(cr, {-10, -27}, {3, -17}, kBright, 1.0);
    cairo_move_to(cr, -10, -22);
    cairo_line_to(cr, 3, -22);
    assetgen::SetColour(cr, kBright.line);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Poly(cr, {{-16, -24.5}, {-10, -25.5}, {-10, -19.5}, {-16, -20.5}});
    Solid(cr, {-16, -25}, {-10, -20}, {{30, 28, 26}, {70, 66, 60}, {150, 146, 134}, {8, 8, 8}},
          0.8);
    Poly(cr, {{-5, -34}, {-2, -34}, {-2, -27}, {-5, -27}});
    assetgen::SetColour(cr, kBright.mid);
    cairo_fill(cr);
    Ellipse(cr, -3.5, -34.5, 3.2, 1.7);
    Solid(cr, {-7, -36}, {0, -33}, kBright, 0.8);
    Ellipse(cr, 0, 0, 2.6, 2.6);
    Solid(cr, {-2.6, -2.6}, {2.6, 2.6}, kBright, 0.8);
    cairo_restore(cr);
    if (pose.cock == Cock::Falling) {
        // The flint strikes the frizzen's face: a shower of sparks scraped
        // off it, streaking down into the pan and out past it.
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE); // each spark a crisp bright streak
        assetgen::SetColour(cr, {255, 226, 40});
        cairo_set_line_width(cr, 2.0);
        for (int k = 0; k < 13; ++k) {
            double a = 0.2 + k * 0.19, d = 6 + (k * 7 % 5) * 3.5, len = 3 + (k % 3) * 1.5;
            double x = 86 + std::cos(a) * d, y = 80 + std::sin(a) * d;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len);
        }
        cairo_stroke(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
        Flash(cr, 86, 79, 7, 0.9, 0.2);
    }
    if (pose.panSmoke > 0)
        PanSmoke(cr, 85, 84, pose.panSmoke);
    if (pose.panFlash > 0) {
        Flash(cr, 84, 88, 6 + 9 * pose.panFlash, 0.8, 0.3);
        // Sparks thrown up and out of the pan.
        assetgen::SetColour(cr, {255, 236, 140});
        for (int k = 0; k < 7; ++k) {
            double a = -M_PI / 2 + (k - 3) * 0.38;
            double d = 8 + 12 * pose.panFlash + (k % 3) * 3;
            cairo_rectangle(cr, 84 + std::cos(a) * d, 88 + std::sin(a) * d, 1.5, 1.5);
        }
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The left hand under the fore-stock, thumb along its side, kept clear
    // of the smoke from the pan so it never seems to let go.
    CuppingHand(cr, {69, 62}, 27);
    // The right hand at the wrist of the stock.
    Sleeve(cr, {96, 190}, {134, 246}, 14, 26);
    GripHand(cr, {69, 162}, 37, 1, -0.08);
    if (pose.shot) {
        // The flash at the muzzle, in front of its smoke.
        Flash(cr, 69, 10, 22, 0.45);
        Flash(cr, 69, 10, 11, 0.8, 0.4);
    }
    return c.image();
}

} // namespace

WeaponPicture MuzzleLoader() {
    WeaponPicture w = Layout(weapon_frames::MuzzleLoader, "muzzle loader");
    using C = Cock;
    const MuzzleLoaderPose poses[12] = {
        {C::Back, 0, 0, false},      // 0 at rest, cocked
        {C::Falling, 0, 0, false},   // 1 the cock falls
        {C::Down, 1.0, 0.8, false},  // 2 flash in the pan
        {C::Down, 0.6, 0.5, false},  // 3 the priming burns
        {C::Down, 0.3, 0.7, false},  // 4 (not shown by the game)
        {C::Down, 0, 0.8, true},     // 5 the charge goes off
        {C::Falling, 0, 0, false},   // 6 misfire: the cock falls
        {C::Down, 0.7, 0, false},    // 7 the pan flashes
        {C::Down, 0.35, 0.4, false}, // 8 ... but the charge does not catch
        {C::Down, 0, 0.6, false},    {C::Down, 0, 0.8, false},
        {C::Down, 0, 1.0, false}, // 11 the smoke drifts off
    };
    for (const MuzzleLoaderPose& p : poses)
        w.frames.push_back(MuzzleLoaderFrame(p));
    return w;
}

} // namespace art::weapons
