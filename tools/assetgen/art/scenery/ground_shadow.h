// The soft pool of shade a thing throws on the ground round its foot: an
// oval in the area's shadow colours, darkest in its core, breaking up into
// the ground at its rim so that it has no hard outline against whatever
// panorama it stands on.
#pragma once

#include "tools/assetgen/art/scenery/area_style.h"
#include "tools/assetgen/core/image.h"

namespace art {

// Paints the shade centred on (cx, cy) with half axes rx, ry into the clear
// pixels of `image`, so it lies behind what is already drawn there; with
// `overGround` what is drawn there (grass, litter) falls into the shade too.
void PaintGroundShadow(assetgen::RgbaImage& image, double cx, double cy, double rx, double ry,
                       const AreaStyle& style, bool overGround = false);

// The same with the thing's foot, the columns [footLeft, footRight] on row
// footRow: right against it the shade is deepest, as where an object meets
// the ground no light gets in.
void PaintGroundShadow(assetgen::RgbaImage& image, double cx, double cy, double rx, double ry,
                       const AreaStyle& style, int footLeft, int footRight, int footRow);

// The picture standing in its shade: the oval spans the thing's foot (what
// is opaque in its bottom rows) and a little more, thrown to the right away
// from the light, and reaches a few rows in front of the foot; the picture
// grows by those rows and, where the oval needs it, by columns on both sides
// (its bottom centre stays its bottom centre).
assetgen::RgbaImage WithGroundShadow(const assetgen::RgbaImage& image, const AreaStyle& style,
                                     double spread = 1.15);

} // namespace art
