#pragma once
// Level control: a gentle compressor that evens out loud and quiet syllables
// of speech before it is normalised.

#include "tools/assetgen/sound/src/synth/signal.h"

namespace assetgen::sound {

struct Compression {
    double thresholdDb = -18.0; // relative to the signal's own peak
    double ratio = 3.0;         // above the threshold, level rises 1/ratio as fast
    double attack = 0.005;      // seconds for the level follower to rise
    double release = 0.08;      // seconds for it to fall
};

// Parts below the threshold keep their level; louder parts are turned down.
void compress(Signal& s, const Compression& c);

} // namespace assetgen::sound
