#include "tools/assetgen/art/weapons/guns.h"

#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <cmath>

namespace art::weapons {

using assetgen::Canvas;
using assetgen::SetColour;

namespace {

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void Poly(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
    bool first = true;
    for (auto [x, y] : pts) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// The round eyepiece of a scope seen from behind: a steel bell, a bevel and
// the lens (in the marker colour) with a duplex reticle.
void Eyepiece(cairo_t* cr, double cx, double cy, double outer, double lens) {
    Ellipse(cr, cx, cy, outer, outer);
    ShadePath(cr, cx - outer, cx + outer, kSteelDark, kSteel, kSteelLight);
    Edge(cr, {14, 16, 20}, 1.2);
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, lens + 2.2, lens + 2.2);
    SetColour(cr, {18, 20, 24});
    cairo_fill(cr);
    Ellipse(cr, cx, cy, lens + 0.5, lens + 0.5);
    cairo_set_source_rgb(cr, 0, 1, 1);
    cairo_fill(cr);
    // Reticle: heavy posts from the rim, a fine cross in the middle.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    SetColour(cr, {20, 20, 20});
    double post = std::max(2.0, lens * 0.08), fine = 1.0, gap = lens * 0.35;
    cairo_rectangle(cr, cx - lens - 1, cy - post / 2, lens + 1 - gap, post);
    cairo_rectangle(cr, cx + gap, cy - post / 2, lens + 1 - gap, post);
    cairo_rectangle(cr, cx - post / 2, cy + gap, post, lens + 1 - gap);
    cairo_rectangle(cr, cx - post / 2, cy - lens - 1, post, lens + 1 - gap);
    cairo_rectangle(cr, cx - gap, cy - fine / 2, 2 * gap, fine);
    cairo_rectangle(cr, cx - fine / 2, cy - gap, fine, 2 * gap);
    cairo_fill(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
}

void MuzzleFlash(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 3; ++i) {
        double rr = r * (1 - i * 0.3);
        cairo_new_path(cr);
        for (int k = 0; k < 12; ++k) {
            double a = k * M_PI / 6 + i * 0.3;
            double len = (k % 2 ? 0.45 : 1.0) * rr;
            double x = cx + std::cos(a) * len, y = cy + std::sin(a) * len * 0.7;
            if (k == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        const Colour c[3] = {{230, 90, 20}, {255, 180, 40}, {255, 248, 210}};
        SetColour(cr, c[i]);
        cairo_fill(cr);
    }
}

assetgen::RgbaImage Finish(Canvas& c) {
    return c.image();
}

// --- bow -----------------------------------------------------------------

assetgen::RgbaImage BowFrame(bool drawn) {
    Canvas c(150, 470);
    cairo_t* cr = c.cr();
    // Limbs: a compound bow with cams; upper limb from the riser top up to
    // the cam, lower limb down out of the picture.
    auto limb = [&](double y0, double y1, double x1) {
        cairo_new_path(cr);
        cairo_move_to(cr, 62, y0);
        cairo_curve_to(cr, 60, (y0 * 2 + y1) / 3, x1 - 10, (y0 + y1 * 2) / 3, x1 - 4, y1);
        cairo_line_to(cr, x1 + 4, y1);
        cairo_curve_to(cr, x1 - 2, (y0 + y1 * 2) / 3, 72, (y0 * 2 + y1) / 3, 74, y0);
        cairo_close_path(cr);
        ShadePath(cr, 58, x1 + 6, {30, 30, 28}, {64, 70, 52}, {120, 128, 100});
        Edge(cr, {20, 20, 18});
        cairo_new_path(cr);
    };
    limb(200, 22, 84);
    limb(350, 470, 86);
    // Cam at the top of the upper limb.
    Ellipse(cr, 84, 18, 10, 11);
    ShadePath(cr, 74, 94, kSteelDark, kSteel, kSteelLight);
    Edge(cr, kSteelDark);
    cairo_new_path(cr);
    Ellipse(cr, 84, 18, 3, 3);
    SetColour(cr, kSteelDark);
    cairo_fill(cr);
    // Riser with the arrow shelf and grip.
    cairo_new_path(cr);
    Poly(cr,
         {{60, 190}, {76, 190}, {78, 300}, {74, 360}, {76, 470}, {60, 470}, {58, 360}, {62, 300}});
    ShadePath(cr, 56, 80, {24, 24, 24}, {58, 58, 54}, {110, 110, 100});
    Edge(cr, {12, 12, 12});
    cairo_new_path(cr);
    // Sight bracket and pin guard to the left of the riser, the middle pin
    // on the aim point: where the hunter lays the pin, the arrow goes.
    const double sightX = 54, sightY = 295;
    cairo_set_line_width(cr, 3);
    SetColour(cr, {40, 40, 38});
    cairo_move_to(cr, 60, sightY - 4);
    cairo_line_to(cr, sightX + 8, sightY - 4);
    cairo_move_to(cr, 60, sightY + 6);
    cairo_line_to(cr, sightX + 8, sightY + 6);
    cairo_stroke(cr);
    Ellipse(cr, sightX, sightY, 10, 10);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    // Pins reaching in from the right of the guard, their fibre tips glowing.
    const Colour pins[3] = {{60, 230, 60}, {250, 210, 40}, {240, 60, 40}};
    for (int i = 0; i < 3; ++i) {
        double y = sightY + (i - 1) * 5;
        cairo_move_to(cr, sightX + 9, y);
        cairo_line_to(cr, sightX + 1.5, y);
        SetColour(cr, {30, 30, 28});
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        Ellipse(cr, sightX, y, 1.8, 1.8);
        SetColour(cr, pins[i]);
        cairo_fill(cr);
    }
    // String and cables.
    cairo_set_line_width(cr, 1.6);
    SetColour(cr, {222, 214, 190});
    if (drawn) {
        cairo_move_to(cr, 90, 24);
        cairo_line_to(cr, 126, 470);
    } else {
        cairo_move_to(cr, 92, 24);
        cairo_line_to(cr, 96, 470);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.0);
    SetColour(cr, {60, 60, 56});
    cairo_move_to(cr, 80, 28);
    cairo_line_to(cr, 82, 470);
    cairo_stroke(cr);
    // The bow hand round the grip.
    Glove(cr, 70, 336, 36, 50, 0.1, 4);
    if (drawn) {
        // Arrow from its broadhead on the rest back to the nock at the string.
        cairo_new_path(cr);
        Poly(cr, {{58, 318}, {60, 318}, {124, 470}, {114, 470}});
        ShadePath(cr, 58, 124, {30, 30, 30}, {70, 70, 70}, {150, 150, 150});
        cairo_new_path(cr);
        Poly(cr, {{54, 322}, {59, 314}, {64, 322}, {59, 326}});
        SetColour(cr, {200, 204, 210});
        cairo_fill_preserve(cr);
        Edge(cr, {60, 60, 64});
        cairo_new_path(cr);
        // Fletching near the nock.
        for (int k = 0; k < 2; ++k) {
            double side = k ? 1 : -1;
            Poly(cr, {{108, 420}, {118, 466}, {118 + side * 12, 470}, {104 + side * 10, 430}});
            SetColour(cr, k ? Colour{230, 60, 30} : Colour{240, 236, 220});
            cairo_fill(cr);
        }
    }
    return Finish(c);
}

// --- shotgun -------------------------------------------------------------

assetgen::RgbaImage ShotgunFrame(double pump, bool recoil) {
    Canvas c(136, 200);
    cairo_t* cr = c.cr();
    if (recoil) {
        cairo_translate(cr, 68, 100);
        cairo_rotate(cr, -0.05);
        cairo_translate(cr, -68, -92);
    }
    // Stock and grip far below the receiver (towards the viewer).
    cairo_new_path(cr);
    Poly(cr, {{50, 118}, {86, 118}, {104, 200}, {32, 200}});
    ShadePath(cr, 30, 106, kWalnutDark, kWalnut, kWalnutLight);
    Edge(cr, kWalnutDark);
    cairo_new_path(cr);
    // Receiver: wider as it comes nearer, ejection port on the right.
    Poly(cr, {{56, 44}, {80, 44}, {90, 124}, {46, 124}});
    ShadePath(cr, 44, 92, kSteelDark, kSteel, kSteelLight);
    Edge(cr, {10, 12, 16});
    cairo_new_path(cr);
    double port = pump > 0.5 ? 1 : 0;
    Poly(cr, {{80, 64}, {86, 64}, {89, 96}, {82, 96}});
    SetColour(cr, port ? Colour{200, 40, 30} : Colour{16, 18, 22});
    cairo_fill(cr);
    // Barrel with its vent rib converging on the bead.
    Poly(cr, {{66, 4}, {70, 4}, {79, 60}, {57, 60}});
    ShadePath(cr, 56, 80, kSteelDark, kSteel, kSteelLight);
    Edge(cr, {10, 12, 16});
    cairo_new_path(cr);
    SetColour(cr, {24, 26, 30});
    cairo_set_line_width(cr, 1);
    for (int i = 1; i < 6; ++i) {
        double y = 6 + i * 9.0, half = 1.5 + i * 0.9;
        cairo_move_to(cr, 68 - half, y);
        cairo_line_to(cr, 68 + half, y);
    }
    cairo_stroke(cr);
    Ellipse(cr, 68, 3, 2.2, 2.2);
    SetColour(cr, {250, 240, 200});
    cairo_fill(cr);
    // Fore-end and the left hand on it; the pump slides them towards the viewer.
    double slide = pump * 18;
    Poly(cr, {{54, 26 + slide}, {82, 26 + slide}, {88, 58 + slide}, {48, 58 + slide}});
    ShadePath(cr, 46, 90, kWalnutDark, kWalnut, kWalnutLight);
    Edge(cr, kWalnutDark);
    cairo_new_path(cr);
    SetColour(cr, kWalnutDark);
    for (int i = 0; i < 4; ++i) {
        double y = 32 + slide + i * 6;
        cairo_move_to(cr, 54 - i, y);
        cairo_line_to(cr, 82 + i, y);
    }
    cairo_stroke(cr);
    Glove(cr, 48, 50 + slide, 18, 26, -0.3, 3);
    Glove(cr, 90, 52 + slide, 16, 24, 0.3, 3);
    // Trigger hand on the grip.
    Glove(cr, 76, 150, 30, 38, 0.2, 4);
    if (recoil)
        MuzzleFlash(cr, 68, 6, 12);
    return Finish(c);
}

// --- revolver with scope ------------------------------------------------

assetgen::RgbaImage RevolverFrame(double cock, bool recoil) {
    Canvas c(70, 120);
    cairo_t* cr = c.cr();
    if (recoil) {
        cairo_translate(cr, 35, 60);
        cairo_rotate(cr, 0.06);
        cairo_translate(cr, -35, -64);
    }
    // Two hands round the grip, thumbs crossed at the back.
    Glove(cr, 24, 92, 30, 44, -0.25, 4);
    Glove(cr, 46, 92, 30, 44, 0.25, 4);
    // Frame and cylinder below the scope.
    cairo_new_path(cr);
    Poly(cr, {{20, 34}, {48, 34}, {52, 70}, {16, 70}});
    ShadePath(cr, 14, 54, kSteelDark, kSteel, kSteelLight);
    Edge(cr, {10, 12, 16});
    cairo_new_path(cr);
    // Cylinder flutes; they turn while the hammer comes back.
    SetColour(cr, {20, 22, 28});
    cairo_set_line_width(cr, 1.4);
    for (int i = 0; i < 3; ++i) {
        double x = 22 + ((i * 10 + cock * 10) - std::floor((i * 10 + cock * 10) / 30) * 30);
        cairo_move_to(cr, x, 40);
        cairo_line_to(cr, x - 1, 62);
    }
    cairo_stroke(cr);
    // Hammer spur: down against the frame, or drawn back towards the viewer.
    double y = 42 + cock * 20, w = 6 + cock * 4;
    Poly(cr, {{34 - w / 2, 36}, {34 + w / 2, 36}, {34 + w / 2 + 1, y}, {34 - w / 2 - 1, y}});
    ShadePath(cr, 34 - w, 34 + w, kSteelDark, kSteel, kSteelLight);
    Edge(cr, {10, 12, 16});
    cairo_new_path(cr);
    SetColour(cr, {30, 32, 36});
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 34 - w / 2, y - 3 - k * 3);
        cairo_line_to(cr, 34 + w / 2, y - 3 - k * 3);
    }
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Scope rings and the eyepiece with its lens.
    Poly(cr, {{26, 28}, {42, 28}, {44, 38}, {24, 38}});
    SetColour(cr, kSteelDark);
    cairo_fill(cr);
    Eyepiece(cr, 33.5, 16.5, 16.8, 14.6);
    if (recoil)
        MuzzleFlash(cr, 33.5, 3, 9);
    return Finish(c);
}

// --- muzzle loader -------------------------------------------------------

enum class Lock { Rest, Falling, Fallen };

assetgen::RgbaImage MuzzleLoaderFrame(Lock lock, double panFlash, double smoke, bool recoil) {
    Canvas c(140, 240);
    cairo_t* cr = c.cr();
    if (recoil) {
        cairo_translate(cr, 70, 120);
        cairo_rotate(cr, -0.06);
        cairo_translate(cr, -70, -110);
    }
    // Half stock of maple under the barrel, butt towards the viewer.
    cairo_new_path(cr);
    Poly(cr, {{60, 60}, {78, 60}, {100, 150}, {112, 240}, {30, 240}, {42, 150}});
    ShadePath(cr, 30, 112, {92, 52, 22}, {150, 92, 44}, {200, 140, 80});
    Edge(cr, {60, 30, 12});
    cairo_new_path(cr);
    // Octagonal barrel: facets as three bands.
    Poly(cr, {{66, 14}, {72, 14}, {80, 118}, {58, 118}});
    ShadePath(cr, 56, 82, {20, 20, 22}, {52, 50, 48}, {118, 114, 106});
    Edge(cr, {8, 8, 10});
    cairo_new_path(cr);
    SetColour(cr, {30, 30, 32});
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, 68, 16);
    cairo_line_to(cr, 65, 118);
    cairo_move_to(cr, 70, 16);
    cairo_line_to(cr, 73, 118);
    cairo_stroke(cr);
    // Front blade and the rear notch sight.
    Poly(cr, {{68, 6}, {70, 6}, {71, 14}, {67, 14}});
    SetColour(cr, {214, 200, 160});
    cairo_fill(cr);
    Poly(cr, {{60, 64}, {66, 64}, {67, 60}, {71, 60}, {72, 64}, {78, 64}, {78, 70}, {60, 70}});
    SetColour(cr, {24, 24, 26});
    cairo_fill(cr);
    // Brass thimbles of the ramrod along the stock.
    for (int i = 0; i < 2; ++i) {
        cairo_rectangle(cr, 62 - i * 2, 80 + i * 22, 14 + i * 4, 4);
        SetColour(cr, kBrass);
        cairo_fill(cr);
    }
    // The left hand under the fore-stock.
    Glove(cr, 54, 92, 22, 30, -0.35, 3);
    // Flintlock on the right of the breech: pan, frizzen and the cock.
    Poly(cr, {{82, 96}, {104, 92}, {106, 104}, {84, 108}});
    SetColour(cr, {40, 40, 42});
    cairo_fill(cr);
    double cockAngle = lock == Lock::Rest ? -0.9 : lock == Lock::Falling ? -0.4 : 0.1;
    cairo_save(cr);
    cairo_translate(cr, 104, 110);
    cairo_rotate(cr, cockAngle);
    Poly(cr, {{-3, 0}, {3, 0}, {4, -22}, {-6, -26}, {-8, -20}});
    ShadePath(cr, -8, 5, kSteelDark, kSteel, kSteelLight);
    Edge(cr, {10, 10, 12});
    cairo_new_path(cr);
    cairo_rectangle(cr, -7, -28, 6, 4); // the flint
    SetColour(cr, {110, 100, 90});
    cairo_fill(cr);
    cairo_restore(cr);
    if (panFlash > 0) {
        MuzzleFlash(cr, 92, 92, 7 + 8 * panFlash);
    }
    if (smoke > 0) {
        for (int i = 0; i < 4; ++i) {
            double r = 4 + smoke * 7 + i * 1.5;
            Ellipse(cr, 90 + i * 3, 86 - smoke * 26 - i * 7, r, r * 0.8);
            std::uint8_t g = std::uint8_t(200 - i * 15);
            SetColour(cr, {g, g, std::uint8_t(g - 4)});
            cairo_fill(cr);
        }
    }
    // Trigger hand at the wrist.
    Glove(cr, 84, 160, 30, 40, 0.2, 4);
    if (recoil)
        MuzzleFlash(cr, 69, 10, 11);
    return Finish(c);
}

// --- scoped rifle --------------------------------------------------------

assetgen::RgbaImage RifleFrame() {
    Canvas c(140, 230);
    cairo_t* cr = c.cr();
    // Stock comb and grip below the scope.
    Poly(cr, {{34, 90}, {70, 90}, {86, 230}, {18, 230}});
    ShadePath(cr, 16, 88, kWalnutDark, kWalnut, kWalnutLight);
    Edge(cr, kWalnutDark);
    cairo_new_path(cr);
    // Receiver and bolt, the bolt handle out to the right with its knob.
    Poly(cr, {{36, 86}, {66, 86}, {70, 124}, {32, 124}});
    ShadePath(cr, 30, 72, kSteelDark, kSteel, kSteelLight);
    Edge(cr, {10, 12, 16});
    cairo_new_path(cr);
    cairo_set_line_width(cr, 5);
    SetColour(cr, kSteel);
    cairo_move_to(cr, 66, 108);
    cairo_line_to(cr, 104, 122);
    cairo_stroke(cr);
    Ellipse(cr, 108, 124, 7, 7);
    ShadePath(cr, 101, 115, kSteelDark, kSteel, kSteelLight);
    Edge(cr, {10, 12, 16});
    cairo_new_path(cr);
    // Trigger hand.
    Glove(cr, 62, 168, 34, 42, 0.25, 4);
    // Eyepiece: lens window (9, 9)-(92, 93), centre (51, 52) being the aim.
    Eyepiece(cr, 50.5, 51.0, 49.0, 41.0);
    return Finish(c);
}

// --- rocket launcher -----------------------------------------------------

assetgen::RgbaImage LauncherFrame(bool recoil) {
    Canvas c(210, 170);
    cairo_t* cr = c.cr();
    if (recoil) {
        cairo_translate(cr, 105, 85);
        cairo_rotate(cr, -0.05);
        cairo_translate(cr, -105, -78);
    }
    const Colour olive{76, 88, 40}, oliveDark{40, 46, 20}, oliveLight{128, 140, 70};
    // The tube's rear end: a thick rim round the dark bore with the rocket's nozzle.
    Ellipse(cr, 101, 90, 66, 60);
    ShadePath(cr, 35, 167, oliveDark, olive, oliveLight);
    Edge(cr, {20, 24, 10}, 1.5);
    cairo_new_path(cr);
    // Warning stripes round the rim.
    cairo_save(cr);
    Ellipse(cr, 101, 90, 66, 60);
    cairo_clip(cr);
    cairo_set_line_width(cr, 7);
    for (int i = -8; i < 12; ++i) {
        SetColour(cr, i % 2 ? Colour{230, 190, 30} : Colour{30, 28, 20});
        cairo_move_to(cr, 20 + i * 14, 160);
        cairo_line_to(cr, 60 + i * 14, 110);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    Ellipse(cr, 101, 90, 50, 45);
    SetColour(cr, {18, 18, 16});
    cairo_fill(cr);
    Ellipse(cr, 101, 92, 20, 18);
    ShadePath(cr, 81, 121, {60, 60, 60}, {120, 120, 116}, {190, 190, 184});
    cairo_new_path(cr);
    Ellipse(cr, 101, 92, 9, 8);
    SetColour(cr, recoil ? Colour{255, 230, 120} : Colour{30, 30, 30});
    cairo_fill(cr);
    // The sight on its bracket, its post tip at the aim point (101, 14).
    Poly(cr, {{88, 34}, {114, 34}, {110, 26}, {92, 26}});
    SetColour(cr, {30, 30, 30});
    cairo_fill(cr);
    Ellipse(cr, 101, 20, 10, 9);
    cairo_set_line_width(cr, 3);
    SetColour(cr, {36, 36, 36});
    cairo_stroke(cr);
    Poly(cr, {{100, 14}, {102, 14}, {103, 27}, {99, 27}});
    SetColour(cr, {240, 60, 30});
    cairo_fill(cr);
    // The maker's plate.
    assetgen::SetFont(cr, assetgen::Face::SansBold, 9, true);
    SetColour(cr, {240, 230, 190});
    assetgen::DrawText(cr, "ZR 3000", 101, 160, assetgen::Align::Centre);
    // Hands on the front grip and trigger grip, at the sides of the tube.
    Glove(cr, 34, 128, 28, 36, -0.4, 4);
    Glove(cr, 170, 132, 28, 36, 0.4, 4);
    if (recoil) {
        // Back-blast round the rim.
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4 + 0.3;
            MuzzleFlash(cr, 101 + std::cos(a) * 58, 90 + std::sin(a) * 52, 12);
        }
    }
    return Finish(c);
}

} // namespace

