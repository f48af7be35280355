/*
 * Builds a voice sample by sample. A pulse shaped by the position within the current period is
 * differenced, mixed with noise and fed to parallel bandpass filters, whose weighted sum passes a
 * DC blocker and two lowpasses before the level curve is applied. Filter memories, phase and the
 * previous pulse carry over between samples, so the steps must run in time order.
 */
#include "tools/assetgen/sound/src/synth/voice.h"

#include "tools/assetgen/sound/src/synth/filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::sound {

Signal speakVoice(Random& random, const VoiceShape& shape) {
    std::vector<Biquad> bank(shape.formants.size());
    Signal out(samplesFor(shape.seconds));
    double phase = 0.0;
    double periodScale = 1.0;
    double pulseGain = 1.0;
    float previousPulse = 0.0f;
    DcBlocker dc;
    Biquad dull = lowpass(shape.brightness);
    Biquad duller = lowpass(shape.brightness);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Retuning every 32 samples, about 1.5 ms, follows a glide closely without recomputing
        // each filter per sample. Sample 0 is included, so the bank is tuned before its first use.
        if (i % 32 == 0)
            for (std::size_t k = 0; k < bank.size(); ++k)
                bank[k].set(Biquad::Kind::Bandpass, shape.formants[k].hz.at(t),
                            shape.formants[k].q);

        // Rosenberg-style pulse: a smooth opening, a quicker closing, then closed.
        const double open = shape.openness;
        // With openness 0.5 the pulse rises until phase 0.3, falls back to zero by 0.5 and rests
        // for the remainder.
        double pulse = 0.0;
        if (phase < open * 0.6)
            pulse = 0.5 * (1.0 - std::cos(std::numbers::pi * phase / (open * 0.6)));
        else if (phase < open)
            pulse = std::cos(0.5 * std::numbers::pi * (phase - open * 0.6) / (open * 0.4));
        // The derivative of the flow is what radiates from the mouth.
        const float flow = static_cast<float>(pulse * pulseGain);
        // The difference between neighbouring samples is small, so it is scaled up before mixing
        // with the breath.
        const float voiced = (flow - previousPulse) * 8.0f;
        previousPulse = flow;

        const double breath = std::clamp(shape.breath.at(t), 0.0, 1.0);
        const float source =
            static_cast<float>((1.0 - breath) * voiced + breath * 0.6 * random.noise());

        float sum = 0.0f;
        for (std::size_t k = 0; k < bank.size(); ++k)
            sum += bank[k].process(source) * static_cast<float>(shape.formants[k].level);
        out[i] =
            duller.process(dull.process(dc.process(sum))) * static_cast<float>(shape.level.at(t));

        phase += shape.pitch.at(t) * periodScale / kSampleRate;
        if (phase >= 1.0) {
            // Keeping the fraction carries the overshoot into the next period, so the pitch does
            // not drift. The random factors are redrawn only here, which holds them steady within
            // a period.
            phase -= std::floor(phase);
            periodScale = 1.0 + shape.jitter * random.noise();
            pulseGain = 1.0 - shape.roughness * random.unit();
        }
    }
    return out;
}

} // namespace assetgen::sound
