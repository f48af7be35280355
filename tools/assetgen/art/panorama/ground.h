// The ground below the horizon: each area's own cover (meadow and stream,
// sage and dry grass, forest clearing, wind-packed snow, the range's
// meadow), and the small things standing on it far and near, painted into
// the panorama in the game's own projection.
#pragma once

#include "tools/assetgen/art/panorama/near_ground.h"
#include "tools/assetgen/art/panorama/paint.h"
#include "tools/assetgen/art/panorama/ridges.h"

#include <vector>

namespace art::pano {

struct GroundSetting {
    int area = 1;
    int horizon = 480;
    double seed = 0;
    double streamBearing = 0; // where the valley's stream passes closest
};

// The ground's own colour at a pixel below the horizon.
Col GroundPixel(const GroundSetting& g, const Sun& sun, int col, int y, Col haze);

// Bushes, willows, rocks, tufts, the range's backstop: painted over the
// ground from the farthest to the nearest.
void PaintGroundObjects(const GroundSetting& g, const Sun& sun, const SkyLook& sky,
                        Picture& picture);

} // namespace art::pano
