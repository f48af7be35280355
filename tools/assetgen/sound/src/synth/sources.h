#pragma once
// Sound sources the recipes combine: generated samples, tones with harmonics,
// filtered noise, struck resonant bodies and plucked strings.

#include "tools/assetgen/sound/src/synth/envelope.h"
#include "tools/assetgen/sound/src/synth/filters.h"
#include "tools/assetgen/sound/src/synth/random.h"
#include "tools/assetgen/sound/src/synth/signal.h"

#include <cstddef>
#include <vector>

namespace assetgen::sound {

// Calls sample(t) once per sample, t in seconds from 0.
template <class F> Signal render(double seconds, F&& sample) {
    Signal s(samplesFor(seconds));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(sample(static_cast<double>(i) / kSampleRate));
    return s;
}

// A tone whose frequency and level follow curves; harmonic k (from 1) has the
// relative level harmonics[k - 1]. Harmonics above the band are left out.
Signal tone(double seconds, const Curve& hz, const Curve& level,
            const std::vector<float>& harmonics = {1.0f});

// Noise through one filter, shaped by a level curve.
Signal noiseThrough(Random& random, double seconds, Biquad filter, const Curve& level);

// One resonance of a struck body: frequency, time to fall by 60 dB, level.
struct Mode {
    double hz;
    double decay;
    double level;
};

// A body struck by a short noise impulse: the sum of its decaying resonances.
// Each mode's frequency is nudged by up to `spread` (a fraction) so that two
// strikes of one object are never identical.
Signal strike(Random& random, const std::vector<Mode>& modes, double seconds, double spread = 0.0);

// A short broadband impulse (a click) with the given decay and tone: the noise
// is lowpassed at brightHz.
Signal click(Random& random, double decay, double brightHz);

// A plucked string (Karplus-Strong) at hz with the given 60 dB decay; the
// pluck's noise is lowpassed at brightHz (a soft finger or a thick string is dull).
Signal pluck(Random& random, double hz, double decay, double seconds, double brightHz = 11000);

} // namespace assetgen::sound
