// The trophy room's mounts (set 59): 0 bear, 1 elk, 2 moose, 3 ram, each a
// head on a wooden shield, sized so that it keeps clear of the text cards.
// With the art part built, the heads are rendered from the animal models.
#include "ids/control_sets.h"
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/core/quantise.h"
#include "tools/assetgen/data/control/control_sprites.h"
#include "tools/assetgen/data/ui/style.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#ifdef KVRN_HAVE_ART_ANIMALS
#include "tools/assetgen/art/animals/trophy_mount.h"
#endif

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;

#ifndef KVRN_HAVE_ART_ANIMALS

// Fills the current path with a radial shade: light upper left, dark rim.
void Shaded(cairo_t* cr, double cx, double cy, double r, Colour c) {
    // The small inner circle sits up and left by 0.3r and 0.35r, about 0.46r in all, so with its
    // own 0.1r radius it stays inside the outer circle. Gradients pad by default, so parts of the
    // path further than r from the centre simply take the rim colour.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
    Colour hi = Shade(c, 1.25), lo = Shade(c, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r / 255.0, hi.g / 255.0, hi.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r / 255.0, lo.g / 255.0, lo.b / 255.0);
    cairo_set_source(cr, g);
    // The path must survive this fill because the outline below strokes the same path. That stroke
    // then clears it, which lets the next Ellipse or cairo_arc start clean.
    cairo_fill_preserve(cr);
    // The context holds its own reference to its source, so this gives up only the reference made
    // by the create call.
    cairo_pattern_destroy(g);
    SetColour(cr, Shade(c, 0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

#endif

// Centred on cx with a flat top edge at top. The sides run straight down for 60% of h, then two
// mirrored curves meet in a point at top + h.
void Shield(cairo_t* cr, double cx, double top, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, top);
    cairo_line_to(cr, cx + w / 2, top);
    cairo_line_to(cr, cx + w / 2, top + h * 0.6);
    cairo_curve_to(cr, cx + w / 2, top + h * 0.85, cx + w * 0.1, top + h * 0.9, cx, top + h);
    cairo_curve_to(cr, cx - w * 0.1, top + h * 0.9, cx - w / 2, top + h * 0.85, cx - w / 2,
                   top + h * 0.6);
    cairo_close_path(cr);
    // The save and restore bracket the clip to the shield outline. Without the restore, the head
    // drawn afterwards would be cut off wherever it reaches past the shield.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The last argument is w + h with any fraction dropped, so it varies with the shield's size:
    // the drawn bear passes 445 and the drawn elk 194.
    ui::WoodPanel(cr, cx - w / 2, top, w, h, {120, 74, 36}, std::uint64_t(w + h));
    cairo_restore(cr);
    SetColour(cr, {50, 30, 14});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

#ifndef KVRN_HAVE_ART_ANIMALS
// The drawn mounts, for a generator built without the animal models.
void Eyes(cairo_t* cr, double cx, double y, double spread, double r) {
    // The eyes mirror about cx, but the white glint is shifted up and left in both, matching the
    // light direction used by Shaded. For the bear, cx 105 and spread 26 put the eyes at x 79 and
    // 131.
    for (double s : {-1.0, 1.0}) {
        SetColour(cr, {10, 8, 6});
        Ellipse(cr, cx + s * spread, y, r, r * 0.8);
        cairo_fill(cr);
        SetColour(cr, {230, 230, 230});
        cairo_arc(cr, cx + s * spread - r * 0.3, y - r * 0.3, r * 0.28, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// A branching antler beam from (x, y) curving out to side s (-1 or 1).
void Antler(cairo_t* cr, double x, double y, double s, double scale, int tines, Colour c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    std::vector<std::pair<double, double>> beam;
    // Samples the beam at 13 points, rising evenly by scale in all. The sine term bows it outwards
    // early: it is about 0.62 of scale out at half height, bulges a little further, and ends about
    // 0.66 out at the tip.
    for (int i = 0; i <= 12; ++i) {
        double t = i / 12.0;
        double bx = x + s * scale * (0.55 * t + 0.35 * std::sin(t * kPi * 0.9));
        double by = y - scale * (1.0 * t);
        beam.push_back({bx, by});
    }
    // The whole antler is stroked dark and wide first, then light and narrower, which leaves a
    // dark rim. Finishing all dark strokes before the light ones lets tines and beam merge without
    // a dark line across their joints. At scale 96 the beam is 8.16 wide, then 5.76.
    for (int pass = 0; pass < 2; ++pass) {
        SetColour(cr, pass == 0 ? Shade(c, 0.5) : c);
        cairo_set_line_width(cr, scale * (pass == 0 ? 0.085 : 0.06));
        cairo_move_to(cr, beam[0].first, beam[0].second);
        for (auto& p : beam)
            cairo_line_to(cr, p.first, p.second);
        cairo_stroke(cr);
        for (int k = 0; k < tines; ++k) {
            // Integer division spreads the tines along the beam: five tines start at points 2, 4,
            // 6, 8 and 10. For a positive tines the index is at most 11, inside the 13 points.
            auto p = beam[std::size_t(2 + k * 10 / tines)];
            // Each tine is 0.02 of scale shorter than the one below it. At scale 96 the first is
            // about 26.9 long and the fifth 19.2.
            double len = scale * (0.28 - 0.02 * k);
            cairo_set_line_width(cr, scale * (pass == 0 ? 0.06 : 0.04));
            cairo_move_to(cr, p.first, p.second);
            cairo_curve_to(cr, p.first - s * len * 0.2, p.second - len * 0.5,
                           p.first - s * len * 0.1, p.second - len * 0.8, p.first - s * len * 0.05,
                           p.second - len);
            cairo_stroke(cr);
        }
    }
}

// Paints from back to front: shield, shoulders, ears, head, muzzle, then nose, mouth, teeth and
// eyes. The order matters because each layer hides the edges of the one beneath, such as the ear
// bases under the head.
RgbaImage Bear() {
    const int w = 210, h = 300;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    Shield(cr, w / 2.0, 40, 190, 255);
    Colour fur{40, 30, 24};
    // Shoulders and ruff.
    Ellipse(cr, w / 2.0, 190, 88, 62);
    // The shade is centred 10 above the ellipse and reaches 90, so the underside of the shoulders
    // falls nearer the dark rim than the top does.
    Shaded(cr, w / 2.0, 180, 90, fur);
    // Ears.
    for (double s : {-1.0, 1.0}) {
        cairo_arc(cr, w / 2.0 + s * 52, 58, 20, 0, 2 * kPi);
        Shaded(cr, w / 2.0 + s * 52, 58, 20, fur);
        cairo_arc(cr, w / 2.0 + s * 52, 60, 10, 0, 2 * kPi);
        SetColour(cr, {90, 64, 50});
        cairo_fill(cr);
    }
    // Head.
    Ellipse(cr, w / 2.0, 110, 70, 62);
    Shaded(cr, w / 2.0, 100, 75, fur);
    // Muzzle, tan.
    Ellipse(cr, w / 2.0, 140, 34, 28);
    Shaded(cr, w / 2.0, 134, 34, {168, 124, 82});
    SetColour(cr, {12, 10, 10});
    Ellipse(cr, w / 2.0, 128, 15, 10);
    cairo_fill(cr);
    // Open mouth with teeth.
    SetColour(cr, {110, 20, 24});
    Ellipse(cr, w / 2.0, 158, 18, 8);
    cairo_fill(cr);
    SetColour(cr, {244, 236, 214});
    // One downward triangle on each side of the mouth, 6 wide at y 152 and closing to a tip at y
    // 160. The sign s mirrors it about the centre line.
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, w / 2.0 + s * 12, 152);
        cairo_line_to(cr, w / 2.0 + s * 9, 160);
        cairo_line_to(cr, w / 2.0 + s * 6, 152);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    Eyes(cr, w / 2.0, 98, 26, 6);
    return canvas.image();
}

// The shield is narrow, 96 of the 212 width, because the canvas is sized for the antlers' spread.
// They are drawn before the mane, ears and face, so the face lies over the lower part of their
// bases.
RgbaImage Elk() {
    const int w = 212, h = 196;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    Shield(cr, w / 2.0, 96, 96, 98);
    Colour mane{78, 50, 30}, hide{150, 102, 58};
    Antler(cr, w / 2.0 - 14, 92, -1, 96, 5, {210, 190, 150});
    Antler(cr, w / 2.0 + 14, 92, 1, 96, 5, {210, 190, 150});
    Ellipse(cr, w / 2.0, 160, 40, 34); // dark neck mane
    Shaded(cr, w / 2.0, 150, 44, mane);
    for (double s : {-1.0, 1.0}) {
        Ellipse(cr, w / 2.0 + s * 30, 96, 16, 7);
        Shaded(cr, w / 2.0 + s * 30, 96, 16, hide);
    }
    // Long face narrowing to the nose.
    cairo_new_path(cr);
    // The face is 48 wide at y 92 and 24 wide at y 166. Its shade reaches 40 from y 118, so the
    // chin, 48 below that centre, takes the plain rim colour.
    cairo_move_to(cr, w / 2.0 - 24, 92);
    cairo_curve_to(cr, w / 2.0 - 26, 120, w / 2.0 - 14, 150, w / 2.0 - 12, 166);
    cairo_line_to(cr, w / 2.0 + 12, 166);
    cairo_curve_to(cr, w / 2.0 + 14, 150, w / 2.0 + 26, 120, w / 2.0 + 24, 92);
    cairo_close_path(cr);
    Shaded(cr, w / 2.0, 118, 40, hide);
    SetColour(cr, {30, 20, 16});
    Ellipse(cr, w / 2.0, 162, 12, 6);
    cairo_fill(cr);
    Eyes(cr, w / 2.0, 112, 17, 4);
    return canvas.image();
}

RgbaImage Moose() {
    const int w = 232, h = 132;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    Shield(cr, w / 2.0, 50, 80, 80);
    Colour hide{62, 44, 34}, palm{200, 176, 132};
    // Palmate antlers: a short beam, then a broad palm whose upper edge
    // breaks into points.
    for (double s : {-1.0, 1.0}) {
        double bx = w / 2.0 + s * 16;
        // Turns a distance outwards from the antler's base into a canvas x for either side, so one
        // outline serves both. The farthest offset, 96, lands on x 4 at the left and 228 at the
        // right, within the 232 width.
        auto X = [&](double dx) { return bx + s * dx; };
        cairo_new_path(cr);
        cairo_move_to(cr, X(0), 46);
        cairo_curve_to(cr, X(20), 50, X(34), 48, X(46), 44); // beam, lower edge
        cairo_curve_to(cr, X(66), 40, X(84), 36, X(96), 24); // palm, lower edge
        // Runs from the outer end of the palm back towards the head, so the outline goes round
        // once without crossing itself. Smaller y is higher: the tips at 10, 3, 2, 4 and 10
        // alternate with notches at 18, 15, 14 and 17.
        const double points[][2] = {{94, 10}, {88, 18}, {82, 3},  {75, 15}, {68, 2},
                                    {61, 14}, {54, 4},  {48, 17}, {42, 10}, {38, 24}};
        for (auto& p : points)
            cairo_line_to(cr, X(p[0]), p[1]);
        cairo_curve_to(cr, X(30), 30, X(18), 36, X(0), 38); // beam, upper edge
        cairo_close_path(cr);
        Shaded(cr, X(60), 22, 50, palm);
    }
    for (double s : {-1.0, 1.0}) {
        Ellipse(cr, w / 2.0 + s * 30, 52, 15, 7);
        Shaded(cr, w / 2.0 + s * 30, 52, 15, hide);
    }
    // Heavy face with a drooping nose and the bell below.
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2.0 - 24, 42);
    cairo_curve_to(cr, w / 2.0 - 28, 70, w / 2.0 - 26, 96, w / 2.0 - 20, 112);
    cairo_curve_to(cr, w / 2.0 - 10, 120, w / 2.0 + 10, 120, w / 2.0 + 20, 112);
    cairo_curve_to(cr, w / 2.0 + 26, 96, w / 2.0 + 28, 70, w / 2.0 + 24, 42);
    cairo_close_path(cr);
    Shaded(cr, w / 2.0, 70, 50, hide);
    // The bell is centred at y 124 with a half-height of 7, so it spans 117 to 131. That overlaps
    // the chin, which reaches y 118, and just fits the 132 rows of the canvas.
    Ellipse(cr, w / 2.0, 124, 8, 7);
    Shaded(cr, w / 2.0, 124, 8, hide);
    SetColour(cr, {20, 14, 10});
    for (double s : {-1.0, 1.0}) {
        Ellipse(cr, w / 2.0 + s * 9, 106, 5, 4);
        cairo_fill(cr);
    }
    Eyes(cr, w / 2.0, 62, 19, 4);
    return canvas.image();
}

RgbaImage Ram() {
    const int w = 180, h = 138;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    Shield(cr, w / 2.0, 56, 90, 80);
    Colour hide{132, 108, 84}, horn{196, 174, 134};
    // Horns curling back, round and down past the cheeks.
    for (double s : {-1.0, 1.0}) {
        double cx = w / 2.0 + s * 46, cy = 56;
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            for (int i = 0; i <= 40; ++i) {
                double t = i / 40.0;
                double a = -kPi * 0.6 + t * kPi * 1.7;
                double r = 40 - 22 * t;
                double px = cx + s * r * std::cos(a) * 0.9, py = cy + r * std::sin(a);
                if (i == 0)
                    cairo_move_to(cr, w / 2.0 + s * 12, 30);
                cairo_line_to(cr, px, py);
            }
            SetColour(cr, pass == 0 ? Shade(horn, 0.55) : horn);
            cairo_set_line_width(cr, pass == 0 ? 20 : 16);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        // Growth rings.
        SetColour(cr, Shade(horn, 0.7));
        cairo_set_line_width(cr, 1.2);
        for (int k = 0; k < 6; ++k) {
            double a = -kPi * 0.4 + k * 0.35;
            double r = 38 - 3 * k;
            cairo_move_to(cr, cx + s * (r - 7) * std::cos(a) * 0.9, cy + (r - 7) * std::sin(a));
            cairo_line_to(cr, cx + s * (r + 7) * std::cos(a) * 0.9, cy + (r + 7) * std::sin(a));
        }
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2.0 - 22, 30);
    cairo_curve_to(cr, w / 2.0 - 26, 60, w / 2.0 - 16, 96, w / 2.0 - 10, 110);
    cairo_line_to(cr, w / 2.0 + 10, 110);
    cairo_curve_to(cr, w / 2.0 + 16, 96, w / 2.0 + 26, 60, w / 2.0 + 22, 30);
    cairo_close_path(cr);
    Shaded(cr, w / 2.0, 58, 40, hide);
    Ellipse(cr, w / 2.0, 104, 13, 9);
    Shaded(cr, w / 2.0, 102, 13, {226, 214, 190}); // pale muzzle
    SetColour(cr, {30, 22, 18});
    Ellipse(cr, w / 2.0, 100, 6, 3);
    cairo_fill(cr);
    Eyes(cr, w / 2.0, 58, 16, 4);
    return canvas.image();
}

#endif

#ifdef KVRN_HAVE_ART_ANIMALS
// A mount rendered from the animal's own model, set on a wooden shield that
// shows round and below the cut of its neck and shoulders.
// The room the animal has above its shield in a frame of w x h.
int AnimalRoom(int h) {
    return int(h * 0.9);
}

// `spread`: how much broader than the neck's cut the shield is.
RgbaImage Rendered(art::Species s, int w, int h, int margin, double spread, double pixelsPerMetre) {
    RgbaImage animal = art::RenderMountAt(s, pixelsPerMetre);
    // A head drawn smaller than its place gets a frame (and shield) to match.
    h = std::min(h, margin + int(std::ceil(animal.height / 0.9)) + 2);
    // Where the neck and shoulders meet the wall: the lowest quarter of the
    // animal's rows.
    int lo = animal.width, hi = -1;
    for (int y = animal.height * 3 / 4; y < animal.height; ++y)
        for (int x = 0; x < animal.width; ++x)
            if (animal.at(x, y).a >= kOpaqueAlpha) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
    const double left = std::floor((w - animal.width) / 2.0);
    const double cx = hi >= lo ? left + (lo + hi) / 2.0 : w / 2.0;
    const double shieldW = std::min(2 * std::min(cx, w - cx) - 2, (hi - lo + 1) * spread + 10.0);
    const double shieldTop = margin + animal.height * 0.45;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    Shield(cr, cx, shieldTop, shieldW, h - 2 - shieldTop);
    canvas.paint(animal, left, margin);
    return canvas.image();
}
#endif

} // namespace

void AddMountSet(SpriteFileBuilder& b) {
    const QuantiseOptions sprite = SpriteColours(0);
#ifdef KVRN_HAVE_ART_ANIMALS
    // Sizes keep each mount inside the screen, off the text cards and clear
    // of the leave and clear buttons along the bottom. The moose's scale
    // sets the others': the elk, whose rack stands tall where the moose's
    // spreads wide, is drawn up to a third larger in its own place; the bear, a
    // smaller head with a big plaque to itself, is drawn a little larger
    // than life beside them, and the ram's head fills its own corner.
    // Every frame keeps a margin clear round the head and antlers; the
    // moose, in the screen's top left corner, a wider one.
    struct Place {
        art::Species species;
        int w, h;
        // Rows kept clear above the head and antlers, and as many columns
        // at the sides.
        int margin = 3;
        // The shield's breadth against the neck's: the bear's broad head
        // takes a broader shield.
        double spread = 1.4;
    };
    const Place bear{art::Species::Bear, 190, 206, 7, 1.5}, elk{art::Species::Elk, 212, 198},
        moose{art::Species::Moose, 234, 134, 8}, ram{art::Species::Ram, 180, 94};
    auto fit = [](const Place& p) {
        return art::MountFitScale(p.species, p.w - 2 * p.margin, AnimalRoom(p.h - p.margin));
    };
    double shared = std::min(fit(elk), fit(moose));
    auto add = [&](const Place& p, double scale, int index, const char* name) {
        b.add(control_set::TrophyMounts, Rendered(p.species, p.w, p.h, p.margin, p.spread, scale),
              sprite, SuggestedFrameId(control_set::TrophyMounts, index, 4), {}, name);
    };
    add(bear, std::min(shared * 2.0, fit(bear)), 0, "bear mount");
    add(elk, std::min(shared * 1.3, fit(elk)), 1, "elk mount");
    add(moose, shared, 2, "moose mount");
    add(ram, fit(ram), 3, "ram mount");
#else
    b.add(control_set::TrophyMounts, Bear(), sprite,
          SuggestedFrameId(control_set::TrophyMounts, 0, 4), {}, "bear mount");
    b.add(control_set::TrophyMounts, Elk(), sprite,
          SuggestedFrameId(control_set::TrophyMounts, 1, 4), {}, "elk mount");
    b.add(control_set::TrophyMounts, Moose(), sprite,
          SuggestedFrameId(control_set::TrophyMounts, 2, 4), {}, "moose mount");
    b.add(control_set::TrophyMounts, Ram(), sprite,
          SuggestedFrameId(control_set::TrophyMounts, 3, 4), {}, "ram mount");
#endif
}

} // namespace assetgen
