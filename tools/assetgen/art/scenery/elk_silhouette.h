// The bull elk printed on the range's elk target: a drawn broadside outline
// in the manner of a printed game target, facing right, head carried forward
// and the rack laid back over the shoulders, both antlers and all four legs
// showing.
#pragma once

#include "tools/assetgen/art/scenery/target_profile.h"

namespace art {

// `pixelsPerUnit` scales the drawing, which is some 270 units long from
// rump to nose; the heart lies low in the chest behind the near foreleg.
TargetProfile DrawElkSilhouette(double pixelsPerUnit);

} // namespace art
