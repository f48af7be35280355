// The trophy room's mounts drawn from the same models as the animals in the
// field: the head and neck (the shoulders for the larger animals) cut off
// where a taxidermist would, turned a little towards the room.
#pragma once

#include "tools/assetgen/art/animals/animal_kinds.h"
#include "tools/assetgen/core/image.h"

namespace art {

// The mount of the species, as large as fits in maxWidth x maxHeight,
// on a transparent surround (straight alpha).
assetgen::RgbaImage RenderMount(Species s, int maxWidth, int maxHeight);
// The pixel scale at which the mount just fits those bounds, and the mount
// drawn at a given scale (so that several mounts can share one).
double MountFitScale(Species s, int maxWidth, int maxHeight);
assetgen::RgbaImage RenderMountAt(Species s, double pixelsPerMetre);

} // namespace art
