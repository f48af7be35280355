#pragma once
// Bold 12-pixel Courier written onto a surface in a pure colour of the
// current palette, centred and word-wrapped in a rectangle, with "&&"
// showing as "&": the text of the trophy cards and the clearing question.

#include <cstdint>
#include <string_view>

class GGraphics;
class GSurface;

namespace plat {
struct Rect;
}

// Draws text into rect on surface in the palette colour nearest (red, green,
// blue); false when the font or the surface is not available.
bool DrawCardText(GGraphics& graphics, GSurface& surface, std::string_view text,
                  const plat::Rect& rect, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
