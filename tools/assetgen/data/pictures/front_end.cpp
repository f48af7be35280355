// The front end's pictures, the game's cursor and the programs' icons.
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/pictures/landscape.h"
#include "tools/assetgen/data/pictures/pictures.h"
#include "tools/assetgen/data/ui/icons.h"
#include "tools/assetgen/data/ui/style.h"
#include "tools/assetgen/map/random.h"

#include <stdexcept>

namespace assetgen::pictures {
namespace {

// A bull elk bugling on a rise, head raised, in silhouette facing right,
// hooves at (x, baseY), `size` tall to the withers' top; a warm rim of
// the low sun along his back.
void BuglingElk(cairo_t* cr, double x, double baseY, double size, Colour body, Colour rim) {
    cairo_save(cr);
    cairo_translate(cr, x, baseY - size);
    // The figure has its own units: y 100 is the hooves, y 0 is near the top of the raised head,
    // and the rack runs into negative y. A size of 76 gives a scale of 0.76, so the highest tine,
    // at -37, ends about 28 pixels above baseY - size. Line widths scale too: 2.8 becomes about
    // 2.1.
    const double s = size / 100;
    cairo_scale(cr, s, s);
    auto far = [&](double dx, double dy) {
        // The far legs, a step behind and a shade lighter.
        cairo_move_to(cr, 65 + dx, 58 + dy);
        cairo_line_to(cr, 67 + dx, 74); // the knee
        cairo_line_to(cr, 65.5 + dx, 96);
        cairo_line_to(cr, 67 + dx, 100); // the hoof
        cairo_line_to(cr, 61 + dx, 100);
        cairo_line_to(cr, 61.5 + dx, 76);
        cairo_line_to(cr, 57 + dx, 60 + dy);
        cairo_close_path(cr);
    };
    // Both calls only add to the current path, so the single fill below paints the two legs
    // together. They come before the body, which then covers their upper ends.
    far(0, 0);
    far(-30, 0);
    SetColour(cr, Shade(body, 1.15));
    cairo_fill(cr);
    cairo_move_to(cr, 20, 44);
    cairo_curve_to(cr, 30, 36, 50, 37, 62, 33);
    cairo_curve_to(cr, 66, 28, 74, 16, 80, 8);
    cairo_curve_to(cr, 84, 3, 90, 1, 98, 6);
    cairo_line_to(cr, 96, 10);
    cairo_curve_to(cr, 92, 12, 88, 12, 86, 17);
    cairo_curve_to(cr, 82, 26, 82, 38, 80, 44); // the shaggy throat
    cairo_line_to(cr, 77, 50);
    cairo_curve_to(cr, 75, 54, 73, 56, 73, 60);
    cairo_line_to(cr, 74, 72);
    cairo_line_to(cr, 73, 98);
    cairo_line_to(cr, 76, 100);
    cairo_line_to(cr, 70, 100);
    cairo_line_to(cr, 69, 74);
    cairo_line_to(cr, 66, 62);
    cairo_curve_to(cr, 56, 64, 40, 64, 32, 62);
    cairo_line_to(cr, 31, 70);
    cairo_line_to(cr, 26, 78); // the hock, bent back
    cairo_line_to(cr, 29, 97);
    cairo_line_to(cr, 31, 100);
    cairo_line_to(cr, 25, 100);
    cairo_line_to(cr, 24.5, 84);
    cairo_line_to(cr, 20, 77);
    cairo_curve_to(cr, 17, 70, 16, 64, 18, 56);
    cairo_curve_to(cr, 17, 50, 18, 46, 20, 44);
    cairo_close_path(cr);
    SetColour(cr, body);
    cairo_fill(cr);
    // The rack: both beams sweeping back over the shoulders, tines forward.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The first pass draws the far antler, shifted by (-5, -3), thinner and lighter; the second
    // draws the near one over it. Both beams start at the unshifted (82, 6), so they grow from the
    // same spot on the head.
    for (double side : {1.0, 0.0}) {
        double dx = side * -5, dy = side * -3;
        cairo_set_line_width(cr, side > 0 ? 2.2 : 2.8);
        cairo_move_to(cr, 82, 6);
        cairo_curve_to(cr, 76 + dx, -8 + dy, 64 + dx, -20 + dy, 44 + dx, -26 + dy);
        const double tines[5][4] = {{80, 1, 92, -6},
                                    {76, -6, 86, -18},
                                    {70, -12, 76, -28},
                                    {62, -17, 64, -34},
                                    {54, -21, 52, -34}};
        for (auto& t : tines) {
            cairo_move_to(cr, t[0] + dx * 0.8, t[1] + dy);
            cairo_line_to(cr, t[2] + dx * 0.8, t[3] + dy);
        }
        SetColour(cr, side > 0 ? Shade(body, 1.15) : body);
        cairo_stroke(cr);
    }
    // Rim light along the back and the rack's top.
    SetColour(cr, rim, 0.85);
    cairo_set_line_width(cr, 1.6);
    // This repeats the body's back contour up to about half a unit higher, so a change to the
    // back's points above has to be made here as well.
    cairo_move_to(cr, 22, 43);
    cairo_curve_to(cr, 30, 36, 50, 36.5, 62, 32.5);
    cairo_curve_to(cr, 66, 27.5, 74, 15.5, 80, 7.5);
    cairo_stroke(cr);
    // Besides the transform, this puts back the line width and the round caps and joins, so the
    // caller's later strokes don't inherit them.
    cairo_restore(cr);
}

// Paints from back to front: sky, two ranges, trees, meadow, elk, lettering, shelf. FrontButton
// renders this picture again for the part behind a button, so the seeds must stay fixed or the
// buttons would not match the background they sit on.
RgbaImage Background() {
    Canvas canvas(408, 455);
    cairo_t* cr = canvas.cr();
    // Late afternoon: a deep blue sky going warm over the peaks.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 300);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.20, 0.34, 0.66);
    cairo_pattern_add_color_stop_rgb(sky, 0.6, 0.50, 0.62, 0.80);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.94, 0.78, 0.56);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // The far range wanders around y 120 (250 - 130) with snow above y 160; the nearer one sits
    // around y 212, and its -1 means no snow.
    paint::Mountains(cr, 408, 455, 250, 130, {118, 124, 150}, 160, 51);
    paint::Mountains(cr, 408, 455, 282, 70, {80, 92, 106}, -1, 56);
    paint::TreeLine(cr, 408, 306, 40, {34, 62, 44}, 52, 8);
    // The meadow rising to a knoll on the right, lit gold along its crest.
    cairo_move_to(cr, 0, 304);
    cairo_curve_to(cr, 120, 300, 220, 306, 260, 298);
    cairo_curve_to(cr, 300, 288, 350, 286, 408, 292);
    cairo_line_to(cr, 408, 356);
    cairo_line_to(cr, 0, 356);
    cairo_close_path(cr);
    cairo_pattern_t* grass = cairo_pattern_create_linear(0, 286, 0, 356);
    cairo_pattern_add_color_stop_rgb(grass, 0, 0.52, 0.56, 0.26);
    cairo_pattern_add_color_stop_rgb(grass, 1, 0.26, 0.38, 0.16);
    cairo_set_source(cr, grass);
    cairo_fill(cr);
    cairo_pattern_destroy(grass);
    // The blades share one sequence of random numbers, so adding or reordering a draw in the loop
    // changes all the blades after it.
    Random rng(53);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 700; ++i) {
        // Blades lower in the picture are nearer, so they are longer: 2 pixels at y 298 and 9.25
        // at y 356.
        double gx = rng.uniform(0, 408), gy = rng.uniform(298, 356), len = 2 + (gy - 298) / 8;
        SetColour(cr, rng.uniform() < 0.3 ? Colour{196, 170, 96} : Colour{54, 80, 34}, 0.7);
        cairo_move_to(cr, gx, gy);
        cairo_line_to(cr, gx + rng.uniform(-2, 2), gy - len);
        cairo_stroke(cr);
    }
    // Drawn after the grass so that no blade crosses his legs.
    BuglingElk(cr, 300, 300, 76, {44, 30, 22}, {236, 180, 110});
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
    // The lit lip under the dark edge fades into the panel's own base colour, so it ends without a
    // seam.
    FillVertical(cr, 0, 358, 408, 4, {150, 104, 58}, {100, 64, 32});
    return canvas.image();
}

