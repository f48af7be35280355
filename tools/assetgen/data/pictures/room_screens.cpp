// The trophy room's wall, the kill-report plaque and the hunt set-up screen.
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/pictures/pictures.h"
#include "tools/assetgen/data/ui/icons.h"
#include "tools/assetgen/data/ui/layout.h"
#include "tools/assetgen/data/ui/style.h"
#include "tools/assetgen/map/random.h"

#include <cmath>

namespace assetgen::pictures {
namespace {

// Round logs laid up the wall, 24 pixels a course: each lit along its upper
// curve and shaded underneath, with grain, knots and drying checks, and a
// band of pale chinking in the joint below it.
void LogWall(Canvas& canvas, double h) {
    cairo_surface_t* surface = canvas.surface();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface), w = canvas.width();
    const Colour light{176, 118, 64}, mid{126, 80, 40}, dark{50, 28, 12}, chink{172, 156, 126};
    Random rng(146);
    for (int y = 0; y < int(h); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        const int course = y / 24;
        const double v = (y % 24 + 0.5) / 24.0; // 0 at the top of the log
        for (int x = 0; x < w; ++x) {
            // The joint's width wanders a little along the wall.
            double joint = 0.16 + 0.06 * ValueNoise(x / 37.0, course * 3.1, 17);
            Colour c;
            if (v > 1 - joint) {
                // Chinking: in the shadow of the log above at its top.
                double in = (v - (1 - joint)) / joint;
                double shade = 0.8 + 0.2 * ValueNoise(x / 2.0, y / 2.0, 23);
                c = Shade(chink, shade * (in < 0.3 ? 0.62 : 1.0));
            } else {
                double u = v / (1 - joint); // across the log, 0 top to 1 bottom
                Colour base = u < 0.28 ? Mix(mid, light, u / 0.28)
                                       : Mix(light, dark, std::pow((u - 0.28) / 0.72, 1.6));
                double grain = FractalNoise(x / 80.0, y / 1.4 + course * 7, 31 + course, 3);
                double streak = ValueNoise(x / 14.0, y / 0.8, 41 + course);
                c = Shade(base, 0.9 + 0.16 * grain + 0.08 * (streak - 0.5));
            }
            row[x] = 0xff000000u | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
        }
    }
    cairo_surface_mark_dirty(surface);
    cairo_t* cr = canvas.cr();
    // Knots and checks, and the log ends where two logs butt in a course.
    for (int course = 0; course * 24 < h; ++course) {
        double y = course * 24;
        for (int k = 0; k < 3; ++k) {
            double kx = rng.uniform(0, 640), ky = y + rng.uniform(6, 15);
            SetColour(cr, {40, 24, 12}, 0.7);
            cairo_save(cr);
            cairo_translate(cr, kx, ky);
            cairo_scale(cr, 4.5, 2.2);
            cairo_arc(cr, 0, 0, 1, 0, 6.2832);
            cairo_restore(cr);
            cairo_fill(cr);
            SetColour(cr, {170, 120, 70}, 0.6);
            cairo_set_line_width(cr, 0.8);
            cairo_save(cr);
            cairo_translate(cr, kx, ky);
            cairo_scale(cr, 6.5, 3.2);
            cairo_arc(cr, 0, 0, 1, 3.4, 6.0);
            cairo_restore(cr);
            cairo_stroke(cr);
        }
        for (int k = 0; k < 2; ++k) {
            double cx = rng.uniform(0, 600), cy = y + rng.uniform(5, 12), len = rng.uniform(20, 60);
            SetColour(cr, {30, 16, 8}, 0.65);
            cairo_set_line_width(cr, 1);
            cairo_move_to(cr, cx, cy);
            cairo_curve_to(cr, cx + len * 0.3, cy + 0.8, cx + len * 0.6, cy - 0.6, cx + len,
                           cy + 0.4);
            cairo_stroke(cr);
        }
    }
}

// Upright corner logs at both ends of the wall, the courses butting into them.
void CornerPosts(cairo_t* cr, double h) {
    for (double x : {0.0, 626.0}) {
        SetColour(cr, {20, 10, 4}, 0.45);
        cairo_rectangle(cr, x == 0 ? 14 : x - 4, 0, 4, h);
        cairo_fill(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + 14, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.18, 0.08);
        cairo_pattern_add_color_stop_rgb(g, 0.35, 0.66, 0.45, 0.25);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.22, 0.12, 0.05);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, x, 0, 14, h);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        Random rng(std::uint64_t(x) + 3);
        SetColour(cr, {40, 22, 10}, 0.5);
        cairo_set_line_width(cr, 0.8);
        for (int i = 0; i < 14; ++i) {
            double gx = x + rng.uniform(2, 12), gy = rng.uniform(0, h - 40);
            cairo_move_to(cr, gx, gy);
            cairo_line_to(cr, gx + rng.uniform(-1, 1), gy + rng.uniform(20, 50));
        }
        cairo_stroke(cr);
    }
}

