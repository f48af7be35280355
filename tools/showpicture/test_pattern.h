#pragma once
// The generated test picture: 640 x 480, every palette index in a 16 x 16 grid
// of 40 x 20 cells over the top 320 rows, then a grey ramp, then a black and
// white checker, inside a one-pixel white frame. Its palette is a 6 x 6 x 6
// colour cube (indices 0-215) and a grey ramp (216-255).

#include "engine/graphics/dib.h"

// Fills dib with the pattern and its palette.
bool MakeTestPattern(GDIB& dib);

// The pattern's colour of index i as (red, green, blue).
GColour TestPatternColour(int index);
