// The five painted boards of the lodge's sign-post. The lodge picture paints
// them, and the lodge buttons of control.spf repeat them (normal) or light
// them (focused) at the same places.
#pragma once

#include "ids/control_sets.h"
#include "tools/assetgen/core/image.h"
#include "tools/assetgen/data/ui/style.h"

#include <cairo.h>
#include <string>

namespace assetgen::ui {

struct LodgeBoard {
    int frameSet;
    const char* label;
    int x, y; // top-left on the screen (the button's position)
    int w, h;
    bool pointsLeft;
};

inline constexpr LodgeBoard kLodgeBoards[] = {
    {control_set::LodgeGoHunting, "Go Hunting", 98, 235, 176, 31, false},
    {control_set::LodgeTrophyRoom, "Trophy Room", 89, 269, 186, 31, true},
    {control_set::LodgeHelp, "Help", 123, 312, 118, 31, false},
    {control_set::LodgeCredits, "Credits", 109, 353, 142, 31, true},
    {control_set::LodgeQuit, "Quit", 89, 388, 128, 31, false},
};

// Draws a board into (0, 0, w, h) of the context.
void DrawLodgeBoard(cairo_t* cr, const LodgeBoard& board, Look look);
RgbaImage LodgeBoardImage(const LodgeBoard& board, Look look);

} // namespace assetgen::ui
