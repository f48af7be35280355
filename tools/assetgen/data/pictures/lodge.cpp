// The lodge: a log cabin with a smoking chimney among spruces, mountains
// behind, and the sign-post whose boards are the main menu.
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/data/pictures/landscape.h"
#include "tools/assetgen/data/pictures/pictures.h"
#include "tools/assetgen/data/ui/lodge_board.h"
#include "tools/assetgen/map/random.h"

#include <cmath>

namespace assetgen::pictures {
namespace {

// Parts are painted from back to front at fixed picture coordinates: wall, roof, chimney, door and
// windows, then the step and antlers. Moving the wall's edges moves the roof with it, but not the
// other parts.
void Cabin(cairo_t* cr) {
    // Logs: the front wall from x 372 to 630, y 200 to 400.
    const double left = 372, right = 630, top = 214, bottom = 402;
    // Rows start at 214 and every 14 after that, the last at 396. That row ends at 410, a little
    // below the nominal bottom of 402.
    for (double y = top; y < bottom; y += 14) {
        // A gradient is fixed in picture coordinates, so each log needs its own to be light on top
        // and dark below.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 14);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.36, 0.20);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 0.42, 0.27, 0.14);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.22, 0.13, 0.06);
        cairo_set_source(cr, g);
        RoundedRect(cr, left - 8, y, right - left + 16, 14, 6);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // Log ends.
        for (double ex : {left - 8.0, right + 8.0}) {
            SetColour(cr, {176, 128, 76});
            cairo_arc(cr, ex, y + 7, 6.5, 0, 6.2832);
            cairo_fill(cr);
            SetColour(cr, {120, 80, 40});
            cairo_arc(cr, ex, y + 7, 3, 0, 6.2832);
            // No line width is set before this stroke, so it uses the one in force on entry. When
            // Lodge calls, that is the 1 left by Meadow.
            cairo_stroke(cr);
        }
    }
    // Roof: dark shingles under a dusting of pine needles.
    cairo_move_to(cr, left - 30, top + 4);
    cairo_line_to(cr, (left + right) / 2, 118);
    cairo_line_to(cr, right + 30, top + 4);
    cairo_close_path(cr);
    cairo_pattern_t* roof = cairo_pattern_create_linear(0, 118, 0, top);
    cairo_pattern_add_color_stop_rgb(roof, 0, 0.36, 0.22, 0.16);
    cairo_pattern_add_color_stop_rgb(roof, 1, 0.20, 0.12, 0.09);
    cairo_set_source(cr, roof);
    cairo_fill(cr);
    cairo_pattern_destroy(roof);
    SetColour(cr, {20, 12, 8}, 0.6);
    cairo_set_line_width(cr, 1);
    for (double y = 126; y < top; y += 7) {
        // Similar triangles keep each shingle line within the roof: 118 is the peak, the eaves are
        // 100 lower and 159 from the middle, so at y 168 the half width is 79.5.
        double half = (y - 118) / (top + 4 - 118) * ((right - left) / 2 + 30);
        cairo_move_to(cr, (left + right) / 2 - half, y);
        cairo_line_to(cr, (left + right) / 2 + half, y);
    }
    cairo_stroke(cr);
    // Stone chimney on the right slope, its top at y 86 between x 526 and 560.
    const double cx0 = 526, cx1 = 560;
    Random rng(41);
    for (double y = 86; y < 190; y += 8)
        for (double x = cx0 + (int(y) / 8 % 2) * 6 - 6; x < cx1; x += 12) {
            // Rows alternate by half a stone, as in brickwork: the row at 86 starts at x 520 and
            // the next at 526. Clamping to the chimney's sides cuts the first stone of the even
            // rows down to 526-531.
            double x0 = std::max(cx0, x), x1 = std::min(cx1, x + 11);
            if (x1 <= x0)
                continue;
            Colour stone = Shade({128, 122, 114}, rng.uniform(0.7, 1.15));
            SetColour(cr, stone);
            RoundedRect(cr, x0, y, x1 - x0, 7, 2);
            cairo_fill(cr);
        }
    // The capstone follows the stones so that it covers the top of the first row, and it juts out
    // 3 pixels on either side.
    SetColour(cr, {70, 66, 62});
    cairo_rectangle(cr, cx0 - 3, 84, cx1 - cx0 + 6, 5);
    cairo_fill(cr);
    // Door and windows with warm lamp light.
    SetColour(cr, {60, 34, 16});
    cairo_rectangle(cr, 480, 300, 52, 102);
    cairo_fill(cr);
    SetColour(cr, {96, 58, 28});
    // The panel is inset 4 pixels at the top and sides but shares the frame's bottom at 402, so
    // the door has no frame along its foot.
    cairo_rectangle(cr, 484, 304, 44, 98);
    cairo_fill(cr);
    SetColour(cr, {210, 180, 80});
    cairo_arc(cr, 520, 356, 3, 0, 6.2832);
    cairo_fill(cr);
    for (double wx : {398.0, 566.0}) {
        SetColour(cr, {60, 34, 16});
        cairo_rectangle(cr, wx - 4, 282, 58, 52);
        cairo_fill(cr);
        // The glow is centred on the pane, 50 by 44 from (wx, 286), so its corners are the darkest
        // part. The crossbars below are centred on the same point.
        cairo_pattern_t* glow = cairo_pattern_create_radial(wx + 25, 308, 4, wx + 25, 308, 40);
        cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.90, 0.55);
        cairo_pattern_add_color_stop_rgb(glow, 1, 0.85, 0.52, 0.16);
        cairo_set_source(cr, glow);
        cairo_rectangle(cr, wx, 286, 50, 44);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        SetColour(cr, {60, 34, 16});
        cairo_rectangle(cr, wx + 23, 286, 4, 44);
        cairo_rectangle(cr, wx, 306, 50, 4);
        cairo_fill(cr);
    }
    // Porch step and antlers over the door.
    SetColour(cr, {80, 50, 26});
    cairo_rectangle(cr, 466, 400, 80, 8);
    cairo_fill(cr);
    SetColour(cr, {226, 214, 186});
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Mirrors one antler about x 506, the middle of the door. Both halves gather in one path and
    // are stroked together after the loop.
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, 506, 290);
        cairo_curve_to(cr, 506 + s * 12, 284, 506 + s * 22, 272, 506 + s * 26, 258);
        cairo_move_to(cr, 506 + s * 14, 282);
        cairo_line_to(cr, 506 + s * 12, 268);
        cairo_move_to(cr, 506 + s * 21, 272);
        cairo_line_to(cr, 506 + s * 18, 258);
    }
    cairo_stroke(cr);
}

