#pragma once
// A plain feedback-delay reverberator for the outdoor echoes of shots and
// thunder: parallel damped combs into series all-passes.

#include "tools/assetgen/sound/src/synth/signal.h"

namespace assetgen::sound {

struct ReverbShape {
    double decay = 1.5;   // seconds for the tail to fall by 60 dB
    double size = 1.0;    // scales the delay lengths (1 = a wooded valley)
    double damping = 0.4; // 0 bright .. 1 dull
    double wet = 0.4;     // level of the tail against the dry sound
};

// Returns dry + wet tail; the result is longer than the input by the tail.
Signal reverberate(const Signal& dry, const ReverbShape& shape);

} // namespace assetgen::sound
