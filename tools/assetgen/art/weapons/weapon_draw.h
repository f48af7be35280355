// Shared drawing for the weapon pictures: blued steel, walnut, gloves, and
// the stippled smoke and fire that stand in for translucency in keyed frames.
#pragma once

#include "tools/assetgen/core/canvas.h"
#include "tools/assetgen/core/image.h"

#include <cairo.h>
#include <initializer_list>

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

// The tones of one material: shadow, body, highlight and the outline.
struct Tones {
    Colour dark, mid, light, line;
};
inline const Tones kBlued{{22, 26, 34}, {60, 68, 86}, {146, 158, 182}, {8, 10, 14}};
inline const Tones kWalnutTones{{62, 32, 14}, {124, 74, 36}, {190, 132, 72}, {36, 18, 6}};
inline const Tones kLeather{
    {96, 70, 40}, {170, 136, 90}, {226, 200, 150}, {44, 30, 14}}; // buckskin
inline const Tones kBlaze{{124, 36, 8}, {208, 84, 20}, {248, 152, 62}, {70, 20, 4}};
inline const Tones kStainless{{66, 70, 80}, {138, 144, 156}, {220, 224, 232}, {24, 26, 32}};
inline const Tones kRubber{{14, 14, 16}, {36, 36, 40}, {92, 94, 100}, {4, 4, 4}};

struct P {
    double x, y;
};

// Paths (the current path is replaced).
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Poly(cairo_t* cr, std::initializer_list<P> pts);
// A closed smooth outline through the points (a Catmull-Rom loop).
void Blob(cairo_t* cr, std::initializer_list<P> pts);
// A tube from a to b with end radii ra and rb, rounded at both ends.
void Capsule(cairo_t* cr, P a, P b, double ra, double rb);

// Fills the current path as a rounded part lit from the upper left: the
// shading runs across it from `lit` (its lit edge) to `shade`; then outlines
// it in the material's line colour and clears the path.
void Solid(cairo_t* cr, P lit, P shade, const Tones& t, double line = 1.0);
// The same without the outline.
void Fill(cairo_t* cr, P lit, P shade, const Tones& t);

// A gloved fist seen from its back: the knuckles and curled fingers towards
// local -y, the wrist and cuff towards +y, the thumb on `thumbSide` (-1 left,
// +1 right). `size` is the width of the hand in pixels; `angle` turns it.
void Fist(cairo_t* cr, P centre, double size, double angle, int thumbSide,
          const Tones& glove = kLeather);
// How much of a gripping hand shows: all of it, or with its thumb (and,
// for a hand wrapped round another, its fingers too) hidden under the
// other hand.
enum class HandShows { Whole, ThumbHidden, BackOnly };
// A gloved hand closed round an upright bar (a stock's wrist, a pistol grip,
// a bow's handle) seen from behind and above: the back of the hand on
// `side` (+1 right, -1 left) of the bar, the fingers closing round it one by
// one, their tips showing round its other edge, the thumb laid over the
// top. `bar` is the bar's width at `centre`; `angle` leans the bar.
void GripHand(cairo_t* cr, P centre, double bar, int side, double angle = 0,
              const Tones& glove = kLeather, HandShows shows = HandShows::Whole);
// A gloved hand cupping a round part from below, seen from behind: the heel
// of the hand under it, the thumb forward along its left side, the curled
// fingertips over its right side. `width` is the part's width at `centre`.
void CuppingHand(cairo_t* cr, P centre, double width, const Tones& glove = kLeather);
// A jacket sleeve from the wrist `from` out to `to`, widening.
void Sleeve(cairo_t* cr, P from, P to, double r0, double r1, const Tones& t = kBlaze);
// The eyepiece of a scope seen from behind: the rubber eyecup, the steel
// bell, and the lens (rx by ry, in the lens marker, to lie within the
// frame's lens window) with a duplex reticle. `outerY`, when given, flattens
// the cup to that height where the frame leaves no more room above.
void Eyepiece(cairo_t* cr, double cx, double cy, double outer, double rx, double ry,
              double outerY = 0);
// A cloud of gun smoke round (cx, cy): `count` puffs of varied size and
// place (fixed by `seed`), painted as one mass in three greys, its shadow
// below and to the right, its light above and to the left.
void Smoke(cairo_t* cr, double cx, double cy, double spreadX, double spreadY, double size,
           int count, unsigned seed);
// A star of fire: the muzzle flash, brightest in the middle.
void Flash(cairo_t* cr, double cx, double cy, double r, double squash = 0.7, double turn = 0);

// A vertical band from x0 to x1 shaded as a round metal or wooden part:
// darker at both sides, a highlight left of the middle.
void FillRound(cairo_t* cr, double x0, double x1, Colour dark, Colour mid, Colour light);
// Fills the current path with FillRound's shading across [x0, x1].
void ShadePath(cairo_t* cr, double x0, double x1, Colour dark, Colour mid, Colour light);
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
