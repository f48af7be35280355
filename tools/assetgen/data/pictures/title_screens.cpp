// The two credits pictures.
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/pictures/landscape.h"
#include "tools/assetgen/data/pictures/pictures.h"
#include "tools/assetgen/data/ui/style.h"
#include "tools/assetgen/map/random.h"

#include <cmath>

namespace assetgen::pictures {
namespace {

void Title(cairo_t* cr, double y, double size) {
    SetFont(cr, Face::SerifBold, size);
    DrawOutlined(cr, "Corvanna", 320, y, Align::Centre, {250, 228, 160}, {40, 22, 10}, 5);
}

// Each star takes four numbers from the seeded generator in a fixed order: x, y, opacity, width.
// Adding or moving a draw changes the stars that follow. Flooring the position puts each star on
// whole pixels, so it stays a crisp dot.
void Stars(cairo_t* cr, double w, double h, std::uint64_t seed) {
    Random rng(seed);
    for (int i = 0; i < 160; ++i) {
        double x = rng.uniform(0, w), y = rng.uniform(0, h);
        SetColour(cr, {255, 255, 240}, rng.uniform(0.55, 1.0));
        cairo_rectangle(cr, std::floor(x), std::floor(y), rng.uniform() < 0.15 ? 2 : 1, 1);
        cairo_fill(cr);
    }
}

} // namespace

// Both versions share the scroll, the title and the layout of the lines; alt picks the backdrop,
// the parchment's last argument and the table of names.
RgbaImage Credits(bool alt) {
    Canvas canvas(640, 480);
    cairo_t* cr = canvas.cr();
    if (!alt) {
        paint::Sky(cr, 640, 360, {60, 98, 170}, {200, 214, 226});
        paint::Mountains(cr, 640, 480, 330, 160, {110, 118, 144}, 220, 31);
        paint::TreeLine(cr, 640, 400, 50, {34, 64, 44}, 32, 11);
        paint::Meadow(cr, 640, 396, 84, {96, 124, 56}, {60, 88, 34}, 33);
    } else {
        // Night at the lodge's camp fire: the regulars' version.
        paint::Sky(cr, 640, 360, {8, 10, 30}, {40, 46, 80});
        // The stars come after the sky, which would cover them, and before the mountains, which
        // hide those behind a ridge.
        Stars(cr, 640, 260, 34);
        paint::Mountains(cr, 640, 480, 330, 150, {36, 40, 60}, 230, 35);
        paint::TreeLine(cr, 640, 400, 50, {12, 22, 18}, 36, 11);
        FillVertical(cr, 0, 396, 640, 84, {30, 36, 24}, {16, 18, 12});
        // The glow fades to zero alpha at radius 140, and a cairo gradient keeps its last stop
        // beyond that, so painting the whole canvas changes nothing outside the circle.
        cairo_pattern_t* glow = cairo_pattern_create_radial(320, 440, 4, 320, 440, 140);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.7, 0.3, 0.7);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.5, 0.1, 0.0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
    }
    // A parchment scroll in the middle holds the credits.
    const double x = 120, y = 96, w = 400, h = 300;
    SetColour(cr, {30, 18, 8}, 0.5);
    RoundedRect(cr, x + 6, y + 6, w, h, 10);
    cairo_fill(cr);
    // The clip keeps the parchment inside the rounded corners. It must be dropped again before the
    // border and the title, which lies partly or wholly outside the scroll.
    cairo_save(cr);
    RoundedRect(cr, x, y, w, h, 10);
    cairo_clip(cr);
    ui::Parchment(cr, x, y, w, h, alt ? 91 : 90);
    cairo_restore(cr);
    SetColour(cr, {110, 70, 34});
    cairo_set_line_width(cr, 3);
    // Half of the 3-wide stroke falls on each side of its path, so the 1.5 inset puts the border's
    // outer edge on the scroll's edge.
    RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 10);
    cairo_stroke(cr);
    Title(cr, 76, 60);
    struct Line {
        const char* role;
        const char* who;
    };
    const Line normal[] = {
        {"A game by", "Brindlewick"},
        {"Design and programming", "The Brindlewick team"},
        {"Pictures, animals and maps", "Drawn by our own generator"},
        {"Sound and voices", "Synthesised and spoken in the workshop"},
        {"Tested by", "Everyone who ever missed an elk"},
    };
    const Line regulars[] = {
        {"Brindlewick presents", "The Lodge Regulars"},
        {"Head guide", "The one who says \"it was THIS big\""},
        {"Chief cook", "Whoever missed the last shot"},
        {"Bear bait tasting", "Nobody, ever again"},
        {"Special thanks", "The elk, for their patience"},
    };
    const Line* lines = alt ? regulars : normal;
    // Rows start at 96 + 42 = 138 and step by 53, so the fifth name is drawn at 350 + 22 = 372,
    // above the scroll's bottom at 396.
    double ly = y + 42;
    // The count is fixed, so both tables must keep five entries.
    for (int i = 0; i < 5; ++i) {
        SetFont(cr, Face::SerifItalic, 15);
        SetColour(cr, {110, 40, 20});
        DrawText(cr, lines[i].role, 320, ly, Align::Centre);
        SetFont(cr, Face::SerifBold, 19);
        SetColour(cr, {40, 24, 12});
        DrawText(cr, lines[i].who, 320, ly + 22, Align::Centre);
        ly += 53;
    }
    SetFont(cr, Face::SansRegular, 11);
    DrawOutlined(cr, "Corvanna 1.0  -  Brindlewick", 320, 420, Align::Centre, {250, 240, 220},
                 {20, 12, 6}, 2);
    return canvas.image();
}

} // namespace assetgen::pictures
