// The overhead map's information pictures, frameIds 41-64 of set 0: a small
// scene of what the hunter finds near him, with a caption.
#pragma once

#include "tools/assetgen/core/image.h"

namespace assetgen {

inline constexpr int kInfoWidth = 195, kInfoHeight = 250;

RgbaImage InformationPicture(int id);

} // namespace assetgen