// The post, its cap and the shadow at its foot come first, so the boards hide the post wherever
// they cross it.
void SignPost(cairo_t* cr) {
    // The post stands behind the boards, its foot in the grass.
    cairo_pattern_t* g = cairo_pattern_create_linear(170, 0, 188, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.30, 0.16);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.22, 0.14, 0.07);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 170, 212, 18, 226);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_move_to(cr, 166, 214);
    cairo_line_to(cr, 179, 202);
    cairo_line_to(cr, 192, 214);
    cairo_close_path(cr);
    SetColour(cr, {60, 38, 20});
    cairo_fill(cr);
    SetColour(cr, {30, 40, 20}, 0.5);
    RoundedRect(cr, 150, 432, 60, 10, 5);
    cairo_fill(cr);
    for (const ui::LodgeBoard& board : ui::kLodgeBoards) {
        cairo_save(cr);
        // Each board is drawn from its own origin. The save and restore around it keep one board's
        // offset from adding to the next.
        cairo_translate(cr, board.x, board.y);
        ui::DrawLodgeBoard(cr, board, ui::Look::Normal);
        cairo_restore(cr);
    }
}

} // namespace

// The order of calls is the depth of the scene, and later layers hide the rough edges of earlier
// ones. The meadow's 296 + 184 reaches the bottom at 480.
RgbaImage Lodge() {
    Canvas canvas(640, 480);
    cairo_t* cr = canvas.cr();
    paint::Sky(cr, 640, 300, {84, 128, 196}, {226, 204, 170});
    paint::Mountains(cr, 640, 330, 250, 150, {118, 124, 150}, 170, 7);
    // The nearer range is lower and darker, and its snow line of -1 means no snow. Another seed
    // gives it a ridge unlike the one behind.
    paint::Mountains(cr, 640, 330, 290, 90, {86, 98, 110}, -1, 8);
    paint::TreeLine(cr, 640, 300, 40, {40, 70, 52}, 9, 9);
    paint::Meadow(cr, 640, 296, 184, {112, 138, 62}, {66, 96, 36}, 10);
    // A path from the door down to the bottom edge.
    cairo_move_to(cr, 480, 404);
    cairo_curve_to(cr, 440, 430, 360, 450, 330, 480);
    cairo_line_to(cr, 440, 480);
    cairo_curve_to(cr, 470, 452, 520, 430, 540, 404);
    cairo_close_path(cr);
    SetColour(cr, {150, 120, 80});
    cairo_fill(cr);
    // Spruces either side of the cabin.
    paint::Spruce(cr, 350, 410, 200, {34, 70, 44});
    paint::Spruce(cr, 320, 360, 130, {40, 78, 48});
    paint::Spruce(cr, 622, 380, 150, {32, 66, 40});
    paint::Spruce(cr, 34, 420, 250, {30, 62, 40});
    paint::Spruce(cr, 70, 320, 120, {38, 72, 46});
    // The cabin comes after the spruces because the trees at x 350 and 622 reach into its walls
    // and have to stand behind them.
    Cabin(cr);
    SignPost(cr);
    // The program's name, painted over the sky.
    SetFont(cr, Face::SerifBold, 54);
    DrawOutlined(cr, "Corvanna", 190, 78, Align::Centre, {250, 232, 170}, {50, 30, 14}, 4);
    SetFont(cr, Face::SerifItalic, 17);
    DrawOutlined(cr, "Big game hunting in the Rockies", 190, 106, Align::Centre, {250, 240, 220},
                 {50, 30, 14}, 3);
    return canvas.image();
}

} // namespace assetgen::pictures
