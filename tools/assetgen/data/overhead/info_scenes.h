// The painted scene at the top of each information picture (frameIds
// 41-64): vignette::kW x vignette::kH, what the hunter sees where he stands.
#pragma once

#include "tools/assetgen/core/image.h"

namespace assetgen {

RgbaImage InformationScene(int id);

} // namespace assetgen
