/*
 * Paints one arrow-shaped wooden board at the origin, for use inside a larger picture or as an
 * image of its own. The shape first clips the wood and shading, then is built again for the
 * border, because clipping uses up the path. The board's x and y are not applied here, so a caller
 * placing it must translate first.
 */
#include "tools/assetgen/data/ui/lodge_board.h"

#include "tools/assetgen/core/canvas.h"

namespace assetgen::ui {

void DrawLodgeBoard(cairo_t* cr, const LodgeBoard& b, Look look) {
    const double w = b.w, h = b.h, tip = 14;
    auto outline = [&] {
        cairo_new_path(cr);
        if (b.pointsLeft) {
            cairo_move_to(cr, 0, h / 2);
            cairo_line_to(cr, tip, 0);
            cairo_line_to(cr, w - 1, 0);
            cairo_line_to(cr, w - 1, h);
            cairo_line_to(cr, tip, h);
        } else {
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, w - tip, 0);
            cairo_line_to(cr, w, h / 2);
            cairo_line_to(cr, w - tip, h);
            cairo_line_to(cr, 0, h);
        }
        cairo_close_path(cr);
    };
    Colour wood = look == Look::Focused ? Colour{150, 100, 54} : Colour{112, 72, 38};
    outline();
    cairo_save(cr);
    cairo_clip(cr);
    // The seed depends on frameSet alone, so the normal and focused boards share the same grain
    // and differ just in colour.
    WoodPanel(cr, 0, 0, w, h, wood, std::uint64_t(b.frameSet) * 977);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.18);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.3);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    outline();
    SetColour(cr, {40, 24, 12});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Nail heads where the board is fixed to the post.
    double nail = b.pointsLeft ? w - 12 : 10;
    SetColour(cr, {60, 60, 60});
    cairo_arc(cr, nail, h / 2, 2, 0, 6.2832);
    cairo_fill(cr);
    // Painted letters: cream, glowing gold when focused.
    SetFont(cr, Face::SerifBold, 19);
    // The text is centred between the point and the nail, not on the board: a right-pointing board
    // 176 wide gives (18 + 162) / 2 = 90 instead of 88.
    double textLeft = b.pointsLeft ? tip : 18;
    double textRight = b.pointsLeft ? w - 18 : w - tip;
    Colour ink = look == Look::Focused ? Colour{255, 214, 70} : Colour{236, 222, 182};
    DrawOutlined(cr, b.label, (textLeft + textRight) / 2, h / 2 + 7, Align::Centre, ink,
                 {40, 24, 12}, 3);
}

RgbaImage LodgeBoardImage(const LodgeBoard& board, Look look) {
    Canvas canvas(board.w, board.h);
    DrawLodgeBoard(canvas.cr(), board, look);
    return canvas.image();
}

} // namespace assetgen::ui