// A button over the part of the background it covers, so that its round
// corners show the shelf behind it.
RgbaImage FrontButton(int x, int y, int w, int h, const char* label, bool lit) {
    Canvas canvas(w, h);
    // The negative offset brings the background's pixel (x, y) to this canvas's corner; for Exit,
    // (317, 425) lands on (0, 0).
    canvas.paint(Background(), -x, -y);
    ui::Button(canvas.cr(), w, h, label, lit ? ui::Look::Focused : ui::Look::Normal,
               h > 32 ? 17 : 14);
    return canvas.image();
}

// A strip is 317 by 30, the width left of the Exit button, which starts at x 317, and the same
// height.
RgbaImage Strip(const char* text) {
    Canvas canvas(317, 30);
    cairo_t* cr = canvas.cr();
    ui::Parchment(cr, 0, 0, 317, 30, 55);
    ui::Bevel(cr, 0, 0, 317, 30, true, 1);
    SetFont(cr, Face::SansBold, 12, true);
    SetColour(cr, {40, 24, 12});
    DrawTextInBox(cr, text, 0, 0, 317, 30);
    return canvas.image();
}

} // namespace

// Maps a picture id to a freshly drawn image; a button has two ids, the plain look and then the
// lit one. The ids have gaps: 143 to 145, for example, reach the default and throw.
RgbaImage FrontEndPicture(int id) {
    switch (id) {
    case 132:
        return Background();
    // Set Up and Play use the same rectangle, so either one fits the same place on the shelf. Read
    // Me starts at x 205, exactly where they end.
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
    // Flush with the bottom right corner: 317 + 91 = 408 and 425 + 30 = 455.
    case 135:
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
    // Keeps the path, so the outline below follows the same shape and covers the fill's edge.
    cairo_fill_preserve(cr);
    SetColour(cr, {30, 18, 8});
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
    RgbaImage img = canvas.image();
    // Turns the smoothed edge into an on or off mask: alpha 100 becomes 255 and alpha 99 becomes
    // 0. It has to come after all the drawing, which would bring partial alpha back.
    for (auto& p : img.pixels)
        p.a = p.a >= 100 ? 255 : 0; // crisp edges
    return img;
}

namespace {
// The shared backing of the three icons: a rounded square with a vertical gradient and a dark
// outline. Its measures follow the size, so at 128 the corner radius is about 23.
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
    cairo_pattern_destroy(g);
    SetColour(cr, {30, 18, 8});
    // At 128 the outline is about 2.7 wide; below 48 the lower limit keeps it at a full pixel.
    cairo_set_line_width(cr, std::max(1.0, size / 48.0));
    cairo_stroke(cr);
    return canvas.image();
}
} // namespace

