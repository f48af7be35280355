// The hunter's animal lying dead in the grass, for the Field Notes panel:
// on its side, legs out towards the viewer, head on the ground to the right
// with its antlers, horns or round ears showing.
#pragma once

#include <cairo.h>

namespace assetgen::vignette {

enum class Species { Elk, Moose, Bear, Ram };

// Draws the animal with its body's foot on groundY, centred on x,
// `length` long from rump to nose.
void DownedAnimal(cairo_t* cr, Species species, double x, double groundY, double length);

} // namespace assetgen::vignette
