#pragma once
// The habitat shares of the four terrains: how much of the plane each covers,
// in percent of the whole. Terrain 46 takes what the others leave, at least 10,
// and all four are scaled to add up to 100.

#include <array>
#include <span>

class GMapItem;

struct GHabitatShares {
    // Indexed by terrain - 46.
    std::array<double, 4> share{0, 0, 0, 0};
    double Of(int terrain) const { return share[terrain - 46]; }
};

GHabitatShares ComputeHabitatShares(std::span<const GMapItem* const> areas);
