// The panorama pictures as BMP files, in the master palette without the
// colours that the weather does not darken and without black (a zoom shows
// the unmagnified scene through black).
#pragma once

#include "tools/assetgen/art/panorama/relief.h"
#include "tools/assetgen/core/bytes.h"
#include "tools/assetgen/core/quantise.h"

namespace art {

// Colours for everything drawn into the scene: entries 32-255.
assetgen::QuantiseOptions SceneColours(int key, bool dither = false);

assetgen::Bytes EncodePanorama(int area, const Relief& relief);

} // namespace art
