// A sprite painted pixel by pixel, with room round it like PaddedCanvas,
// and the finish every scenery picture gets: a dark edge on the side away
// from the light and a light one towards it, so forms read at any scale.
#pragma once

#include "tools/assetgen/art/panorama/paint.h"
#include "tools/assetgen/core/image.h"

namespace art {

using pano::Col;

class PixelSprite {
public:
    // Painted as if on a w x h canvas (origin top left, ground on the bottom).
    PixelSprite(int w, int h);
    void set(int x, int y, Col c);
    bool opaque(int x, int y) const;
    Col get(int x, int y) const;
    // Cut to what was painted, as PaddedCanvas::image does.
    assetgen::RgbaImage image() const;

private:
    int w_, h_;
    assetgen::RgbaImage all_;
};

// What was drawn in `all` (nominal width `w` placed at `margin`), cut to its
// extent plus one clear pixel on the top and the sides, symmetric about the
// middle; the bottom edge stays.
assetgen::RgbaImage TrimToPicture(const assetgen::RgbaImage& all, int margin, int w);

// The picture made smaller by `k` (below 1): each pixel the average of the
// opaque ones in the block it covers, opaque if half the block was.
assetgen::RgbaImage Shrink(const assetgen::RgbaImage& image, double k);

// Darkens the opaque pixels that border the clear on the right and below,
// lightens those that border it on the left and above (light from the
// upper left).
void FinishEdges(assetgen::RgbaImage& image, double dark = 0.7, double light = 1.12);

} // namespace art
