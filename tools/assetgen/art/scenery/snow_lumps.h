// Snow in lumps, the way it lies on boughs, limbs and stumps after a fall:
// rounded on top, lit from the upper left, blue where it turns away.
#pragma once

#include "tools/assetgen/core/image.h"

namespace art {

// One lump centred on (cx, cy) in the picture's pixels.
void SnowLump(assetgen::RgbaImage& image, double cx, double cy, double rx, double ry);

// Lumps on the level or gently sloping tops of whatever is drawn, in
// clumps with bare stretches between; `size` is the largest lump's height.
void SnowOnTops(assetgen::RgbaImage& image, double size, unsigned seed);

} // namespace art