// A shelf along the foot of the wall, and in it two recesses for the room's
// buttons. Each recess holds the button drawn dimmed, so that where the game
// hides a button (while a report is open) the wall still shows it, disabled.
void Wainscot(cairo_t* cr) {
    const double top = 428;
    ui::WoodPanel(cr, 0, top, 640, 480 - top, {96, 60, 30}, 428);
    FillVertical(cr, 0, top - 6, 640, 8, {168, 116, 64}, {70, 42, 20});
    SetColour(cr, {20, 10, 4}, 0.5);
    cairo_rectangle(cr, 0, top + 2, 640, 3);
    cairo_fill(cr);
    SetColour(cr, {30, 16, 6}, 0.35);
    cairo_rectangle(cr, 0, top - 12, 640, 6);
    cairo_fill(cr);
}

void Recess(cairo_t* cr, double x, double y, int w, int h, const char* label, double textSize) {
    SetColour(cr, {20, 12, 6});
    RoundedRect(cr, x - 3, y - 3, w + 6, h + 6, 6);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    ui::Button(cr, w, h, label, ui::Look::Disabled, textSize);
    cairo_restore(cr);
}

// A light card in a thin brass frame for the trophy text (170 x 100 inside).
// The species' outline printed faintly in the card's lower left, below the
// lines the game writes, so that an empty card still says what it is for.
void Watermark(cairo_t* cr, ui::IconFn icon, double x, double y, double w, double h) {
    cairo_push_group(cr);
    icon(cr, x, y, w, h);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    SetColour(cr, {214, 198, 164});
    cairo_mask(cr, shape);
    cairo_pattern_destroy(shape);
}

void Card(cairo_t* cr, double x, double y, const char* species, ui::IconFn icon) {
    SetColour(cr, {20, 12, 6}, 0.45);
    cairo_rectangle(cr, x - 2, y - 2, 178, 108);
    cairo_fill(cr);
    FillVertical(cr, x - 5, y - 5, 180, 110, {238, 212, 122}, {118, 86, 28});
    // An aged record card rather than bright white: warm, a shade darker
    // towards its foot, a ruled border.
    FillVertical(cr, x, y, 170, 100, {244, 234, 208}, {230, 216, 184});
    SetColour(cr, {200, 180, 140});
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x + 2.5, y + 2.5, 165, 95);
    cairo_stroke(cr);
    Watermark(cr, icon, x + 6, y + 64, 56, 32);
    SetFont(cr, Face::SerifItalic, 11);
    SetColour(cr, {180, 160, 120});
    DrawText(cr, species, x + 165, y + 96, Align::Right);
}

} // namespace

RgbaImage TrophyWall() {
    Canvas canvas(640, 480);
    cairo_t* cr = canvas.cr();
    LogWall(canvas, 428);
    CornerPosts(cr, 428);
    Wainscot(cr);
    // Lamp light from above the middle of the wall, dimmer towards the corners.
    cairo_pattern_t* glow = cairo_pattern_create_radial(330, 30, 10, 330, 200, 420);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.85, 0.55, 0.25);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // Cards at their places (text goes at card + (5, 7)).
    Card(cr, 448, 42, "Black Bear", ui::IconBear);
    Card(cr, 241, 189, "Elk", ui::IconElk);
    Card(cr, 241, 42, "Moose", ui::IconMoose);
    Card(cr, 241, 339, "Bighorn Ram", ui::IconRam);
    SetFont(cr, Face::SerifBold, 22);
    DrawOutlined(cr, "Trophy Room", 326, 27, Align::Centre, {250, 228, 160}, {30, 16, 6}, 3);
    Recess(cr, 5, 475 - ui::kClearRoom.h, ui::kClearRoom.w, ui::kClearRoom.h, "Clear Room", 16);
    Recess(cr, 635 - ui::kBack.w, 475 - ui::kBack.h, ui::kBack.w, ui::kBack.h, "Back", 0);
    return canvas.image();
}

