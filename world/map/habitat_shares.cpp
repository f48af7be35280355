/*
 * Turns terrain rectangles into four percentages by summing the sizes of the three upper types and
 * giving the lowest type the remainder.
 */
#include "world/map/habitat_shares.h"

#include "ids/map_items.h"
#include "world/map/map_item.h"

namespace {

// The plane is 10000 by 10000, so its 100000000 square units come to 100.
constexpr double kSquareUnitsToShare = 0.000001;
constexpr double kWholePlane = 100;
constexpr double kLeastLowGround = 10;

} // namespace

GHabitatShares ComputeHabitatShares(std::span<const GMapItem* const> areas) {
    GHabitatShares s;
    for (const GMapItem* item : areas) {
        if (item->type <= map_item::LowGround || item->type > map_item::LastTerrain)
            continue;
        const GRect& r = item->area;
        s.share[item->type - map_item::LowGround] +=
            (r.x2 - r.x1) * (r.y2 - r.y1) * kSquareUnitsToShare;
    }
    double low = kWholePlane - (s.share[1] + s.share[2] + s.share[3]);
    // If the others sum to 110, low becomes 10 and the four are scaled by 100 / 120.
    if (low < kLeastLowGround)
        low = kLeastLowGround;
    s.share[0] = low;
    const double sum = s.share[0] + s.share[1] + s.share[2] + s.share[3];
    for (double& v : s.share)
        v *= kWholePlane / sum;
    return s;
}
