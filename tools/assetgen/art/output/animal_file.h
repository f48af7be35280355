// The animal sprite files ("bear.spf" ...): the eleven frame sets in order,
// keyed on index 1, hotspots at the frames' top-left corners.
#pragma once

#include "tools/assetgen/art/animals/animal_frames.h"
#include "tools/assetgen/core/bytes.h"

namespace art {

inline constexpr int kAnimalKey = 1;
// The one colour of the animals' ground shadows (a dark grey of the scene
// ramps), which the animals' own pixels never take.
inline constexpr int kAnimalShadow = 207;

assetgen::Bytes EncodeAnimalFile(const AnimalFrames& frames);

} // namespace art
