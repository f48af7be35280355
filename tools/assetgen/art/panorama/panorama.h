// The 360-degree panoramas "Images\BG01.bmp" to "BG05.bmp": 2560 x 800,
// joining where the picture wraps, sky to the top edge, ground below the
// area's horizon to the bottom. East is at x 0, south 640, west 1280,
// north 1920.
#pragma once

#include "tools/assetgen/art/panorama/relief.h"
#include "tools/assetgen/core/image.h"

#include <vector>

namespace art {

inline constexpr int kPanoramaWidth = 2560;
inline constexpr int kPanoramaHeight = 800;

// Screen y of the horizon for areas 1-5.
int HorizonOf(int area);

// With `sky`, also marks the pixels of open sky (W x H, row by row): its
// gradients want dithering, the painted land's flat tones do not.
assetgen::RgbaImage DrawPanorama(int area, const Relief& relief, std::vector<bool>* sky = nullptr);

} // namespace art
