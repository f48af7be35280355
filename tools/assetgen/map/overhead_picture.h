// "Images\smmap.bmp": the 374 x 374 overhead picture of the map, north up,
// drawn from the same terrain as the map file (bands, relief, the river).
#pragma once

#include "tools/assetgen/core/image.h"
#include "tools/assetgen/map/terrain.h"

namespace assetgen {

inline constexpr int kOverheadSize = 374;

RgbaImage DrawOverheadMap(const Terrain& terrain = ColoradoTerrain());
IndexedImage OverheadMapPicture(const Terrain& terrain = ColoradoTerrain());

} // namespace assetgen
