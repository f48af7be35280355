// The small things on the ground close to the hunter: grass clumps, flowers,
// stones and snow drifts, each drawn larger the nearer it stands and each
// with its shadow on the ground, so that the near ground has depth.
#pragma once

#include "tools/assetgen/art/panorama/paint.h"

#include <vector>

namespace art::pano {

// A picture under construction: W x H colours.
using Picture = std::vector<Col>;
inline Col& At(Picture& p, int col, int y) {
    return p[std::size_t(y) * W + Wrap(col)];
}

struct Tones {
    Col shade, mid, lit;
};

// `side` is the sun's side for the column (Sun::side): > 0 when it stands to
// the left of the view, so that shadows fall to the right.

// The shadow a thing `w` wide casts on the ground round its foot.
void GroundShadow(Picture& pic, double cx, double base, double w, double side, double strength);

// A clump of grass `h` pixels tall: tapering, curving blades from one root,
// dark at the root and lit towards the tips, the sunward blades lighter.
void GrassClump(Picture& pic, double cx, double base, double h, const Tones& t, double side,
                double seed);

// A few flower stems with their heads: `petal` lit on the sun's side.
void FlowerClump(Picture& pic, double cx, double base, double h, Col petal, const Tones& stem,
                 double side, double seed);

// A stone sunk in the ground: a few flat facets, lit on the sun's side,
// snow on its top when `snow`.
void Stone(Picture& pic, double cx, double base, double w, double h, const Tones& t, double side,
           bool snow, double seed);

// A wind drift of snow: a long gentle back rising to a crest, the steep lee
// face and the hollow beyond it in blue shade.
void SnowDrift(Picture& pic, double cx, double base, double w, double h, double side, double seed);

} // namespace art::pano
