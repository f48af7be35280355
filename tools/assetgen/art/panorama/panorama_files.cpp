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
    std::vector<bool> sky;
    assetgen::RgbaImage picture = DrawPanorama(area, relief, &sky);
    // A light dither carries the sky's gradient; the painted land keeps its
    // flat tones clean, without grain.
    assetgen::QuantiseOptions colours = SceneColours(0, true);
    colours.withDither(true, 10);
    assetgen::IndexedImage out = assetgen::Quantise(picture, colours);
    // The land never takes the sky's own blues, so no hazy face or shaded
    // snowfield looks like a hole through to the sky.
    assetgen::QuantiseOptions land = colours;
    land.withDither(false);
    for (int i = assetgen::ramp::kSky.first;
         i < assetgen::ramp::kSky.first + assetgen::ramp::kSky.count; ++i)
        land.without(i);
    const assetgen::IndexedImage flat = assetgen::Quantise(picture, land);
    for (std::size_t i = 0; i < out.pixels.size(); ++i)
        if (!sky[i])
            out.pixels[i] = flat.pixels[i];
    return assetgen::EncodeBmp(out);
}

} // namespace art
