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
    // A light dither: enough to carry the sky's gradient, not so much that
    // the painted faces turn to grain.
    assetgen::QuantiseOptions colours = SceneColours(0, true);
    colours.withDither(true, 7);
    return assetgen::EncodeBmp(assetgen::Quantise(picture, colours));
}

} // namespace art