RgbaImage Plaque() {
    Canvas canvas(311, 239);
    cairo_t* cr = canvas.cr();
    ui::WoodPanel(cr, 0, 0, 311, 239, {120, 76, 38}, 267);
    ui::Bevel(cr, 0, 0, 311, 239, false, 3);
    // The brass plate reaches 6 pixels beyond the light area on every side: 12 against 18 at the
    // left, 299 against 294 less its bevel at the right, 30 against 36 at the top.
    FillVertical(cr, 12, 30, 287, 152, {238, 212, 122}, {118, 86, 28});
    // The text area (22, 40)-(290, 172), light for red writing.
    SetColour(cr, {250, 246, 234});
    // The light area is 4 pixels larger than the text area on each side: 18 + 4 = 22 at the left
    // and 36 + 140 - 4 = 172 at the bottom.
    cairo_rectangle(cr, 18, 36, 276, 140);
    cairo_fill(cr);
    ui::Bevel(cr, 18, 36, 276, 140, true, 1);
    SetFont(cr, Face::SerifBold, 15);
    DrawOutlined(cr, "Corvanna Hunting Lodge", 155, 22, Align::Centre, ui::C(27), ui::C(31), 2.5);
    ui::Screws(cr, 0, 0, 311, 239);
    return canvas.image();
}

// A hunting licence pinned to the wall: parchment with a red heading, the
// game it allows and two brass tacks.
void License(cairo_t* cr, double x, double y, double w, double h) {
    SetColour(cr, {20, 12, 6}, 0.45);
    cairo_rectangle(cr, x + 3, y + 3, w, h);
    cairo_fill(cr);
    ui::Parchment(cr, x, y, w, h, 268);
    SetColour(cr, {120, 90, 50});
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x + 2.5, y + 2.5, w - 5, h - 5);
    cairo_stroke(cr);
    SetFont(cr, Face::SerifBold, 12);
    SetColour(cr, {150, 30, 16});
    DrawText(cr, "COLORADO BIG GAME LICENSE", x + w / 2, y + 16, Align::Centre);
    SetFont(cr, Face::SansBold, 9, true);
    SetColour(cr, {50, 32, 16});
    DrawText(cr, "Elk  -  Moose  -  Black Bear  -  Bighorn Ram", x + w / 2, y + 30, Align::Centre);
    for (double tx : {x + 8, x + w - 8}) {
        cairo_pattern_t* g = cairo_pattern_create_radial(tx - 1, y + 6, 0.5, tx, y + 7, 3);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.88, 0.5);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.5, 0.36, 0.1);
        cairo_set_source(cr, g);
        cairo_arc(cr, tx, y + 7, 2.6, 0, 6.2832);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

