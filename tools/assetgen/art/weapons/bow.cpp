// The compound bow from behind, held in the left hand: the riser, the limbs
// to their cams, the pin sight on the aim point and the nocked arrow on its
// rest, the string drawn back past the hunter's cheek.
#include "tools/assetgen/art/weapons/guns.h"
#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <cmath>

namespace art::weapons {
namespace {

const Tones kLimb{{14, 16, 14}, {46, 50, 44}, {150, 156, 146}, {6, 6, 6}};
const Tones kRiser{{16, 20, 12}, {54, 62, 40}, {140, 150, 108}, {6, 8, 4}};

// The cam at a limb's tip, seen edge on from behind: a narrow wheel on its
// axle between the limb's forks, the string's groove round it. Drawing the
// bow turns it, so it shows taller.
void Cam(cairo_t* cr, double cx, double cy, double turn) {
    // Seen a little from the side: the wheel's face shows as a tall oval,
    // eccentric, with its lightening holes and the axle off centre.
    double h = 12 + 3 * turn, w = 7.5;
    cairo_rectangle(cr, cx - 9, cy - 1.2, 18, 2.4); // the axle through the forks
    assetgen::SetColour(cr, kSteelLight);
    cairo_fill(cr);
    Blob(cr, {{cx, cy - h},
              {cx + w, cy - h * 0.4},
              {cx + w * 0.8, cy + h * 0.6},
              {cx - w * 0.2, cy + h},
              {cx - w, cy + h * 0.3},
              {cx - w * 0.8, cy - h * 0.6}});
    Solid(cr, {cx - w, cy - h}, {cx + w, cy + h}, kBlued);
    for (double dy : {-0.5, 0.45}) {
        Ellipse(cr, cx + 0.8, cy + dy * h, 2.2, 2.8);
        assetgen::SetColour(cr, kBlued.line);
        cairo_fill(cr);
    }
    // The string's groove round the rim.
    Blob(cr, {{cx, cy - h + 1.2},
              {cx + w - 1.2, cy - h * 0.4},
              {cx + w * 0.8 - 1, cy + h * 0.6},
              {cx - w * 0.2, cy + h - 1.2},
              {cx - w + 1.2, cy + h * 0.3},
              {cx - w * 0.8 + 1, cy - h * 0.6}});
    assetgen::SetColour(cr, {150, 144, 126});
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    Ellipse(cr, cx, cy, 1.6, 1.6);
    assetgen::SetColour(cr, kSteelLight);
    cairo_fill(cr);
}

// Woodland camouflage dipped over a part (the current clip): blotches of
// bark brown and leaf green laid over its shading, which shows through.
void Camouflage(cairo_t* cr, double x0, double y0, double x1, double y1, unsigned seed) {
    unsigned st = seed * 2654435761u + 7u;
    auto next = [&st] {
        st = st * 1664525u + 1013904223u;
        return (st >> 8) / double(1 << 24);
    };
    const Colour tints[3] = {{96, 70, 38}, {30, 44, 22}, {74, 88, 46}};
    const int count = int((x1 - x0) * (y1 - y0) / 40);
    for (int i = 0; i < count; ++i) {
        double x = x0 + next() * (x1 - x0), y = y0 + next() * (y1 - y0);
        double rx = 1.5 + next() * 2.5, ry = 3 + next() * 6;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, 0.5 - next());
        Ellipse(cr, 0, 0, rx, ry);
        cairo_restore(cr);
        assetgen::SetColour(cr, tints[i % 3], 0.5);
        cairo_fill(cr);
    }
}

// One strip of a split limb along a curve from its pocket on the riser
// (q0) to the cam (q2), offset across it by `off0` at the pocket and `off1`
// at the tip, `w0` wide there thinning to `w1`: matte black laminate with
// its edge catching the light and a pale decal near the pocket.
void LimbStrip(cairo_t* cr, P q0, P q1, P q2, double off0, double off1, double w0, double w1) {
    auto point = [&](double u, double across) {
        double v = 1 - u;
        P q{v * v * q0.x + 2 * u * v * q1.x + u * u * q2.x,
            v * v * q0.y + 2 * u * v * q1.y + u * u * q2.y};
        P d{2 * v * (q1.x - q0.x) + 2 * u * (q2.x - q1.x),
            2 * v * (q1.y - q0.y) + 2 * u * (q2.y - q1.y)};
        double l = std::hypot(d.x, d.y);
        double off = off0 + (off1 - off0) * u + across * (w0 + (w1 - w0) * u) / 2;
        return P{q.x - d.y / l * off, q.y + d.x / l * off};
    };
    auto outline = [&](double a0, double a1) {
        cairo_new_path(cr);
        for (int i = 0; i <= 20; ++i) {
            P p = point(i / 20.0, a0);
            cairo_line_to(cr, p.x, p.y);
        }
        for (int i = 20; i >= 0; --i) {
            P p = point(i / 20.0, a1);
            cairo_line_to(cr, p.x, p.y);
        }
        cairo_close_path(cr);
    };
    outline(-1, 1);
    P a = point(0.5, -1), b = point(0.5, 1);
    Solid(cr, a, b, kLimb, 0.9);
    // The lit edge of the laminate, and the decal's pale stripe.
    outline(-0.75, -0.2);
    assetgen::SetColour(cr, assetgen::Mix(kLimb.mid, kLimb.light, 0.7));
    cairo_fill(cr);
    cairo_new_path(cr);
    for (int i = 2; i <= 6; ++i) {
        P p = point(i / 20.0, 0.25);
        cairo_line_to(cr, p.x, p.y);
    }
    assetgen::SetColour(cr, {214, 206, 180});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

assetgen::RgbaImage BowFrame(bool drawn) {
    assetgen::Canvas c(150, 470);
    cairo_t* cr = c.cr();
    const P aim{54, 295}; // where the arrow goes: the sight's pin
    if (!drawn) {
        // Just loosed, the bow jumps forward out of the relaxed hand: it
        // lifts and its top tips away.
        cairo_translate(cr, 69, 356);
        cairo_rotate(cr, 0.045);
        cairo_translate(cr, -69, -361);
    }
    // The limbs: the upper one from the riser up to its cam, the lower one
    // down past the bottom of the picture.
    // Drawn, the limbs bend further and their tips come back.
    const double flex = drawn ? 1 : 0;
    const P cam{87 + 10 * flex, 20 + 16 * flex};
    // Split limbs: two strips with a clear gap between them.
    const P q0{69, 198}, q1{68.5, 104}, q2{cam.x - 1, cam.y + 8};
    LimbStrip(cr, q0, q1, q2, -4.2, -2.6, 6.5, 4);
    LimbStrip(cr, q0, q1, q2, 4.2, 2.6, 6.5, 4);
    Blob(cr, {{60, 392}, {77, 392}, {85, 440}, {93, 474}, {78, 474}, {67, 440}});
    Solid(cr, {62, 0}, {88, 0}, kLimb);
    Cam(cr, cam.x, cam.y, flex);
    // Cables and string: the string runs from the cam back to the nock of
    // the arrow in the hunter's hand below the picture, or straight down to
    // the lower cam when released. Drawn as crisp single lines.
    const P nock{124, 452}; // where string and arrow meet, in the drawing hand
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    assetgen::SetColour(cr, {30, 30, 30});
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, cam.x - 4.5, cam.y + 6.5);
    cairo_line_to(cr, 80.5, 474);
    cairo_stroke(cr);
    assetgen::SetColour(cr, {236, 226, 196});
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, cam.x + 0.5, cam.y + 0.5);
    if (drawn) { // and on from the nock back to the lower cam
        cairo_line_to(cr, nock.x, nock.y);
        cairo_line_to(cr, 96.5, 474);
        cairo_stroke(cr);
    } else {
        // The string still shivering after the shot: its blurred swing to
        // either side of its rest line, bowed at the middle.
        cairo_line_to(cr, cam.x + 0.5, 474);
        cairo_stroke(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, cam.x + 0.5, cam.y + 2);
            cairo_curve_to(cr, cam.x + 0.5 + side * 6, 180, cam.x + 0.5 + side * 7, 380,
                           cam.x + 0.5 + side * 4, 474);
            assetgen::SetColour(cr, {214, 206, 178});
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    // The cables from the cam down past the riser, held aside by the
    // cable guard's rod and slide.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE); // crisp single lines
    assetgen::SetColour(cr, {24, 24, 26});
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, cam.x - 2, cam.y + 10);
    cairo_line_to(cr, 90, 236);
    cairo_line_to(cr, 84, 474);
    cairo_move_to(cr, cam.x + 2, cam.y + 11);
    cairo_line_to(cr, 92, 236);
    cairo_line_to(cr, 88, 474);
    cairo_stroke(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    // The riser: a machined frame with a cut-out window above the grip,
    // its milled edges catching the light.
    const auto riser = [&] {
        Blob(cr, {{61, 186},
                  {77, 186},
                  {79, 250},
                  {76, 330},
                  {79, 400},
                  {74, 474},
                  {60, 474},
                  {58, 400},
                  {62, 330},
                  {59, 250}});
    };
    riser();
    Solid(cr, {57, 0}, {81, 0}, kRiser, 1.2);
    cairo_save(cr);
    riser();
    cairo_clip(cr);
    Camouflage(cr, 56, 184, 82, 474, 41);
    // The chamfer down the lit edge and the shadowed flat on the other.
    cairo_move_to(cr, 61.5, 190);
    cairo_curve_to(cr, 60, 230, 61, 280, 63, 330);
    assetgen::SetColour(cr, {196, 200, 204});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 76.5, 192);
    cairo_curve_to(cr, 78, 240, 77, 290, 75.5, 330);
    assetgen::SetColour(cr, {10, 10, 12});
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The limb pocket: a machined block over the limb's end, its bolt.
    Poly(cr, {{58, 184}, {80, 184}, {79, 198}, {59, 198}});
    Solid(cr, {58, 184}, {80, 198}, kRiser, 1.0);
    Ellipse(cr, 69, 191, 3.2, 3.2);
    Solid(cr, {66, 188}, {72, 194}, kStainless, 0.8);
    // A lightening cut above the sight window.
    Blob(cr, {{66, 204}, {72, 203}, {73, 208}, {67, 209}});
    assetgen::SetColour(cr, {6, 6, 8});
    cairo_fill(cr);
    // The cable guard: a rod out from the back of the riser, its slide.
    Capsule(cr, {76, 232}, {92, 238}, 1.5, 1.5);
    Solid(cr, {76, 230}, {92, 240}, kBlued, 0.6);
    Poly(cr, {{87, 232}, {94, 233}, {94, 242}, {87, 241}});
    Solid(cr, {87, 232}, {94, 242}, {{40, 40, 44}, {90, 92, 98}, {170, 172, 180}, {8, 8, 8}}, 0.6);
    // The sight window milled through the riser: see-through.
    Blob(cr, {{65, 212}, {72, 214}, {73, 262}, {66, 270}});
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    // The sight: a bracket out to the left and the round pin guard centred
    // on the aim point, the green pin's glowing tip exactly on it.
    // The sight's mounting plate screwed to the riser's side, and its two
    // arms out to the pin guard.
    Poly(cr, {{58, aim.y - 16}, {66, aim.y - 16}, {66, aim.y + 14}, {58, aim.y + 14}});
    Solid(cr, {58, aim.y - 16}, {66, aim.y + 14},
          {{20, 20, 22}, {56, 56, 60}, {140, 142, 150}, {4, 4, 6}}, 0.8);
    for (double dy : {-10.0, 8.0}) {
        Ellipse(cr, 62, aim.y + dy, 1.3, 1.3);
        assetgen::SetColour(cr, kSteelLight);
        cairo_fill(cr);
    }
    for (double dy : {-7.0, 5.0}) {
        Poly(cr, {{aim.x + 7, aim.y + dy},
                  {59, aim.y + dy},
                  {59, aim.y + dy + 3},
                  {aim.x + 7, aim.y + dy + 3}});
        Solid(cr, {aim.x, aim.y + dy}, {aim.x, aim.y + dy + 3},
              {{20, 20, 22}, {70, 70, 76}, {170, 172, 180}, {4, 4, 6}}, 0.7);
    }
    Ellipse(cr, aim.x, aim.y, 11, 11);
    cairo_set_line_width(cr, 3);
    assetgen::SetColour(cr, {30, 30, 32});
    cairo_stroke(cr);
    Ellipse(cr, aim.x, aim.y, 12.6, 12.6);
    cairo_set_line_width(cr, 0.8);
    assetgen::SetColour(cr, {120, 122, 128});
    cairo_stroke(cr);
    const Colour pins[3] = {{250, 214, 40}, {70, 236, 70}, {244, 64, 40}};
    for (int i = 0; i < 3; ++i) {
        double y = aim.y + (i - 1) * 5.5;
        cairo_move_to(cr, aim.x + 10, y);
        cairo_line_to(cr, aim.x + 1.5, y);
        assetgen::SetColour(cr, {40, 40, 40});
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        Ellipse(cr, aim.x, y, 1.7, 1.7);
        assetgen::SetColour(cr, pins[i]);
        cairo_fill(cr);
    }
    // The level bubble under the pins.
    Ellipse(cr, aim.x, aim.y + 9, 2.5, 1.2);
    assetgen::SetColour(cr, {120, 200, 120});
    cairo_fill(cr);
    // The arrow rest under the broadhead.
    Poly(cr, {{56, 328}, {63, 327}, {64, 333}, {57, 334}});
    assetgen::SetColour(cr, {34, 34, 36});
    cairo_fill(cr);
    // The left hand round the grip just under the rest, the bow arm
    // reaching in from the left; the arrow runs back over it to the string.
    Sleeve(cr, {54, 379}, {-12, 470}, 12, 24);
    GripHand(cr, {69, 349}, 25, -1, 0.12);
    if (drawn) {
        // The arrow from its broadhead on the rest back to the nock at the
        // string, foreshortened, the vanes near the hunter.
        // An aluminium shaft in its hunting camouflage anodising, lit on
        // its left.
        Poly(cr, {{59.5, 322}, {63, 321}, {nock.x + 3, nock.y}, {nock.x - 3, nock.y}});
        Fill(cr, {60, 330}, {66, 328}, {{40, 46, 30}, {110, 118, 80}, {196, 204, 170}, {0, 0, 0}});
        // The three-bladed broadhead on its ferrule, standing on the rest:
        // the blades bright steel, their bevels dark.
        Poly(cr, {{58.5, 326}, {63.5, 326}, {63, 331}, {59, 331}});
        Solid(cr, {58, 326}, {64, 331}, kBlued, 0.8);
        Poly(cr, {{54, 327}, {61, 309}, {68, 327}, {61, 324}});
        Solid(cr, {54, 309}, {68, 327},
              {{70, 74, 84}, {176, 182, 194}, {244, 246, 252}, {20, 20, 24}}, 0.9);
        Poly(cr, {{61, 311}, {62.5, 325}, {61, 324}});
        assetgen::SetColour(cr, {60, 62, 70});
        cairo_fill(cr);
        for (int k = 0; k < 3; ++k) {
            double side = k - 1;
            auto shaft = [&](double y) { return 61 + (y - 322) * (nock.x - 61) / (nock.y - 322); };
            Blob(cr, {{shaft(400) + side, 400},
                      {shaft(424) + side * 9, 424},
                      {shaft(444) + side * 13, 444},
                      {shaft(444) + side * 2, 444}});
            assetgen::SetColour(cr, k == 1 ? Colour{232, 64, 28} : Colour{244, 240, 226});
            cairo_fill_preserve(cr);
            assetgen::SetColour(cr, {80, 60, 50});
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }
    if (drawn) {
        // The drawing hand at the hunter's cheek: fingers hooked on the
        // string under the nock, the forearm going back past his face.
        Sleeve(cr, {136, 470}, {160, 520}, 12, 18);
        Fist(cr, {128, 458}, 30, -0.5, 1);
    } else {
        // The follow-through: the drawing hand, let go of the string, flies
        // back past the hunter's ear, out of the bow's jump.
        cairo_identity_matrix(cr);
        Sleeve(cr, {146, 468}, {170, 520}, 12, 18);
        Fist(cr, {140, 454}, 30, -1.0, 1);
    }
    return c.image();
}

} // namespace

WeaponPicture Bow() {
    WeaponPicture w = Layout(weapon_frames::Bow, "bow");
    w.frames = {BowFrame(true), BowFrame(false)};
    return w;
}

} // namespace art::weapons
