// The 360-degree panoramas "Images\BG01.bmp" to "BG05.bmp": 2560 x 800,
// joining where the picture wraps, sky to the top edge, ground below the
// area's horizon to the bottom. East is at x 0, south 640, west 1280,
// north 1920.
#pragma once

#include "tools/assetgen/art/panorama/relief.h"
#include "tools/assetgen/core/image.h"

namespace art {

inline constexpr int kPanoramaWidth = 2560;
inline constexpr int kPanoramaHeight = 800;

// Screen y of the horizon for areas 1-5.
int HorizonOf(int area);

assetgen::RgbaImage DrawPanorama(int area, const Relief& relief);

} // namespace art
