// Parts the tree painters share, and the painters of the kinds that have a
// file of their own.
#pragma once

#include "tools/assetgen/art/scenery/area_style.h"
#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/core/image.h"

namespace art {

// A trunk from its flared foot at `base` up to `top`, w0 wide at the foot
// and w1 at the top, shaded round as a cylinder lit from the left.
void Trunk(cairo_t* cr, double cx, double base, double top, double w0, double w1,
           assetgen::Colour dark, assetgen::Colour mid, assetgen::Colour light);

// Breaks the bark of a trunk standing in the middle of `image` (its pixels
// that are reddish brown within half of `footWidth` of the middle) into
// plates with dark furrows between them, keeping the trunk's light.
void BarkPlates(assetgen::RgbaImage& image, double footWidth, unsigned seed);

// A rounded mass of small leaves centred on (x, y): dense inside, thinning
// out at its airy edge, each leaf lit by where it sits on the mass's dome;
// `light` shifts the whole mass lighter or darker, `gold` is the share of
// yellowed leaves; `leafSize` scales the leaves.
struct Mass {
    double x, y, rx, ry, light;
};
void LeafMass(cairo_t* cr, const Mass& m, const AreaStyle& s, Dice& dice, double gold,
              double leafSize = 1);

assetgen::RgbaImage Ponderosa(const AreaStyle& s, int w, int h, unsigned seed);
assetgen::RgbaImage Aspen(const AreaStyle& s, int w, int h, unsigned seed);
assetgen::RgbaImage Snag(const AreaStyle& s, int w, int h, unsigned seed);

} // namespace art
