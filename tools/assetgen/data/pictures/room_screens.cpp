// The trophy room's wall, the kill-report plaque and the hunt set-up screen.
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/pictures/pictures.h"
#include "tools/assetgen/data/ui/layout.h"
#include "tools/assetgen/data/ui/style.h"

namespace assetgen::pictures {
namespace {

// Lays bands 24 pixels high from the top down, one per log, each shaded from light to dark to look
// round; a height of 480 gives 20 logs.
void LogWall(cairo_t* cr, double w, double h) {
    for (double y = 0; y < h; y += 24) {
        // Gradient coordinates are canvas coordinates, not relative to the rectangle, so every log
        // needs its own pattern running from y to y + 24.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 24);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.52, 0.34, 0.18);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 0.40, 0.25, 0.12);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.18, 0.10, 0.05);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, 0, y, w, 24);
        cairo_fill(cr);
        // The context holds its own reference to the source, so this only gives up ours; without
        // it each log would leak a pattern.
        cairo_pattern_destroy(g);
    }
}

// A light card in a thin brass frame for the trophy text (170 x 100 inside).
void Card(cairo_t* cr, double x, double y, const char* species) {
    // The shadow goes down first and ends at x + 176, y + 106, one pixel beyond the frame drawn
    // over it, so just a thin dark edge shows at the right and bottom.
    SetColour(cr, {20, 12, 6}, 0.45);
    cairo_rectangle(cr, x - 2, y - 2, 178, 108);
    cairo_fill(cr);
    FillVertical(cr, x - 5, y - 5, 180, 110, {238, 212, 122}, {118, 86, 28});
    SetColour(cr, {250, 246, 234});
    cairo_rectangle(cr, x, y, 170, 100);
    cairo_fill(cr);
    SetFont(cr, Face::SerifItalic, 11);
    SetColour(cr, {180, 160, 120});
    DrawText(cr, species, x + 165, y + 96, Align::Right);
}

// Takes the button's own rectangle and darkens 3 pixels more on each side, so callers pass the
// button's place unchanged.
void DrawButtonWell(cairo_t* cr, double x, double y, double w, double h) {
    SetColour(cr, {20, 12, 6}, 0.6);
    RoundedRect(cr, x - 3, y - 3, w + 6, h + 6, 6);
    cairo_fill(cr);
}

} // namespace

RgbaImage TrophyWall() {
    Canvas canvas(640, 480);
    cairo_t* cr = canvas.cr();
    LogWall(cr, 640, 480);
    // Floor boards at the bottom, a lamp glow from above.
    FillVertical(cr, 0, 440, 640, 40, {80, 50, 24}, {40, 24, 10});
    // Painted over the whole canvas after the wall and floor, so it tints both, and before the
    // cards, so their light text areas keep their colour. A gradient keeps its last stop beyond
    // the outer circle, which leaves the far bottom corners at the full darkening.
    cairo_pattern_t* glow = cairo_pattern_create_radial(330, 30, 10, 330, 200, 420);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.85, 0.55, 0.25);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // Cards at their places (text goes at card + (5, 7)).
    Card(cr, 448, 42, "Black Bear");
    Card(cr, 241, 189, "Elk");
    Card(cr, 241, 42, "Moose");
    Card(cr, 241, 339, "Bighorn Ram");
    SetFont(cr, Face::SerifBold, 22);
    DrawOutlined(cr, "Trophy Room", 326, 27, Align::Centre, {250, 228, 160}, {30, 16, 6}, 3);
    // Both wells are worked out from the button sizes, so the buttons end at y 475 whatever their
    // height, and the right one ends at x 635.
    DrawButtonWell(cr, 5, 475 - ui::kClearRoom.h, ui::kClearRoom.w, ui::kClearRoom.h);
    DrawButtonWell(cr, 635 - ui::kBack.w, 475 - ui::kBack.h, ui::kBack.w, ui::kBack.h);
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

RgbaImage SetupScreen() {
    Canvas canvas(640, 480);
    cairo_t* cr = canvas.cr();
    using namespace ui;
    WoodPanel(cr, 0, 0, 640, 480, {100, 64, 32}, 159);
    // One flat colour for the first and last rows makes them match before quantising; TiledBitmap
    // later copies the first row over the last to make them match exactly. Both rectangles join
    // one path and are filled together.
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
        // The half-pixel inset centres the 1 pixel line on whole pixels; on whole coordinates it
        // would blur over two.
        RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 6);
        cairo_stroke(cr);
    };
    SetFont(cr, Face::SerifBold, 22);
    DrawOutlined(cr, "Plan Your Hunt", 320, 26, Align::Centre, {250, 228, 160}, C(31), 3);
    // Name field (210, 38)-(601, 57): a black field with a label before it.
    heading("Hunter:", 120, 54);
    // A 3 pixel border: the frame starts at (207, 35) and the black field covers all but its rim.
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
    // Cells are 59 pixels apart and each well starts 2 pixels before its item. Column 2, row 2
    // holds an item at (140, 272), so its well starts at (138, 270). The extra item below
    // continues the middle column: 154 + 3 * 59 = 331.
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
    // Listed rather than computed because the steps are uneven: 59, 59, 60 and 59 pixels.
    for (int y : {95, 154, 213, 273, 332}) {
        SetColour(cr, {20, 12, 6}, 0.6);
        cairo_rectangle(cr, 207, y - 2, kWeapon.w + 4, kWeapon.h + 4);
        cairo_fill(cr);
    }
    // Options at (392, 173) and (392, 265).
    group(382, 128, 220, 210);
    heading("Options", 392, 150);
    note("Set them up from the map", 392, 164);
    for (int y : {173, 265}) {
        SetColour(cr, {20, 12, 6}, 0.6);
        cairo_rectangle(cr, 390, y - 2, kToggle.w + 4, kToggle.h + 4);
        cairo_fill(cr);
    }
    // The chosen weapon's picture at (430, 354).
    heading("Your weapon", 430, 349);
    SetColour(cr, {20, 12, 6}, 0.6);
    cairo_rectangle(cr, 428, 352, kWeapon.w + 4, kWeapon.h + 4);
    cairo_fill(cr);
    // The four carried items at (389 + 59k, 413).
    SetFont(cr, Face::SansBold, 10, true);
    SetColour(cr, C(27));
    DrawText(cr, "You", 386, 388);
    DrawText(cr, "carry:", 386, 400);
    // The last well, k = 3, belongs to the item at x 389 + 177 = 566, where the set-up mock-up in
    // preview.cpp puts its fourth carried item.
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
    // Both outlines are collected before a single fill, which relies on RoundedRect adding to the
    // current path. The wells start 2 pixels before the buttons, which stand at (68, 435) and
    // (198, 435).
    RoundedRect(cr, 66, 433, kBack.w + 4, kBack.h + 4, 6);
    RoundedRect(cr, 196, 433, kSetupOk.w + 4, kSetupOk.h + 4, 6);
    cairo_fill(cr);
    Screws(cr, 0, 0, 640, 480);
    return canvas.image();
}

} // namespace assetgen::pictures
