// The content of "Colorado.map": terrain rectangles, trees and other scenery
// where each belongs, the species' favourite spots in their habitats and the
// target range.
//
// Scenery types: 0 spruce, 1 ponderosa pine, 2 fir, 3 aspen, 4 dead snag;
// 5 boulder, 6 shrub, 7 fallen log, 8 rock outcrop, 9 and 10 stumps,
// 11 and 12 willow clumps by the water.
#pragma once

#include "tools/assetgen/map/map_file.h"
#include "tools/assetgen/map/terrain.h"

#include <vector>

namespace assetgen {

namespace maptype {
inline constexpr int kSpruce = 0, kPine = 1, kFir = 2, kAspen = 3, kSnag = 4;
inline constexpr int kBoulder = 5, kShrub = 6, kLog = 7, kOutcrop = 8, kStump = 9, kStump2 = 10,
                     kWillow = 11, kWillow2 = 12;
inline constexpr int kBearSpot = 13, kRamSpot = 17, kElkSpot = 21, kMooseSpot = 25;
inline constexpr int kTargetRange = 30;
} // namespace maptype

// Records in file order: terrain first, then the spots interleaved by
// species (so any prefix covers the whole area), the range, then scenery.
std::vector<MapRecord> BuildColoradoMap(const Terrain& terrain = ColoradoTerrain());

// Where each species may walk, by terrain band.
bool BearWalks(int band);
bool RamWalks(int band);
bool ElkWalks(int band);
bool MooseWalks(int band);

} // namespace assetgen
