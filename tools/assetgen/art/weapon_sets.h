// The weapon pictures of control.spf and their effects, drawn by the art
// generator: the bow (41), the shotgun (46), the revolver with its scope (49),
// the muzzle loader (51), the scoped rifle (54), the rocket launcher (55),
// and the arrow (39), the explosion (44), the rocket (50), the black-powder
// smoke (52) and the muzzle puff (57).
#pragma once

#include "tools/assetgen/core/sprite_file.h"

#include <vector>

namespace art {

// Adds every weapon set to the control file being assembled (key index 0).
void AddWeaponSets(assetgen::SpriteFileBuilder& control);

namespace weapons {
struct WeaponPicture;
}
// The weapon pictures before quantisation, in the order AddWeaponSets adds them.
std::vector<weapons::WeaponPicture> AllWeaponPictures();

} // namespace art
