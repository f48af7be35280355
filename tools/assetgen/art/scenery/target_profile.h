// The outline of an animal for a range target, standing broadside and
// facing right, in the animal's true proportions.
#pragma once

#include "tools/assetgen/core/image.h"

#include <vector>

namespace art {

enum class TargetAnimal { Elk, Bear };

struct TargetProfile {
    assetgen::RgbaImage image;     // cut to the animal; opaque where it is
    double vitalX = 0, vitalY = 0; // where its heart lies in the picture
    // Per pixel, 1 where only the animal's far side shows (the far legs and
    // antler), which prints a shade lighter; empty when not known.
    std::vector<unsigned char> far;
};

// Drawn outlines (target_silhouettes.h), which read better as flat prints
// than the models' renders.
TargetProfile RenderTargetProfile(TargetAnimal animal, double pixelsPerMetre);

} // namespace art
