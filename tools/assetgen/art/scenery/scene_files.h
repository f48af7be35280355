// The scene sprite files: "scene01.spf" to "scene04.spf" hold the scenery of
// the hunting areas, "scene05.spf" the target range's pictures. All are
// keyed on index 1 with hotspots at the frames' top-left corners.
#pragma once

#include "tools/assetgen/core/bytes.h"

namespace art {

inline constexpr int kSceneKey = 1;

assetgen::Bytes EncodeAreaScene(int area); // 1..4
assetgen::Bytes EncodeRangeScene();

} // namespace art
