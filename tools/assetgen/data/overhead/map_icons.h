// The overhead map's small icons, drawn pixel by pixel so that each reads
// at 1x: the animals (15 x 15 side-view silhouettes told apart by their
// outlines), the features the hunter places or finds (13 x 13) and the trees
// (5 x 7). A pale one-pixel halo lifts each off any ground of the map.
#pragma once

#include "tools/assetgen/core/image.h"

namespace assetgen {

enum class MapAnimal { Ram, Moose, Elk, Bear };
enum class MapFeature { Bait, TreeStand, TrackMark, TargetRange, Marker };

RgbaImage AnimalMapIcon(MapAnimal animal);
RgbaImage FeatureMapIcon(MapFeature feature);
// Trees of scenery types 0 spruce, 1 pine, 2 fir, 3 aspen.
RgbaImage TreeMapIcon(int type);

} // namespace assetgen
