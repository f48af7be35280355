#include "tools/assetgen/art/scenery/target_profile.h"

#include "tools/assetgen/art/scenery/target_silhouettes.h"

namespace art {

TargetProfile RenderTargetProfile(TargetAnimal animal, double pixelsPerMetre) {
    // The drawings are about as many units long as the animals are centimetres.
    const double k = pixelsPerMetre / 100;
    return animal == TargetAnimal::Elk ? DrawElkSilhouette(k) : DrawBearSilhouette(k);
}

} // namespace art
