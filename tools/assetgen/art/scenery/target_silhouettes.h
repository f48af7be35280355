// The animals printed on the range's targets: drawn broadside outlines in
// the manner of printed game targets, facing right, all four legs showing.
#pragma once

#include "tools/assetgen/art/scenery/target_profile.h"

namespace art {

// `pixelsPerUnit` scales the drawing, which is some 270 units long from
// rump to nose; the heart lies low in the chest behind the near foreleg.
// The bull elk, head carried forward and the rack laid back over the
// shoulders, both antlers showing.
TargetProfile DrawElkSilhouette(double pixelsPerUnit);
// The black bear, about 170 units long, its muzzle printed lighter.
TargetProfile DrawBearSilhouette(double pixelsPerUnit);

} // namespace art
