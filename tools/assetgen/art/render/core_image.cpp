/*
 * Copies pictures between the two image types, channel by channel and with alpha unchanged.
 */
#include "tools/assetgen/art/render/core_image.h"

namespace art {

assetgen::RgbaImage ToCore(const Image& image) {
    assetgen::RgbaImage out(image.width(), image.height());
    // One index serves both sides, so the two types must store their pixels in the same order.
    for (std::size_t i = 0; i < image.pixels().size(); ++i) {
        const Rgba& p = image.pixels()[i];
        out.pixels[i] = {p.r, p.g, p.b, p.a};
    }
    return out;
}

Image FromCore(const assetgen::RgbaImage& image) {
    Image out(image.width, image.height);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const assetgen::Rgba& p = image.pixels[i];
        out.pixels()[i] = {p.r, p.g, p.b, p.a};
    }
    return out;
}

} // namespace art