RgbaImage GameIcon(int size) {
    Canvas canvas(size, size);
    canvas.paint(IconBase(size, {236, 160, 80}, {70, 40, 90}), 0, 0);
    cairo_t* cr = canvas.cr();
    // At 128 the ridge wanders around y 45 (96 - 51) and the snow line is y 64.
    paint::Mountains(cr, size, size, size * 0.75, size * 0.4, {70, 66, 100}, size * 0.5, 61);
    cairo_save(cr);
    // The same rounded shape as in IconBase, used as a clip for the ground and the elk; the inset
    // and the 0.18 must be changed in both places together.
    RoundedRect(cr, 0.5, 0.5, size - 1, size - 1, size * 0.18);
    cairo_clip(cr);
    SetColour(cr, {30, 24, 20});
    // The strip runs to 1.02 of the height, past the bottom edge, so rounding can't leave a gap
    // under it.
    cairo_rectangle(cr, 0, size * 0.82, size, size * 0.2);
    cairo_fill(cr);
    // The feet stand at 0.86, inside the strip that starts at 0.82, and the colour is the same, so
    // elk and ground merge into one silhouette.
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
    SetColour(cr, {60, 170, 70});
    // Starts at the arrow's point, at the bottom, and goes round by the left side; at 128 the
    // point is at about (64, 123).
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

// The map's box leaves equal margins, 0.12 at the sides and 0.18 above and below, so it stays
// centred at any size.
RgbaImage FrontEndIcon(int size) {
    Canvas canvas(size, size);
    canvas.paint(IconBase(size, {90, 140, 200}, {40, 70, 40}), 0, 0);
    cairo_t* cr = canvas.cr();
    ui::IconMap(cr, size * 0.12, size * 0.18, size * 0.76, size * 0.64);
    return canvas.image();
}

} // namespace assetgen::pictures
