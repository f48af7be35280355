// The compound bow from behind, held in the left hand: the riser, the limbs
// to their cams, the pin sight on the aim point and the nocked arrow on its
// rest, the string drawn back past the hunter's cheek.
#include "tools/assetgen/art/weapons/guns.h"
#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <cmath>

namespace art::weapons {
namespace {

const Tones kLimb{{26, 30, 22}, {70, 78, 52}, {138, 146, 106}, {12, 14, 10}};
const Tones kRiser{{22, 24, 22}, {66, 70, 62}, {150, 156, 140}, {8, 8, 8}};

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

assetgen::RgbaImage BowFrame(bool drawn) {
    assetgen::Canvas c(150, 470);
    cairo_t* cr = c.cr();
    const P aim{54, 295}; // where the arrow goes: the sight's pin
    // The limbs: the upper one from the riser up to its cam, the lower one
    // down past the bottom of the picture.
    // Drawn, the limbs bend further and their tips come back.
    const double flex = drawn ? 1 : 0;
    const P cam{87 + 10 * flex, 20 + 16 * flex};
    Blob(cr, {{59, 200},
              {62, 120},
              {75 + 7 * flex, 60 + 9 * flex},
              {cam.x - 4, cam.y + 6},
              {cam.x + 4, cam.y + 8},
              {85 + 7 * flex, 64 + 9 * flex},
              {80, 122},
              {79, 200}});
    Solid(cr, {62, 0}, {80, 0}, kLimb);
    // Split limbs: a clear slot down the middle of the upper one.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_move_to(cr, 69.5, 186);
    cairo_curve_to(cr, 70.5, 120, 78 + 7 * flex, 64 + 9 * flex, cam.x - 1, cam.y + 14);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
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
    } else
        cairo_line_to(cr, cam.x + 0.5, 474);
    cairo_stroke(cr);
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
    // The riser: a machined frame with a cut-out window above the grip.
    Blob(cr, {{60, 186},
              {78, 186},
              {80, 250},
              {77, 330},
              {79, 400},
              {74, 474},
              {60, 474},
              {58, 400},
              {62, 330},
              {58, 250}});
    Solid(cr, {56, 0}, {82, 0}, kRiser, 1.2);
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
    cairo_rectangle(cr, aim.x + 8, aim.y - 3, 62 - aim.x - 8, 3);
    cairo_rectangle(cr, aim.x + 8, aim.y + 8, 62 - aim.x - 8, 3);
    assetgen::SetColour(cr, {36, 36, 38});
    cairo_fill(cr);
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
    if (drawn) {
        // The arrow from its broadhead on the rest back to the nock at the
        // string, foreshortened, the vanes near the hunter.
        Poly(cr, {{60, 322}, {62.5, 321}, {nock.x + 3, nock.y}, {nock.x - 3, nock.y}});
        Fill(cr, {60, 330}, {70, 326}, {{20, 20, 22}, {54, 54, 58}, {150, 152, 160}, {0, 0, 0}});
        Poly(cr, {{56, 326}, {60, 314}, {65, 325}, {61, 329}});
        Solid(cr, {56, 314}, {65, 329},
              {{90, 94, 104}, {170, 176, 188}, {236, 240, 248}, {30, 30, 34}}, 0.8);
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
    // The arrow rest under the broadhead.
    Poly(cr, {{56, 328}, {63, 327}, {64, 333}, {57, 334}});
    assetgen::SetColour(cr, {34, 34, 36});
    cairo_fill(cr);
    // The left hand round the grip, the bow arm reaching in from the left.
    Sleeve(cr, {54, 386}, {-12, 476}, 12, 24);
    GripHand(cr, {69, 356}, 25, -1, 0.12);
    if (drawn) {
        // The drawing hand at the hunter's cheek: fingers hooked on the
        // string under the nock, the forearm going back past his face.
        Sleeve(cr, {136, 470}, {160, 520}, 12, 18);
        Fist(cr, {128, 458}, 30, -0.5, 1);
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
