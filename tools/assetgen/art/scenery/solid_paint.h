// Painting helpers for the solid scenery (rocks, stumps, logs, the bait):
// the light they are lit by, snow, bark and the end grain of sawn wood.
#pragma once

#include "tools/assetgen/art/scenery/area_style.h"
#include "tools/assetgen/art/scenery/pixel_sprite.h"

namespace art {

Col C(assetgen::Colour c);

// Diffuse light from the upper left and a little in front, in [0, 1].
double Lambert(double nx, double ny, double nz);

inline const Col kSnowShade{164, 180, 212}, kSnowMid{222, 228, 240}, kSnowLit{250, 251, 253};
Col Snow(double lit);

// Bark of the area's trees by its light, darkened into a furrow.
Col BarkTone(const AreaStyle& s, double lit, double furrow);

// The end of a sawn trunk at radius r (0 heart, 1 bark) and angle a.
Col EndGrain(double r, double a, const AreaStyle& s, double lit);

// Grass tufts or a little drifted snow along the foot of a thing, so that
// it stands in the ground rather than on it.
void Foot(PixelSprite& sp, double x0, double x1, double base, const AreaStyle& s, double seed);

// A drift banked on the ground at (cx, base): a low mound rx wide and ry
// high, blue in its body and on its right flank, its crest lit up on the
// left, its top a little lumpy.
void SnowMound(PixelSprite& sp, double cx, double base, double rx, double ry, double seed);

// A round log from (x0, y0) to (x1, y1) of radius r, lit as a cylinder,
// its bark furrowed along its length; the end at (x0, y0) is sawn and
// shows its end grain towards the viewer. Snow lies along its top when the
// area has snow.
void PaintLog(PixelSprite& sp, double x0, double y0, double x1, double y1, double r,
              const AreaStyle& s, double seed);

} // namespace art
