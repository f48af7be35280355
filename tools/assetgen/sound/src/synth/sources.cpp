/*
 * Generates the raw sounds: harmonic tones, filtered noise, struck bodies, clicks and plucked
 * strings. Each function fills a new signal of the requested length, one sample at a time, and
 * shapes it by a curve, a 60 dB decay or the losses of a delay line. The noisy ones draw from the
 * caller's generator and advance it, so the order of calls affects the result.
 */
#include "tools/assetgen/sound/src/synth/sources.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::sound {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

Signal tone(double seconds, const Curve& hz, const Curve& level,
            const std::vector<float>& harmonics) {
    Signal s(samplesFor(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = hz.at(t);
        double v = 0.0;
        for (std::size_t k = 0; k < harmonics.size(); ++k) {
            const double n = static_cast<double>(k + 1);
            // Harmonics that would fold back as false tones are dropped. The limit is 9922.5 Hz,
            // so at 3000 Hz the third is kept and the fourth ends the loop; later ones are higher
            // still.
            if (n * f >= 0.45 * kSampleRate)
                break;
            v += harmonics[k] * std::sin(n * phase);
        }
        s[i] = static_cast<float>(v * level.at(t));
        // Adding up the phase step by step keeps a gliding tone free of jumps, which computing it
        // from f * t would not. The wrap removes whole turns, so sin(n * phase) is unchanged for
        // each whole n.
        phase = std::fmod(phase + kTwoPi * f / kSampleRate, kTwoPi * 64.0);
    }
    return s;
}

Signal noiseThrough(Random& random, double seconds, Biquad filter, const Curve& level) {
    // The filter is this call's own copy, so its memory builds up over the samples here without
    // touching the caller's.
    return render(seconds, [&](double t) { return filter.process(random.noise()) * level.at(t); });
}

Signal strike(Random& random, const std::vector<Mode>& modes, double seconds, double spread) {
    Signal s(samplesFor(seconds), 0.0f);
    for (const Mode& m : modes) {
        const double hz = m.hz * (1.0 + random.between(-spread, spread));
        const double phase = random.between(0.0, kTwoPi);
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double env = decay60(t, m.decay);
            // 1e-4 is 80 dB down, reached after about 1.33 times the decay; the rest of this mode
            // is skipped as inaudible.
            if (env < 1e-4)
                break;
            // A 1 ms rise keeps the onset from clicking harder than the strike itself.
            const double rise = std::min(1.0, t / 0.001);
            s[i] += static_cast<float>(m.level * env * rise * std::sin(kTwoPi * hz * t + phase));
        }
    }
    return s;
}

Signal click(Random& random, double decay, double brightHz) {
    Biquad tone = lowpass(brightHz);
    // The extra fifth lets the click fall by 72 dB before it is cut off.
    return render(decay * 1.2,
                  [&](double t) { return tone.process(random.noise()) * decay60(t, decay); });
}

Signal pluck(Random& random, double hz, double decay, double seconds, double brightHz) {
    // The line holds one period in whole samples: 440 Hz gives 50.1, cut to 50. The minimum of 2
    // keeps very high pitches from leaving an empty line.
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kSampleRate / hz));
    std::vector<float> line(period);
    Biquad soft = lowpass(brightHz);
    for (int pass = 0; pass < 2; ++pass) // the second pass starts with the filter settled
        for (float& v : line)
            v = soft.process(random.noise());
    // Loss per round trip so that the string falls by 60 dB over decay.
    const double trips = decay * hz;
    // At 440 Hz and a decay of 1 s there are 440 trips, so each keeps about 0.984 of the level.
    const float loss = static_cast<float>(std::pow(10.0, -3.0 / std::max(1.0, trips)));
    Signal s(samplesFor(seconds));
    std::size_t pos = 0;
    float previous = 0.0f;
    for (float& out : s) {
        const float v = line[pos];
        // Averaging neighbouring samples dulls the line a little on each trip, so high harmonics
        // die away before the low ones.
        line[pos] = loss * 0.5f * (v + previous);
        previous = v;
        out = v;
        pos = (pos + 1) % period;
    }
    return s;
}

} // namespace assetgen::sound