bool InLens(const Rect& w, int x, int y) {
    double cx = (w.left + w.right) / 2.0, cy = (w.top + w.bottom) / 2.0;
    double rx = (w.right - w.left) / 2.0, ry = (w.bottom - w.top) / 2.0;
    double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

WeaponPicture Layout(const weapon_frames::Picture& ids, const char* name) {
    WeaponPicture w{
        ids.set, name, {ids.hotspot.x, ids.hotspot.y}, {ids.aim.x, ids.aim.y}, std::nullopt,
        {},      {}};
    if (ids.HasLens())
        w.lensWindow = Rect{ids.lens.left, ids.lens.top, ids.lens.right, ids.lens.bottom};
    return w;
}

WeaponPicture Bow() {
    WeaponPicture w = Layout(weapon_frames::Bow, "bow");
    w.frames = {BowFrame(true), BowFrame(false)};
    return w;
}

WeaponPicture Shotgun() {
    WeaponPicture w = Layout(weapon_frames::Shotgun, "shotgun");
    w.frames = {ShotgunFrame(0, false), ShotgunFrame(0.35, false), ShotgunFrame(0.7, false),
                ShotgunFrame(1.0, false), ShotgunFrame(0, true)};
    return w;
}

WeaponPicture Revolver() {
    WeaponPicture w = Layout(weapon_frames::Pistol, "revolver");
    const double cock[7] = {0, 0.33, 0.66, 1.0, 0.66, 0.33, 0};
    for (double k : cock)
        w.frames.push_back(RevolverFrame(k, false));
    w.frames.push_back(RevolverFrame(0, true));
    return w;
}

WeaponPicture MuzzleLoader() {
    WeaponPicture w = Layout(weapon_frames::MuzzleLoader, "muzzle loader");
    w.frames = {
        MuzzleLoaderFrame(Lock::Rest, 0, 0, false),       // 0 at rest
        MuzzleLoaderFrame(Lock::Falling, 0, 0, false),    // 1 the cock falls
        MuzzleLoaderFrame(Lock::Fallen, 1.0, 0, false),   // 2 flash in the pan
        MuzzleLoaderFrame(Lock::Fallen, 0.6, 0.4, false), // 3 ignition smoke
        MuzzleLoaderFrame(Lock::Fallen, 0.3, 0.6, false), // 4 (not shown by the game)
        MuzzleLoaderFrame(Lock::Fallen, 0, 0.5, true),    // 5 recoil
        MuzzleLoaderFrame(Lock::Falling, 0, 0, false),    // 6 misfire: the cock falls
        MuzzleLoaderFrame(Lock::Fallen, 0.7, 0, false),   // 7 a weak flash
        MuzzleLoaderFrame(Lock::Fallen, 0.3, 0.3, false),
        MuzzleLoaderFrame(Lock::Fallen, 0, 0.55, false),
        MuzzleLoaderFrame(Lock::Fallen, 0, 0.8, false),
        MuzzleLoaderFrame(Lock::Fallen, 0, 1.0, false), // 11 the smoke drifts off
    };
    return w;
}

WeaponPicture ScopedRifle() {
    WeaponPicture w = Layout(weapon_frames::Rifle, "scoped rifle");
    w.frames = {RifleFrame()};
    return w;
}

WeaponPicture RocketLauncher() {
    WeaponPicture w = Layout(weapon_frames::RocketLauncher, "rocket launcher");
    w.frames = {LauncherFrame(false), LauncherFrame(true)};
    return w;
}

} // namespace art::weapons
