// The forests on the ranges, drawn as trees rather than as a texture: row
// upon row of spruce spires, each with its own tiered outline, lit down its
// sunward side, the farther rows up the slope hazier, whole stands taller or
// darker than the next; aspen groves as clumps of round lit crowns among
// them; and, at the foot of the nearest wood, single trees standing out on
// the ground in front of it.
#pragma once

#include "tools/assetgen/art/panorama/near_ground.h"
#include "tools/assetgen/art/panorama/ridges.h"

#include <cstdint>
#include <vector>

namespace art::pano {

// What the land pass left for the forest painter, pixel by pixel.
struct LandMap {
    // Which range a pixel shows: -1 sky, 0.. the ranges farthest first, and
    // `ranges` for the ground.
    std::vector<std::int8_t> front;
    std::vector<RidgeSample> sample; // for range pixels
    std::vector<bool> treed;         // a tree is painted here
    int ranges = 0;
    int horizon = 0;
    explicit LandMap(int n, int horizonY)
        : front(std::size_t(W) * H, -1), sample(std::size_t(W) * H),
          treed(std::size_t(W) * H, false), ranges(n), horizon(horizonY) {}
    std::size_t at(int col, int y) const { return std::size_t(y) * W + Wrap(col); }
};

// Paints the trees of range `index` over the picture; `haze` per column is
// the air's colour. Trees never cover a nearer range; those of the nearest
// range may stand on the ground just below the horizon.
void PaintForest(const Ridge& r, int index, const Sun& sun, const std::vector<Col>& haze,
                 LandMap& land, Picture& picture);

} // namespace art::pano