RgbaImage SetupScreen() {
    Canvas canvas(640, 480);
    cairo_t* cr = canvas.cr();
    using namespace ui;
    WoodPanel(cr, 0, 0, 640, 480, {100, 64, 32}, 159);
    SetEntry(cr, 26);
    cairo_rectangle(cr, 0, 0, 640, 1);
    cairo_rectangle(cr, 0, 479, 640, 1); // the last row repeats the first
    cairo_fill(cr);
    auto heading = [&](const char* text, double x, double y) {
        SetFont(cr, Face::SerifBold, 17);
        DrawOutlined(cr, text, x, y, Align::Left, C(27), C(31), 3);
    };
    auto note = [&](const char* text, double x, double y) {
        SetFont(cr, Face::SansBold, 10, true);
        SetColour(cr, C(22));
        DrawText(cr, text, x, y);
    };
    auto group = [&](double x, double y, double w, double h) {
        SetColour(cr, {30, 18, 8}, 0.45);
        RoundedRect(cr, x, y, w, h, 6);
        cairo_fill(cr);
        SetColour(cr, C(19), 0.6);
        cairo_set_line_width(cr, 1);
        RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 6);
        cairo_stroke(cr);
    };
    SetFont(cr, Face::SerifBold, 22);
    DrawOutlined(cr, "Plan Your Hunt", 320, 26, Align::Centre, {250, 228, 160}, C(31), 3);
    // Name field (210, 38)-(601, 57): a black field with a label before it.
    heading("Hunter:", 120, 54);
    SetColour(cr, C(26));
    cairo_rectangle(cr, 207, 35, 397, 25);
    cairo_fill(cr);
    SetColour(cr, {0, 0, 0});
    cairo_rectangle(cr, 210, 38, 391, 19);
    cairo_fill(cr);
    // Items: three columns from x 22, rows from y 154, plus item 8 at (81, 331).
    group(12, 112, 192, 280);
    heading("Items", 22, 134);
    note("Take up to four", 22, 148);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) {
            SetColour(cr, {20, 12, 6}, 0.6);
            cairo_rectangle(cr, 22 + 59 * col - 2, 154 + 59 * row - 2, kItem.w + 4, kItem.h + 4);
            cairo_fill(cr);
        }
    SetColour(cr, {20, 12, 6}, 0.6);
    cairo_rectangle(cr, 79, 329, kItem.w + 4, kItem.h + 4);
    cairo_fill(cr);
    // Weapons: a column at x 209, rows from 95.
    group(204, 68, 160, 324);
    heading("Weapon", 214, 88);
    for (int y : {95, 154, 213, 273, 332}) {
        SetColour(cr, {20, 12, 6}, 0.6);
        cairo_rectangle(cr, 207, y - 2, kWeapon.w + 4, kWeapon.h + 4);
        cairo_fill(cr);
    }
    // Options at (392, 173) and (392, 265), their group's top in line with
    // the items'.
    group(382, 112, 220, 222);
    heading("Options", 392, 134);
    note("Set them up from the map", 392, 148);
    for (int y : {173, 265}) {
        SetColour(cr, {20, 12, 6}, 0.6);
        cairo_rectangle(cr, 390, y - 2, kToggle.w + 4, kToggle.h + 4);
        cairo_fill(cr);
    }
    // The licence tacked up beside the weapons, over the options.
    License(cr, 386, 68, 212, 38);
    // What the hunter takes: the chosen weapon's picture at (430, 354) and
    // the carried items below it, in a group of their own.
    group(380, 338, 250, 138);
    heading("Your weapon", 430, 349);
    SetColour(cr, {20, 12, 6}, 0.6);
    cairo_rectangle(cr, 428, 352, kWeapon.w + 4, kWeapon.h + 4);
    cairo_fill(cr);
    // The four carried items at (389 + 59k, 413).
    SetFont(cr, Face::SansBold, 10, true);
    SetColour(cr, C(27));
    DrawText(cr, "Carry:", 386, 396);
    for (int k = 0; k < 4; ++k) {
        SetColour(cr, {20, 12, 6}, 0.6);
        cairo_rectangle(cr, 389 + 59 * k - 2, 411, kItem.w + 4, kItem.h + 4);
        cairo_fill(cr);
    }
    // The description panel at (26, 396) and the buttons at y 435.
    SetColour(cr, {20, 12, 6}, 0.6);
    cairo_rectangle(cr, 24, 394, kPanel.w + 4, kPanel.h + 4);
    cairo_fill(cr);
    SetColour(cr, {20, 12, 6}, 0.6);
    RoundedRect(cr, 66, 433, kBack.w + 4, kBack.h + 4, 6);
    RoundedRect(cr, 196, 433, kSetupOk.w + 4, kSetupOk.h + 4, 6);
    cairo_fill(cr);
    Screws(cr, 0, 0, 640, 480);
    return canvas.image();
}

} // namespace assetgen::pictures
