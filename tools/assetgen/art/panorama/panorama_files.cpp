/*
 * Draws an area's panorama and encodes it as BMP bytes, with the quantiser limited to the scene
 * part of the palette.
 */
#include "tools/assetgen/art/panorama/panorama_files.h"

#include "tools/assetgen/art/panorama/panorama.h"
#include "tools/assetgen/core/bmp.h"

namespace art {

assetgen::QuantiseOptions SceneColours(int key, bool dither) {
    assetgen::QuantiseOptions o;
    for (int i = assetgen::pal::kFirstScene; i < 256; ++i)
        o.allowed.set(std::size_t(i));
    o.transparent = key;
    o.withDither(dither, 14);
    return o;
}

assetgen::Bytes EncodePanorama(int area, const Relief& relief) {
    assetgen::RgbaImage picture = DrawPanorama(area, relief);
    // Key 0 lies below the first scene entry, so it is not among the allowed colours.
    return assetgen::EncodeBmp(assetgen::Quantise(picture, SceneColours(0, true)));
}

} // namespace art
