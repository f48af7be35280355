#pragma once
// Level control: a gentle compressor that evens out loud and quiet syllables
// of speech before it is normalised, and an expander that lets the pauses
// between words fall quieter still, so that each word stands apart.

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

struct Expansion {
    double thresholdDb = -30.0; // relative to the signal's own peak
    double ratio = 2.0;         // below the threshold, level falls ratio times as fast
    double floorDb = -20.0;     // the most it turns anything down
    double attack = 0.001;      // seconds for the level follower to rise (a word's onset)
    double release = 0.03;      // seconds for it to fall
};

// Parts above the threshold keep their level; quieter parts are turned down.
void expand(Signal& s, const Expansion& e);

} // namespace assetgen::sound
