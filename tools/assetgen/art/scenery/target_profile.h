// The outline of an animal for a range target: the species' own model,
// standing broadside and facing right, so that the printed silhouette has
// the animal's true proportions.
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

// The bear from its model; the elk from its drawn outline
// (elk_silhouette.h), which reads better as a flat print than the model's.
TargetProfile RenderTargetProfile(TargetAnimal animal, double pixelsPerMetre);

} // namespace art
