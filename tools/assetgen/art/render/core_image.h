// Conversions between the art generator's pictures and the pipeline's.
#pragma once

#include "tools/assetgen/art/render/image.h"
#include "tools/assetgen/core/image.h"

namespace art {

assetgen::RgbaImage ToCore(const Image& image);
Image FromCore(const assetgen::RgbaImage& image);

} // namespace art
