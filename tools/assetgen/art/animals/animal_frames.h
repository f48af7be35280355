// The eleven frame sets of an animal file, rendered from the species' model
// and framed so that each set's heart-lung area lands on its vital zone and
// the feet stand on the bottom row, centred.
#pragma once

#include "tools/assetgen/art/animals/animal_kinds.h"
#include "tools/assetgen/art/animals/motion.h"
#include "tools/assetgen/art/render/image.h"

#include <string>
#include <vector>

namespace art {

struct AnimalSetSpec {
    int set;
    Action action;
    double heading; // radians: 0 facing screen right, + towards the viewer
    int frames;
    const char* name;
    // How far the camera looks down on the animal: a little, except where a
    // lying animal's folded or stretched legs must show.
    double elevation = 0.07;
    // Walking away, an animal carries its head a little higher, so that the
    // head and ears show over the back.
    double neckLift = 0;
    // Where set, the look down changes over the set to this by its last
    // frame: a dead animal seen a little more from above, so that its legs
    // stretched out towards the viewer show.
    double endElevation = -1;
};

// The sets in file order.
const std::vector<AnimalSetSpec>& AnimalSets();

struct AnimalSet {
    int set = 0;
    std::string name;
    std::vector<Image> frames; // all frames of a set have the same size
    // Per frame, the pixels (row by row) of the animal's shadow on the
    // ground round its feet; they lie only where the frame is transparent.
    std::vector<std::vector<bool>> shadows;
};

struct AnimalFrames {
    Species species;
    double pixelsPerMetre = 0;
    std::vector<AnimalSet> sets;
    const AnimalSet* find(int set) const;
};

AnimalFrames RenderAnimal(Species s);

// The picture of the species for a trophy mount: the standing side view,
// head up, at the given pixel scale.
Image RenderPortrait(Species s, double pixelsPerMetre, double heading);

} // namespace art
