// RGBA to master-palette conversion. Opaque pixels take the nearest allowed
// entry, optionally with 4 x 4 ordered dithering (good for gradients such as
// skies; leave it off for small icons and text). Transparent pixels always
// become the transparent index and are never dithered.
#pragma once

#include "tools/assetgen/core/image.h"
#include "tools/assetgen/core/palette.h"

#include <bitset>

namespace assetgen {

struct QuantiseOptions {
    std::bitset<256> allowed; // entries an opaque pixel may take
    int transparent = 0;      // entry of pixels whose alpha is below kOpaqueAlpha
    bool dither = false;      // ordered dithering of opaque pixels
    int ditherAmplitude = 20; // peak offset per channel, in 0-255 units

    QuantiseOptions& withDither(bool on = true, int amplitude = 20) {
        dither = on;
        ditherAmplitude = amplitude;
        return *this;
    }
    QuantiseOptions& without(int index) {
        allowed.reset(std::size_t(index));
        return *this;
    }
};

// Full-screen pictures (BMP files and program bitmaps): every entry but the
// key and the lens; black may be opaque.
QuantiseOptions PictureColours();
// Frames of a sprite file keyed on `key`: entries 0, 1 and 2 are never opaque,
// transparent pixels take `key`.
QuantiseOptions SpriteColours(int key = pal::kBlack);

IndexedImage Quantise(const RgbaImage& image, const QuantiseOptions& options,
                      const Palette& palette = MasterPalette());

// The allowed entry closest to the colour.
int NearestIndex(Colour c, const std::bitset<256>& allowed,
                 const Palette& palette = MasterPalette());

} // namespace assetgen
