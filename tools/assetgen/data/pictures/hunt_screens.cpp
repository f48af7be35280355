// The hunting control bar, the loading panel, the overhead map screen and its
// tool bar.
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/overhead/vignette.h"
#include "tools/assetgen/data/pictures/pictures.h"
#include "tools/assetgen/data/ui/layout.h"
#include "tools/assetgen/data/ui/style.h"

namespace assetgen::pictures {
namespace {

// A sunken well where a button or instrument sits.
void Well(cairo_t* cr, double x, double y, double w, double h) {
    SetColour(cr, {28, 18, 10});
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    // The bevel lies one pixel outside the rectangle, so the full w by h stays free for what sits
    // in the well. Neighbouring wells need room for that extra pixel.
    ui::Bevel(cr, x - 1, y - 1, w + 2, h + 2, true, 1);
}

// A wooden bar whose first and last rows are the same dark line, because the
// game repeats the first row in place of the last.
void Bar(cairo_t* cr, int w, int h, std::uint64_t seed) {
    ui::WoodPanel(cr, 0, 0, w, h, {112, 72, 38}, seed);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    // A wash over the wood, from 15% white at the top to 30% black at the bottom, makes the bar
    // look rounded.
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.15);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.3);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // The two dark rows come after the wash. Painted before it, the first would be lightened and
    // the last darkened, and they would no longer match.
    SetEntry(cr, 26);
    cairo_rectangle(cr, 0, 0, w, 1);
    cairo_rectangle(cr, 0, h - 1, w, 1);
    cairo_fill(cr);
    SetEntry(cr, 19);
    cairo_rectangle(cr, 0, 1, w, 1);
    cairo_fill(cr);
}

// The trail head the hunt starts from: a path leaving the meadow for the
// timber, its wooden sign, aspen and spruce, the peaks behind (160 x 100).
RgbaImage TrailHead() {
    using namespace vignette;
    Canvas scene{int(kW), int(kH)};
    cairo_t* cr = scene.cr();
    Backdrop(cr, Land::Timber, 66, 228);
    cairo_move_to(cr, 60, kH);
    cairo_curve_to(cr, 80, 116, 120, 96, 96, 68);
    cairo_line_to(cr, 100, 68);
    cairo_curve_to(cr, 130, 96, 110, 116, 112, kH);
    cairo_close_path(cr);
    cairo_pattern_t* path = cairo_pattern_create_linear(0, 68, 0, kH);
    cairo_pattern_add_color_stop_rgb(path, 0, 0.62, 0.54, 0.38);
    cairo_pattern_add_color_stop_rgb(path, 1, 0.52, 0.40, 0.26);
    cairo_set_source(cr, path);
    cairo_fill(cr);
    cairo_pattern_destroy(path);
    GrassTufts(cr, 70, kH, {90, 130, 52}, 60, 229);
    Aspen(cr, 30, 96, 56, 230, true);
    Aspen(cr, 46, 90, 44, 231, true);
    Spruce(cr, 156, 110, 84, 232);
    // The trail sign: a post and a board pointing up the path.
    ContactShadow(cr, 134, 112, 8, 2);
    FillVertical(cr, 131, 82, 4, 30, {130, 92, 52}, {70, 46, 24});
    cairo_move_to(cr, 118, 80);
    cairo_line_to(cr, 144, 80);
    cairo_line_to(cr, 150, 85);
    cairo_line_to(cr, 144, 90);
    cairo_line_to(cr, 118, 90);
    cairo_close_path(cr);
    cairo_pattern_t* board = cairo_pattern_create_linear(0, 80, 0, 90);
    cairo_pattern_add_color_stop_rgb(board, 0, 0.64, 0.46, 0.26);
    cairo_pattern_add_color_stop_rgb(board, 1, 0.36, 0.24, 0.12);
    cairo_set_source(cr, board);
    cairo_fill(cr);
    cairo_pattern_destroy(board);
    SetFont(cr, Face::SansBold, 7, true);
    SetColour(cr, {240, 226, 186});
    DrawText(cr, "TRAIL", 132, 88, Align::Centre);
    GrassTufts(cr, 104, kH, {90, 130, 52}, 20, 233);
    Grain(scene, 0.14, 234, 54);
    RgbaImage full = scene.image(), out(160, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 160; ++x)
            out.at(x, y) = full.at(x + 10, y + 18);
    return out;
}

} // namespace

// Places and sizes of the wells come from the ui layout constants, so a change there moves the
// wells with it. Bar comes first because it paints the whole canvas.
RgbaImage ControlBar() {
    Canvas canvas(640, 73);
    cairo_t* cr = canvas.cr();
    Bar(cr, 640, 73, 157);
    using namespace ui;
    for (int k = 0; k < 4; ++k)
        Well(cr, kBarSlotX + kBarSlotStep * k, kBarSlotY, kItem.w, kItem.h);
    Well(cr, kBarWeaponX, kBarWeaponY, kWeapon.w, kWeapon.h);
    Well(cr, kBarCompassX, kBarCompassY, kCompass.w, kCompass.h);
    Well(cr, kBarWindX, kBarWindY, kWind.w, kWind.h);
    Well(cr, kBarMapX, kBarMapY, kBarMap.w, kBarMap.h);
    Screws(cr, 0, 0, 640, 73);
    return canvas.image();
}

