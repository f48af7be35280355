// The front end's pictures, the game's cursor and the programs' icons.
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/pictures/landscape.h"
#include "tools/assetgen/data/pictures/pictures.h"
#include "tools/assetgen/data/ui/icons.h"
#include "tools/assetgen/data/ui/style.h"

#include <stdexcept>

namespace assetgen::pictures {
namespace {

// Layers go from far to near, each hiding the foot of the one before: the sky ends at 260, behind
// the range, and the meadow runs from 296 to the bottom at 455. The result is picture 132 and also
// the backing for every button.
RgbaImage Background() {
    Canvas canvas(408, 455);
    cairo_t* cr = canvas.cr();
    paint::Sky(cr, 408, 260, {50, 90, 170}, {226, 204, 170});
    // The ridge lies between y 100 and 240, and the snow line at 150 whitens only the higher
    // peaks.
    paint::Mountains(cr, 408, 455, 240, 140, {110, 116, 144}, 150, 51);
    paint::TreeLine(cr, 408, 300, 46, {34, 64, 44}, 52, 10);
    paint::Meadow(cr, 408, 296, 159, {100, 128, 58}, {60, 88, 34}, 53);
    paint::ElkSilhouette(cr, 300, 330, 60, {40, 26, 16});
    SetFont(cr, Face::SerifBold, 58);
    DrawOutlined(cr, "Corvanna", 204, 92, Align::Centre, {250, 228, 160}, {40, 22, 10}, 4);
    SetFont(cr, Face::SerifItalic, 16);
    DrawOutlined(cr, "Big game hunting in the Colorado Rockies", 204, 120, Align::Centre,
                 {255, 244, 220}, {40, 22, 10}, 3);
    // The lower part: a wooden shelf for the buttons and the strip.
    ui::WoodPanel(cr, 0, 356, 408, 99, {100, 64, 32}, 54);
    SetColour(cr, {30, 18, 8});
    cairo_rectangle(cr, 0, 356, 408, 2);
    cairo_fill(cr);
    return canvas.image();
}

// A button over the part of the background it covers, so that its round
// corners show the shelf behind it.
RgbaImage FrontButton(int x, int y, int w, int h, const char* label, bool lit) {
    Canvas canvas(w, h);
    // The negative offset slides the background so that its pixel (x, y) lands on the button's
    // corner. For a button at (105, 370), canvas pixel (0, 0) shows background pixel (105, 370).
    canvas.paint(Background(), -x, -y);
    // The label size follows the height: the 40-pixel buttons get 17 and the 30-pixel Exit button
    // gets 14.
    ui::Button(canvas.cr(), w, h, label, lit ? ui::Look::Focused : ui::Look::Normal,
               h > 32 ? 17 : 14);
    return canvas.image();
}

RgbaImage Strip(const char* text) {
    Canvas canvas(317, 30);
    cairo_t* cr = canvas.cr();
    ui::Parchment(cr, 0, 0, 317, 30, 55);
    // The bevel follows the parchment, which fills the whole strip and would cover it.
    ui::Bevel(cr, 0, 0, 317, 30, true, 1);
    SetFont(cr, Face::SansBold, 12, true);
    SetColour(cr, {40, 24, 12});
    DrawTextInBox(cr, text, 0, 0, 317, 30);
    return canvas.image();
}

} // namespace

// Each button has two pictures, plain and lit, which must share position and size. The position is
// baked into the pixels through the background, so a button shown elsewhere would not match its
// surroundings. An unknown id throws instead of giving a blank picture.
RgbaImage FrontEndPicture(int id) {
    switch (id) {
    case 132:
        return Background();
    case 138:
        return FrontButton(105, 370, 100, 40, "Set Up", false);
    case 139:
        return FrontButton(105, 370, 100, 40, "Set Up", true);
    case 147:
        return FrontButton(105, 370, 100, 40, "Play", false);
    case 148:
        return FrontButton(105, 370, 100, 40, "Play", true);
    case 141:
        return FrontButton(205, 370, 100, 40, "Read Me", false);
    case 142:
        return FrontButton(205, 370, 100, 40, "Read Me", true);
    case 135:
        // This button fills the bottom right corner exactly: 317 + 91 is 408 and 425 + 30 is 455,
        // the size of the background.
        return FrontButton(317, 425, 91, 30, "Exit", false);
    case 136:
        return FrontButton(317, 425, 91, 30, "Exit", true);
    case 133:
        return Strip("Brindlewick presents Corvanna");
    case 137:
        return Strip("Install Corvanna on this computer");
    case 140:
        return Strip("Start the hunt");
    case 146:
        return Strip("Read the notes on this release");
    case 134:
        return Strip("Close this window");
    default:
        throw std::invalid_argument("no front-end picture " + std::to_string(id));
    }
}

RgbaImage GameCursor() {
    // A classic arrow in cream with a dark outline, tip at (1, 1).
    Canvas canvas(32, 32);
    cairo_t* cr = canvas.cr();
    cairo_move_to(cr, 1, 1);
    cairo_line_to(cr, 1, 22);
    cairo_line_to(cr, 6, 17);
    cairo_line_to(cr, 10, 26);
    cairo_line_to(cr, 14, 24);
    cairo_line_to(cr, 10, 16);
    cairo_line_to(cr, 17, 16);
    cairo_close_path(cr);
    SetColour(cr, {250, 236, 190});
    // Preserving the path lets the same arrow be outlined next; a plain fill would clear it.
    cairo_fill_preserve(cr);
    SetColour(cr, {30, 18, 8});
    cairo_set_line_width(cr, 1.5);
    // Mitred joins keep the tip pointed, where round or bevelled ones would blunt it.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
    RgbaImage img = canvas.image();
    for (auto& p : img.pixels)
        p.a = p.a >= 100 ? 255 : 0; // crisp edges
    return img;
}

namespace {
// Proportions follow the size, so at 128 the corners have a radius of about 23 and the border is
// about 2.7 wide. Below 48 pixels the border stops shrinking at 1.
RgbaImage IconBase(int size, Colour top, Colour bottom) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    double r = size * 0.18;
    RoundedRect(cr, 0.5, 0.5, size - 1, size - 1, r);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, size);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // This drops only the local reference. The context keeps its own until another source is set,
    // so destroying the pattern here is fine.
    cairo_pattern_destroy(g);
    SetColour(cr, {30, 18, 8});
    cairo_set_line_width(cr, std::max(1.0, size / 48.0));
    cairo_stroke(cr);
    return canvas.image();
}
} // namespace

