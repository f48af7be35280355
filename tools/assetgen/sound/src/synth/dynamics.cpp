/*
 * Evens out or deepens the loudness differences of a signal in place. Both functions set a
 * threshold relative to the signal's peak, follow the level sample by sample and turn it into a
 * gain. A silent signal returns untouched, which keeps the threshold above zero for the divisions.
 */
#include "tools/assetgen/sound/src/synth/dynamics.h"

#include <algorithm>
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
        // With ratio 3, a level 8 times the threshold gets gain 8^(-2/3) = 0.25 and comes out at
        // twice the threshold.
        if (level > threshold)
            v = static_cast<float>(v * std::pow(level / threshold, 1.0 / c.ratio - 1.0));
    }
}

void expand(Signal& s, const Expansion& e) {
    const double peak = peakOf(s);
    if (peak <= 0.0)
        return;
    const double threshold = peak * std::pow(10.0, e.thresholdDb / 20.0);
    const double floor = std::pow(10.0, e.floorDb / 20.0);
    const double rise = 1.0 - std::exp(-1.0 / (e.attack * kSampleRate));
    const double fall = 1.0 - std::exp(-1.0 / (e.release * kSampleRate));
    // The gain itself glides (opening within a couple of milliseconds, closing
    // slower), so that it never steps and clicks.
    const double open = 1.0 - std::exp(-1.0 / (0.002 * kSampleRate));
    const double close = 1.0 - std::exp(-1.0 / (0.02 * kSampleRate));
    double level = 0.0;
    double gain = 1.0;
    for (float& v : s) {
        const double x = std::fabs(v);
        level += (x > level ? rise : fall) * (x - level);
        double target = 1.0;
        // With ratio 2, a level at half the threshold aims for gain 0.5; a floor of -20 dB stops
        // the target at 0.1. A zero level takes the floor directly.
        if (level < threshold)
            target =
                std::max(level > 0.0 ? std::pow(level / threshold, e.ratio - 1.0) : 0.0, floor);
        gain += (target > gain ? open : close) * (target - gain);
        v = static_cast<float>(v * gain);
    }
}

} // namespace assetgen::sound
