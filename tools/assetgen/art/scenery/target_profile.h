// The outline of an animal for a range target: the species' own model,
// standing broadside and facing right, so that the printed silhouette has
// the animal's true proportions.
#pragma once

#include "tools/assetgen/core/image.h"

namespace art {

enum class TargetAnimal { Elk, Bear };

struct TargetProfile {
    assetgen::RgbaImage image;     // cut to the animal; opaque where it is
    double vitalX = 0, vitalY = 0; // where its heart lies in the picture
};

TargetProfile RenderTargetProfile(TargetAnimal animal, double pixelsPerMetre);

} // namespace art
