/*
 * Builds the sounds that several recipes share by summing filtered noise, struck resonances and
 * swept tones into one signal. Each layer has its own envelope, and the random ones draw from the
 * caller's generator, so changing the number or order of draws also changes whatever the caller
 * makes afterwards. Filters carry state from sample to sample, which is why each layer gets its
 * own.
 */
#include "tools/assetgen/sound/src/recipes/shared_pieces.h"

#include "tools/assetgen/sound/src/synth/filters.h"
#include "tools/assetgen/sound/src/synth/sources.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::sound::recipes {

// The crack is rendered for three times its decay and the body for 1.2 times. Since decay60 is
// down to a thousandth after one decay time, the cut at the end is inaudible. With the default
// bodyDecay of 0.25 the body lasts 0.3 s.
Signal blast(Random& r, const Blast& b) {
    Biquad crackTone = highpass(b.crackHz);
    Signal s = render(b.crackDecay * 3, [&](double t) {
        return crackTone.process(r.noise()) * b.crackLevel * decay60(t, b.crackDecay);
    });
    Biquad bodyTone = lowpass(b.bodyHz, 0.9);
    Biquad bodyLow = highpass(40);
    Signal body = render(b.bodyDecay * 1.2, [&](double t) {
        const double env = hitEnvelope(t, 0.0015, b.bodyDecay);
        return bodyLow.process(bodyTone.process(r.noise())) * env;
    });
    mixInto(s, body, 0.0);
    // The pitch starts at 2.5 times thumpHz and reaches it after 40 ms, so the default 55 Hz thump
    // falls from 137.5 Hz.
    Signal thump = tone(b.thumpDecay * 1.2, Curve{{0, b.thumpHz * 2.5}, {0.04, b.thumpHz}},
                        Curve{{0, 0}, {0.002, b.thumpLevel}, {b.thumpDecay, b.thumpLevel * 0.001}},
                        {1.0f, 0.3f});
    mixInto(s, thump, 0.0);
    return s;
}

void addValleyEchoes(Signal& s, Random& r, int count, double firstDelay, double gain) {
    // Each echo is made from this copy, taken before the first one is mixed in; reading from s
    // would echo the earlier echoes as well.
    const Signal dry = s;
    double delay = firstDelay;
    double level = gain;
    for (int i = 0; i < count; ++i) {
        // Later echoes are duller as well as quieter: the cutoff goes 1800, 900, 600 Hz, while the
        // level shrinks to 0.55 of the one before.
        Biquad dull = lowpass(1800.0 / (1.0 + i));
        Signal echo(dry.size());
        for (std::size_t k = 0; k < dry.size(); ++k)
            echo[k] = dull.process(dry[k]);
        mixInto(s, echo, delay, static_cast<float>(level));
        delay += r.between(0.25, 0.6);
        level *= 0.55;
    }
}

Signal metalClack(Random& r, double size, double level) {
    // Dividing the pitches and multiplying the decays by size makes a larger part ring lower and
    // longer. At size 0.8 the first mode is 2875 Hz with a decay of 0.04 s. Size must be above
    // zero.
    const std::vector<Mode> steel = {{2300 / size, 0.05 * size, 1.0},
                                     {3650 / size, 0.035 * size, 0.7},
                                     {5200 / size, 0.025 * size, 0.5},
                                     {7400 / size, 0.018 * size, 0.35},
                                     {1250 / size, 0.03 * size, 0.4}};
    Signal s = strike(r, steel, 0.09 * size + 0.02, 0.04);
    scale(s, 0.35f);
    mixInto(s, click(r, 0.004, 9000), 0.0, 0.9f);
    scale(s, static_cast<float>(level));
    return s;
}

Signal metalSlide(Random& r, double seconds, double hz, double level) {
    Biquad band = bandpass(hz, 1.6);
    Biquad high = highpass(hz * 1.8);
    const double rasp = r.between(70, 130);
    const Curve shape = swell(seconds, seconds * 0.2, seconds * 0.3, level);
    return render(seconds, [&](double t) {
        // A surface drags in tiny catches; their rate gives the rasp its grain.
        const double grain =
            0.6 + 0.4 * std::sin(2 * std::numbers::pi * rasp * t + r.between(0, 0.6));
        const float n = r.noise();
        return (band.process(n) * 0.8 + high.process(n) * 0.3) * grain * shape.at(t);
    });
}

Signal woodKnock(Random& r, double size, double level) {
    const std::vector<Mode> wood = {{320 / size, 0.06 * size, 1.0},
                                    {780 / size, 0.04 * size, 0.6},
                                    {1450 / size, 0.025 * size, 0.4},
                                    {2600 / size, 0.012 * size, 0.25}};
    Signal s = strike(r, wood, 0.12 * size, 0.05);
    mixInto(s, click(r, 0.003, 5000), 0.0, 0.7f);
    scale(s, static_cast<float>(level));
    return s;
}

Signal hoofOnRock(Random& r, double weight) {
    const double size = r.between(0.85, 1.2);
    const std::vector<Mode> stone = {{1900 / size, 0.03, 1.0},
                                     {3100 / size, 0.02, 0.6},
                                     {850 / size, 0.04, 0.5 * weight},
                                     {4700 / size, 0.012, 0.3}};
    Signal s = strike(r, stone, 0.09, 0.06);
    // Only the stone's ring is halved here; the thud, click and pebbles are mixed in later and
    // keep their own levels.
    scale(s, 0.5f);
    // The hoof's own dull thud under the stone's ring.
    Biquad thud = lowpass(350);
    mixInto(
        s, render(0.06, [&](double t) { return thud.process(r.noise()) * 3.0 * decay60(t, 0.05); }),
        0.0, static_cast<float>(weight));
    mixInto(s, click(r, 0.003, 7000), 0.0, 0.6f);
    if (r.chance(0.4)) {
        // The draw is cut to a whole number, so 3.7 gives five pebbles and 0.2 gives two.
        const int pebbles = 2 + static_cast<int>(r.between(0, 4));
        for (int i = 0; i < pebbles; ++i) {
            const std::vector<Mode> pebble = {{r.between(3500, 6500), 0.012, 1.0}};
            mixInto(s, strike(r, pebble, 0.03), r.between(0.03, 0.2),
                    static_cast<float>(r.between(0.1, 0.25)));
        }
    }
    scale(s, static_cast<float>(r.between(0.75, 1.0)));
    return s;
}

Curve swell(double seconds, double attack, double release, double peak) {
    // When attack and release together exceed the length, the release gives way and the points
    // stay in time order. For 0.1 s with attack 0.08 and release 0.05, hold is 0.08 and the fall
    // takes 0.02 s.
    const double hold = std::max(attack, seconds - release);
    return Curve{{0, 0}, {attack, peak}, {hold, peak}, {seconds, 0}};
}

} // namespace assetgen::sound::recipes
