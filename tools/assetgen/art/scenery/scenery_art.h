// Scenery pictures of the hunting areas, drawn with cairo: trees (their main
// picture standing on the frame's bottom centre, and the patch of ground at
// their base), rocks, shrubs, logs, stumps, willows, the bear bait and the
// tree-stand rail.
#pragma once

#include "tools/assetgen/art/scenery/area_style.h"
#include "tools/assetgen/core/image.h"

namespace art {

enum class TreeKind { Spruce = 0, Pine = 1, Fir = 2, Aspen = 3, Snag = 4 };

assetgen::RgbaImage DrawTree(TreeKind kind, const AreaStyle& style);
// The ground at a tree's foot (litter, roots, grass or snow), as wide as the
// tree's picture.
assetgen::RgbaImage DrawTreeBase(TreeKind kind, const AreaStyle& style, int width);

assetgen::RgbaImage DrawBoulder(const AreaStyle& style);
assetgen::RgbaImage DrawShrub(const AreaStyle& style);
assetgen::RgbaImage DrawLog(const AreaStyle& style);
assetgen::RgbaImage DrawOutcrop(const AreaStyle& style);
assetgen::RgbaImage DrawStump(const AreaStyle& style);
assetgen::RgbaImage DrawWillows(const AreaStyle& style);
assetgen::RgbaImage DrawBait(const AreaStyle& style);
assetgen::RgbaImage DrawStandRail(const AreaStyle& style);

// Lays snow on whatever in the picture has open air above it.
void LaySnow(assetgen::RgbaImage& image, double amount, unsigned seed);

} // namespace art
