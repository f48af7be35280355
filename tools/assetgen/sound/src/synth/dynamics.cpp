/*
 * Evens out loudness by following the signal's level and turning down what exceeds a threshold
 * tied to its own peak.
 */
#include "tools/assetgen/sound/src/synth/dynamics.h"

#include <cmath>

namespace assetgen::sound {

void compress(Signal& s, const Compression& c) {
    const double peak = peakOf(s);
    if (peak <= 0.0)
        return;
    const double threshold = peak * std::pow(10.0, c.thresholdDb / 20.0);
    const double rise = 1.0 - std::exp(-1.0 / (c.attack * kSampleRate));
    const double fall = 1.0 - std::exp(-1.0 / (c.release * kSampleRate));
    double level = 0.0;
    for (float& v : s) {
        const double x = std::fabs(v);
        level += (x > level ? rise : fall) * (x - level);
        // With ratio 3, a level 8 times the threshold gets a gain of 8^(-2/3) = 0.25, leaving it
        // at twice the threshold.
        if (level > threshold)
            v = static_cast<float>(v * std::pow(level / threshold, 1.0 / c.ratio - 1.0));
    }
}

} // namespace assetgen::sound
