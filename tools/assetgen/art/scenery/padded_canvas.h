// A drawing surface for scenery that leaves room round the picture, so that
// no bough or leaf is cut off by the frame's edge, and then trims the result
// to what was drawn while keeping the base at the bottom centre.
#pragma once

#include "tools/assetgen/core/canvas.h"

namespace art {

class PaddedCanvas {
public:
    // The picture is drawn as if on a w x h canvas (origin at its top left).
    PaddedCanvas(int w, int h);
    cairo_t* cr() const { return canvas_.cr(); }
    // What was drawn, cut to its extent plus one clear pixel on the top and
    // the sides, symmetric about the middle of the nominal canvas; the bottom
    // edge stays the nominal canvas's bottom edge.
    assetgen::RgbaImage image() const;

private:
    int w_, h_;
    assetgen::Canvas canvas_;
};

} // namespace art
