/*
 * Finds the palette index for a colour and draws the text with it directly into the surface's
 * locked pixels. The font and palette are checked before locking, so those early returns have
 * nothing to unlock.
 */
#include "trophies/room/room_text.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/surface.h"
#include "plat/display.h"
#include "plat/text.h"

#include <memory>

namespace {

const plat::Font* CardFont() {
    // Made on the first call and kept; if creation fails, the null stays and later calls do not
    // try again.
    static const std::unique_ptr<plat::Font> font = plat::Font::Create("Courier", 12, 700);
    return font.get();
}

} // namespace

bool DrawCardText(GGraphics& graphics, GSurface& surface, std::string_view text,
                  const plat::Rect& rect, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const plat::Font* font = CardFont();
    if (font == nullptr || graphics.Primary() == nullptr || graphics.Primary()->Raw() == nullptr ||
        graphics.Primary()->Raw()->GetPalette() == nullptr) {
        return false;
    }
    // The index comes from the primary surface's palette, so the palette must be set before text
    // is drawn.
    const auto& entries = graphics.Primary()->Raw()->GetPalette()->Entries();
    const std::uint8_t colour = plat::NearestPaletteIndex(entries, red, green, blue);
    if (surface.Lock() != 0) {
        return false;
    }
    // The target points into locked memory and is good only until Unlock.
    plat::PixelTarget target{surface.LockedBits(), surface.Pitch(), surface.Width(),
                             surface.Height()};
    plat::TextRect box{rect.left, rect.top, rect.right, rect.bottom};
    plat::DrawText(target, *font, text, box, colour, plat::kTextCentre | plat::kTextWordBreak);
    surface.Unlock();
    return true;
}
