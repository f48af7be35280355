/*
 * Collects the centres of matching terrain rectangles, sorts them by distance from the given point
 * and takes the first with scenery in reach. The target range bypasses this search and uses its
 * feature's centre. The map is only read.
 */
#include "world/map/area_place.h"

#include "ids/areas.h"
#include "ids/map_items.h"
#include "world/map/hunting_map.h"

#include <algorithm>
#include <vector>

namespace world {
namespace {

double DistanceSquared(const GPoint& a, const GPoint& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

bool HasSceneryNear(const GHuntingMap& map, const GPoint& place) {
    // Squared to match DistanceSquared: 150 units becomes 22500, and an item exactly that far
    // counts.
    const double reach = kPlaceSceneryReach * kPlaceSceneryReach;
    return std::any_of(map.Scenery().begin(), map.Scenery().end(), [&](const auto& item) {
        return DistanceSquared(item->centre, place) <= reach;
    });
}

} // namespace

std::optional<GPoint> PlaceInArea(const GHuntingMap& map, const GPoint& near, std::int32_t area) {
    if (area == area_id::TargetRange) {
        for (const auto& feature : map.Features())
            if (feature->type == map_item::TargetRange)
                return feature->centre;
        return std::nullopt;
    }
    if (area < area_id::Valley || area > area_id::HighCountry)
        return std::nullopt;
    // Needs area ids and terrain types in the same order: Valley + 2 gives LowGround + 2.
    const std::int32_t terrain = map_item::LowGround + (area - area_id::Valley);

    std::vector<GPoint> candidates;
    for (const auto& cell : map.Areas()) {
        if (cell->type != terrain)
            continue;
        const GPoint centre((cell->area.x1 + cell->area.x2) / 2,
                            (cell->area.y1 + cell->area.y2) / 2);
        // Where rectangles overlap, TerrainAt reports the largest type, so a centre covered by a
        // higher one is skipped.
        if (map.TerrainAt(centre) == terrain)
            candidates.push_back(centre);
    }
    if (candidates.empty())
        return std::nullopt;
    // Stable, so equally distant places keep the map's list order.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const GPoint& a, const GPoint& b) {
        return DistanceSquared(a, near) < DistanceSquared(b, near);
    });
    for (const GPoint& place : candidates)
        if (HasSceneryNear(map, place))
            return place;
    // Without scenery anywhere in reach, the nearest place serves.
    return candidates.front();
}

} // namespace world
