/*
 * Computes the coefficients of a second-order filter section and runs samples through it one at a
 * time. The chosen response, frequency and q become five coefficients, already divided by a0, and
 * each output combines them with the current input, the last two inputs and the last two outputs.
 * The smoother's step is worked out here too.
 */
#include "tools/assetgen/sound/src/synth/filters.h"

#include "tools/assetgen/sound/src/synth/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::sound {

void Biquad::set(Kind kind, double hz, double q, double gainDb) {
    // Keeps w between 0 and pi, so its sine, and with it alpha for a positive q, stays above zero;
    // the upper limit is 10804.5 Hz.
    hz = std::clamp(hz, 10.0, 0.49 * kSampleRate);
    const double w = 2.0 * std::numbers::pi * hz / kSampleRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (kind) {
    case Kind::Lowpass:
        b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case Kind::Highpass:
        b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case Kind::Bandpass:
        b0 = alpha, b1 = 0, b2 = -alpha;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case Kind::Peak: {
        // The gain at the centre is a squared, hence 40 and not 20: 20 dB gives a = 3.16 and a
        // gain of 10.
        const double a = std::pow(10.0, gainDb / 40.0);
        b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
        a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
        break;
    }
    }
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x;
    y2_ = y1_, y1_ = y;
    return static_cast<float>(y);
}

OnePole::OnePole(double hz)
    : a_(static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * hz / kSampleRate))) {}

} // namespace assetgen::sound
