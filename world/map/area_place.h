#pragma once
// Where a hunt in a chosen area can start without the overhead map: a place of
// that area's terrain (areas 1-4) or the target range's post (area 5), near a
// given point, preferring a place with scenery close by so the hunting view
// has something in it.

#include "world/geometry/vector.h"

#include <cstdint>
#include <optional>

class GHuntingMap;

namespace world {

// Scenery this close to a place makes it a good start.
inline constexpr double kPlaceSceneryReach = 150;

// The centre of the nearest terrain rectangle of the area's type, whose centre
// does lie on that terrain, with scenery within kPlaceSceneryReach when one
// has it; the range's post for area 5; nothing when the map has no such place
// or the area is not a hunting area.
std::optional<GPoint> PlaceInArea(const GHuntingMap& map, const GPoint& near, std::int32_t area);

} // namespace world
