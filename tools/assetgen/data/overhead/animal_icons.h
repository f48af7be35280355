// The overhead map's animal icons: 15 x 15 pixel silhouettes, each species
// told apart by its outline at 1x.
#pragma once

#include "tools/assetgen/core/image.h"

namespace assetgen {

enum class MapAnimal { Ram, Moose, Elk, Bear };

// The icon, a pale one-pixel halo round the silhouette so it reads on any
// ground of the map.
RgbaImage AnimalMapIcon(MapAnimal animal);

} // namespace assetgen
