// The animal sprite files ("bear.spf" ...): the eleven frame sets in order,
// keyed on index 1, hotspots at the frames' top-left corners.
#pragma once

#include "ids/animal_sets.h"
#include "tools/assetgen/art/animals/animal_frames.h"
#include "tools/assetgen/core/bytes.h"

namespace art {

inline constexpr int kAnimalKey = 1;
// The one colour of the animals' ground shadows (a dark grey of the scene
// ramps), which the animals' own pixels never take; the game's hit test lets
// shots through it.
inline constexpr int kAnimalShadow = animal_set::GroundShadowIndex;

assetgen::Bytes EncodeAnimalFile(const AnimalFrames& frames);

} // namespace art
