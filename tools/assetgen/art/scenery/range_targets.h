// The target range's pictures: three paper targets on stands, the bullet
// hole and the arrow stuck in a target.
#pragma once

#include "tools/assetgen/core/image.h"
#include "tools/assetgen/core/sprite_file.h"

#include <vector>

namespace art {

struct TargetPicture {
    int set;
    const char* name;
    assetgen::Hotspot bullseye; // frame pixel the range scores against
    assetgen::RgbaImage image;
};

// Sets 20, 19 and 18.
std::vector<TargetPicture> DrawTargets();
// Bullseyes are drawn this many frame pixels across.
inline constexpr int kBullseyeDiameter = 30;

assetgen::RgbaImage DrawBulletHole();
// The arrow in a target, impact point at (6, 19).
assetgen::RgbaImage DrawStuckArrow();
inline constexpr assetgen::Hotspot kArrowImpact{6, 19};

} // namespace art