RgbaImage LoadingPanel() {
    Canvas canvas(200, 276);
    cairo_t* cr = canvas.cr();
    ui::WoodPanel(cr, 0, 0, 200, 276, {104, 66, 34}, 228);
    ui::Bevel(cr, 0, 0, 200, 276, false, 2);
    ui::Screws(cr, 0, 0, 200, 276);
    // A small picture of the trail head.
    canvas.paint(TrailHead(), 20, 52);
    ui::Bevel(cr, 18, 50, 164, 104, true, 2);
    SetFont(cr, Face::SerifBold, 20);
    DrawOutlined(cr, "Heading Out", 100, 36, Align::Centre, ui::C(27), ui::C(31), 3);
    // The progress steps go at (24, 169): a trough framed in brass, sunk
    // into the board.
    FillVertical(cr, 20, 165, ui::kLoading.w + 8, ui::kLoading.h + 8, {214, 176, 90},
                 {110, 78, 30});
    ui::Bevel(cr, 20, 165, ui::kLoading.w + 8, ui::kLoading.h + 8, false, 1);
    FillVertical(cr, 24, 169, ui::kLoading.w, ui::kLoading.h, {30, 20, 12}, {62, 44, 26});
    ui::Bevel(cr, 23, 168, ui::kLoading.w + 2, ui::kLoading.h + 2, true, 1);
    SetFont(cr, Face::SansBold, 12, true);
    SetColour(cr, ui::C(27));
    DrawText(cr, "Loading the hunt...", 100, 214, Align::Centre);
    SetFont(cr, Face::SansRegular, 11, true);
    DrawText(cr, "Check the wind before", 100, 240, Align::Centre);
    DrawText(cr, "you stalk.", 100, 254, Align::Centre);
    return canvas.image();
}

// Both areas are built as nested rectangles, each painted over the middle of the one before, so
// what stays visible of each is a border. Changing one rectangle changes the border widths on both
// sides of it.
RgbaImage OverheadScreen() {
    Canvas canvas(640, 480);
    cairo_t* cr = canvas.cr();
    ui::WoodPanel(cr, 0, 0, 640, 480, {96, 60, 30}, 144);
    // The map's frame around (29, 28)-(403, 402).
    SetColour(cr, {30, 18, 8});
    cairo_rectangle(cr, 21, 20, 390, 390);
    cairo_fill(cr);
    // The gold shows as a band 5 pixels wide, from 23 to 28 on the left and from 404 to 409 on the
    // right, inside a dark line of 2 pixels.
    FillVertical(cr, 23, 22, 386, 386, {190, 150, 70}, {120, 86, 30});
    SetColour(cr, {0, 0, 0});
    // The black square starts one pixel left of and above the map's corner at (29, 28), and so
    // leaves a thin black edge around it.
    cairo_rectangle(cr, 28, 27, 376, 376);
    cairo_fill(cr);
    SetFont(cr, Face::SerifBold, 14);
    DrawOutlined(cr, "Colorado High Country", 216, 17, Align::Centre, ui::C(27), ui::C(31), 2.5);
    // The information area at (439, 28), up to 201 x 387.
    SetColour(cr, {30, 18, 8});
    cairo_rectangle(cr, 433, 22, 201, 387);
    cairo_fill(cr);
    // The information pictures repeat this parchment in their own frames.
    ui::Parchment(cr, 435, 24, 197, 383, 145);
    SetFont(cr, Face::SerifBold, 14);
    DrawOutlined(cr, "Field Notes", 534, 17, Align::Centre, ui::C(27), ui::C(31), 2.5);
    SetFont(cr, Face::SansRegular, 11, true);
    SetColour(cr, {90, 70, 50});
    DrawWrapped(cr,
                "Drag your marker to walk. Signs of game near you show here. "
                "Choose Hunt Here to start where you stand.",
                445, 300, 180, 100, 14);
    ui::Screws(cr, 0, 0, 640, 415);
    return canvas.image();
}

// Unlike ControlBar, the well positions are written here as plain numbers and only the sizes come
// from the ui constants, so moving a tool means changing its number here too.
RgbaImage MapToolBar() {
    Canvas canvas(640, 68);
    cairo_t* cr = canvas.cr();
    Bar(cr, 640, 68, 266);
    using namespace ui;
    Well(cr, 32, 14, kMapButton.w, kMapButton.h);
    Well(cr, 170, 2, kTool.w, kTool.h);
    Well(cr, 230, 2, kTool.w, kTool.h);
    Well(cr, 290, 2, kTool.w, kTool.h);
    Well(cr, 350, 2, kMarkerTool.w, kMarkerTool.h);
    Well(cr, 400, 2, kWind.w, kWind.h);
    Well(cr, 490, 14, kMapButton.w, kMapButton.h);
    return canvas.image();
}

} // namespace assetgen::pictures
