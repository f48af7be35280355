#pragma once
// The overhead map's rules as plain functions: where a map point shows on the
// screen and back, how far the hunter sees animals from each kind of ground,
// which information picture tells what lies at the hunter's spot, and which
// hunting area a hunt started there goes to.

#include "plat/geometry.h"
#include "world/geometry/vector.h"

#include <cstdint>

namespace map_view {

// The map picture's rectangle on the screen: 374 pixels for 10000 units.
inline constexpr plat::Rect kMapRect{29, 28, 403, 402};
inline constexpr int kMapPixels = 374;
inline constexpr double kPixelsPerUnit = 374 * 0.0001;
inline constexpr double kUnitsPerPixel = 26.7379679144385;

// The screen point of a map point (the y axis points up on the map).
plat::Point MapToScreen(const GPoint& point);
// The map point under a screen point.
GPoint ScreenToMap(plat::Point point);

// How far an animal on animalTerrain may be seen from hunterTerrain (both
// 46-49); a tenth farther from a tree stand.
int SightingRange(std::int32_t hunterTerrain, std::int32_t animalTerrain, bool inTreeStand);

// What decides the information picture, in its order of choice.
struct InformationFacts {
    bool showAnimals = false;
    bool standRefused = false;
    bool baitRefused = false;
    // The picture of a dead animal lying within 100 units; 0 when none.
    std::int32_t deadAnimalPicture = 0;
    std::int32_t closestFeature = 29;
    std::int32_t hunterTerrain = 46;
};
// The frameId (41-64) of the information picture.
std::int32_t InformationFrame(const InformationFacts& facts);

// The hunting area of a spot: 5 (the target range) when the range is the
// closest feature, otherwise 1-4 by the terrain.
std::int32_t AreaFor(std::int32_t closestFeature, std::int32_t terrain);

} // namespace map_view
