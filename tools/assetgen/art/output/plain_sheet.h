// A contact sheet with no writing on it: every frame of a sprite file,
// enlarged, one frame set to a row, over a plain ground colour. It is what a
// reviewer who should judge the pictures alone is shown.
#pragma once

#include "tools/assetgen/core/image.h"
#include "tools/assetgen/core/sprite_file.h"

namespace art {

// `perSet` > 0 shows only that many frames of each set, spread over it.
assetgen::RgbaImage PlainSheet(const assetgen::DecodedSpriteFile& file, int zoom,
                               assetgen::Rgba ground, int perSet = 0);

} // namespace art
