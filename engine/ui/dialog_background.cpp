/*
 * Paints a dialog's face into its locked 8-bit surface: a plain fill, then the optional bevel,
 * then the picture tiled inside it. The helpers write through raw pointers, so they run only
 * between Lock and Unlock.
 */
#include "engine/ui/dialog_background.h"

#include "engine/graphics/surface.h"

#include <algorithm>
#include <cstdint>

namespace dc = dialog_colour;

namespace {

void DrawBevel(std::uint8_t* bits, int pitch, int w, int h) {
    auto put = [&](int x, int y, int colour) {
        // The bounds test lets the loops below ignore tiny sizes: with w = 1, the pixel at w - 2
        // is -1 and is skipped.
        if (x >= 0 && x < w && y >= 0 && y < h)
            bits[y * pitch + x] = static_cast<std::uint8_t>(colour);
    };
    put(w - 1, 0, dc::DarkShadow);
    for (int x = 1; x <= w - 3; ++x)
        put(x, 1, dc::Highlight);
    put(w - 2, 1, dc::Shadow);
    put(w - 1, 1, dc::DarkShadow);
    for (int y = 2; y <= h - 3; ++y) {
        put(1, y, dc::Highlight);
        put(w - 2, y, dc::Shadow);
        put(w - 1, y, dc::DarkShadow);
    }
    for (int x = 1; x <= w - 1; ++x)
        put(x, h - 2, dc::Shadow);
    for (int x = 0; x <= w - 1; ++x)
        put(x, h - 1, dc::DarkShadow);
}

void Tile(std::uint8_t* bits, int pitch, int w, int h, const std::uint8_t* from, int fromPitch,
          int fromW, int fromH, int inset) {
    // A width of zero would give runs of zero and an endless inner loop.
    if (fromW <= 0 || fromH <= 0)
        return;
    int row = 0;
    for (int y = inset; y < h - inset; ++y) {
        std::uint8_t* out = bits + y * pitch;
        const std::uint8_t* in = from + row * fromPitch;
        for (int x = inset; x < w - inset;) {
            // The last run is cut at the inset: for w = 100, inset 2 and a picture 40 wide, the
            // runs are 40, 40 and 16.
            const int run = std::min(fromW, w - inset - x);
            std::copy(in, in + run, out + x);
            x += run;
        }
        ++row;
        if (row >= fromH - 1)
            row = 0;
    }
}

} // namespace

bool PaintDialogBackground(GSurface& surface, GSurface* background, bool framed) {
    if (surface.Fill(nullptr, dc::Face) != 0 || surface.Lock() != 0)
        return false;
    const int w = surface.Width(), h = surface.Height();
    std::uint8_t* bits = surface.LockedBits();
    const int pitch = surface.Pitch();
    if (framed)
        DrawBevel(bits, pitch, w, h);
    bool ok = true;
    if (background != nullptr) {
        if (background->Lock() == 0) {
            Tile(bits, pitch, w, h, background->LockedBits(), background->Pitch(),
                 background->Width(), background->Height(), framed ? kDialogFrameInset : 0);
            background->Unlock();
        } else {
            // The face and bevel stay painted, and the surface is still unlocked below; only the
            // result reports the failure.
            ok = false;
        }
    }
    surface.Unlock();
    return ok;
}