RgbaImage GameIcon(int size) {
    Canvas canvas(size, size);
    canvas.paint(IconBase(size, {236, 160, 80}, {70, 40, 90}), 0, 0);
    cairo_t* cr = canvas.cr();
    // At 128 pixels the ridge lies between y 44.8 and 96, with snow above 64.
    paint::Mountains(cr, size, size, size * 0.75, size * 0.4, {70, 66, 100}, size * 0.5, 61);
    cairo_save(cr);
    RoundedRect(cr, 0.5, 0.5, size - 1, size - 1, size * 0.18);
    cairo_clip(cr);
    SetColour(cr, {30, 24, 20});
    cairo_rectangle(cr, 0, size * 0.82, size, size * 0.2);
    cairo_fill(cr);
    // The feet stand at 0.86 of the height, below the ground's top edge at 0.82. Elk and ground
    // share one colour, so the legs merge into the ground without a seam.
    paint::ElkSilhouette(cr, size * 0.52, size * 0.86, size * 0.52, {30, 24, 20});
    cairo_restore(cr);
    return canvas.image();
}

RgbaImage UtilityIcon(int size) {
    Canvas canvas(size, size);
    canvas.paint(IconBase(size, {150, 100, 54}, {80, 50, 24}), 0, 0);
    cairo_t* cr = canvas.cr();
    // A trophy shield with a moose head, and a green save arrow.
    ui::IconMoose(cr, size * 0.1, size * 0.12, size * 0.8, size * 0.6);
    // The arrow points down, its shaft from 0.42 to 0.58 of the width. Its top at 0.6 overlaps the
    // box of the moose head, which reaches 0.72, so it is painted afterwards.
    SetColour(cr, {60, 170, 70});
    cairo_move_to(cr, size * 0.5, size * 0.96);
    cairo_line_to(cr, size * 0.28, size * 0.72);
    cairo_line_to(cr, size * 0.42, size * 0.72);
    cairo_line_to(cr, size * 0.42, size * 0.6);
    cairo_line_to(cr, size * 0.58, size * 0.6);
    cairo_line_to(cr, size * 0.58, size * 0.72);
    cairo_line_to(cr, size * 0.72, size * 0.72);
    cairo_close_path(cr);
    cairo_fill(cr);
    return canvas.image();
}

RgbaImage FrontEndIcon(int size) {
    Canvas canvas(size, size);
    canvas.paint(IconBase(size, {90, 140, 200}, {40, 70, 40}), 0, 0);
    cairo_t* cr = canvas.cr();
    // The margins are equal on opposite sides, 0.12 left and right and 0.18 above and below, which
    // centres the map.
    ui::IconMap(cr, size * 0.12, size * 0.18, size * 0.76, size * 0.64);
    return canvas.image();
}

} // namespace assetgen::pictures
