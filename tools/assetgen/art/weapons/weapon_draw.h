// Shared drawing for the weapon pictures: blued steel, walnut, gloves, and
// the stippled smoke and fire that stand in for translucency in keyed frames.
#pragma once

#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/core/image.h"

#include <cairo.h>

namespace art::weapons {

using assetgen::Colour;

inline const Colour kSteelDark{28, 32, 40};
inline const Colour kSteel{70, 78, 92};
inline const Colour kSteelLight{150, 160, 176};
inline const Colour kWalnutDark{58, 32, 16};
inline const Colour kWalnut{116, 68, 34};
inline const Colour kWalnutLight{170, 112, 60};
inline const Colour kGloveDark{52, 40, 28};
inline const Colour kGlove{104, 82, 56};
inline const Colour kGloveLight{150, 124, 88};
inline const Colour kBrass{190, 150, 60};

// A vertical band from x0 to x1 shaded as a round metal or wooden part:
// darker at both sides, a highlight left of the middle.
void FillRound(cairo_t* cr, double x0, double x1, Colour dark, Colour mid, Colour light);
// Fills the current path with FillRound's shading across [x0, x1].
void ShadePath(cairo_t* cr, double x0, double x1, Colour dark, Colour mid, Colour light);
// A gloved hand as a rounded blob with finger creases across it.
void Glove(cairo_t* cr, double cx, double cy, double w, double h, double angle, int fingers);
// Outline of the current path in a dark line, kept.
void Edge(cairo_t* cr, Colour c, double width = 1.0);

// Puffs of smoke or fire: round blobs whose density is `density` (0..1),
// stippled with an ordered pattern so that thin smoke shows the scene
// through it even though a keyed frame has no translucency.
struct Puff {
    double x, y, r;
};
void Stipple(assetgen::RgbaImage& image, double density);
assetgen::RgbaImage SmokeCloud(int w, int h, const Puff* puffs, int count, Colour dark,
                               Colour light, double density, unsigned seed);
assetgen::RgbaImage Fireball(int w, int h, double radius, double heat, unsigned seed);

} // namespace art::weapons
