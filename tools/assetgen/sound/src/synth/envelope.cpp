/*
 * Evaluates the time curves and decays that shape levels and pitches.
 */
#include "tools/assetgen/sound/src/synth/envelope.h"

#include <cmath>

namespace assetgen::sound {

double Curve::at(double seconds) const {
    if (points_.empty())
        return 0.0;
    // Times outside the points hold the nearest end value; between points the value runs in a
    // straight line.
    if (seconds <= points_.front().first)
        return points_.front().second;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const auto& [t1, v1] = points_[i];
        if (seconds <= t1) {
            const auto& [t0, v0] = points_[i - 1];
            const double span = t1 - t0;
            return span <= 0 ? v1 : v0 + (v1 - v0) * (seconds - t0) / span;
        }
    }
    return points_.back().second;
}

// Falls to a thousandth, or -60 dB, at t = decaySeconds.
double decay60(double t, double decaySeconds) {
    return t < 0 ? 0.0 : std::exp(-6.907755 * t / decaySeconds);
}

double hitEnvelope(double t, double attack, double decay) {
    if (t < 0)
        return 0.0;
    // An attack of zero skips this branch, so it never divides by zero.
    if (t < attack)
        return t / attack;
    return decay60(t - attack, decay);
}

} // namespace assetgen::sound
