// Weather and the background loops of the hunting areas. Every loop is built
// so that its end runs straight on into its start: slow modulations complete
// whole cycles within the loop, continuous noise is cross-faded across the
// join, and single events (drops, bubbles) wrap around it.

#include "tools/assetgen/sound/src/recipes/recipes.h"
#include "tools/assetgen/sound/src/recipes/shared_pieces.h"
#include "tools/assetgen/sound/src/synth/filters.h"
#include "tools/assetgen/sound/src/synth/sources.h"

#include <cmath>
#include <numbers>

namespace assetgen::sound::recipes {

namespace {

constexpr double kCross = 1.0;

// Gusts: a sum of slow sines that each complete whole cycles in `period`.
struct Gusts {
    double period;
    double phase[3];
    double at(double t) const {
        const double w = 2 * std::numbers::pi * t / period;
        const double v = 0.5 * std::sin(2 * w + phase[0]) + 0.3 * std::sin(3 * w + phase[1]) +
                         0.2 * std::sin(7 * w + phase[2]);
        return 0.5 + 0.5 * v; // 0..1
    }
};

Gusts gusts(Random& r, double period) {
    return {period, {r.between(0, 6.28), r.between(0, 6.28), r.between(0, 6.28)}};
}

} // namespace

Signal alpineWindLoop(Random& r) {
    constexpr double kLoop = 12.0;
    const Gusts g = gusts(r, kLoop);
    Biquad roar = lowpass(450);
    Biquad howl = bandpass(600, 7.0);
    Biquad howl2 = bandpass(900, 9.0);
    Biquad hiss = highpass(2500);
    Signal s = render(kLoop + kCross, [&](double t) {
        const double gust = g.at(t);
        if (samplesFor(t) % 64 == 0) {
            howl.set(Biquad::Kind::Bandpass, 450 + 450 * gust, 7.0);
            howl2.set(Biquad::Kind::Bandpass, 700 + 600 * gust, 9.0);
        }
        const float n = r.noise();
        return roar.process(n) * (0.5 + 0.6 * gust) + howl.process(n) * (0.3 + 1.2 * gust * gust) +
               howl2.process(n) * 0.6 * gust + hiss.process(n) * 0.08 * gust;
    });
    return makeSeamlessLoop(s, kLoop, kCross);
}

Signal forestWindLoop(Random& r) {
    constexpr double kLoop = 12.0;
    const Gusts g = gusts(r, kLoop);
    Biquad body = bandpass(380, 0.7);
    Biquad low = lowpass(700);
    Biquad leaves = bandpass(2200, 0.8);
    Biquad leavesTop = lowpass(4500);
    double flutter = 0.0;
    Signal s = render(kLoop + kCross, [&](double t) {
        const double gust = g.at(t);
        // Leaves rustle in little flurries that come more often in a gust.
        if (r.chance(gust * 40.0 / kSampleRate))
            flutter = 1.0;
        flutter *= 0.9997;
        const float n = r.noise();
        return body.process(n) * (0.25 + 0.9 * gust * gust) + low.process(n) * (0.3 + 0.5 * gust) +
               leavesTop.process(leaves.process(n)) * (0.04 + 0.25 * gust * gust) *
                   (0.5 + 0.5 * flutter);
    });
    return makeSeamlessLoop(s, kLoop, kCross);
}

Signal streamLoop(Random& r) {
    constexpr double kLoop = 10.0;
    const Gusts g = gusts(r, kLoop);
    Biquad rush = bandpass(900, 0.6);
    Biquad high = highpass(2500);
    Signal bed = render(kLoop + kCross, [&](double t) {
        const float n = r.noise();
        return rush.process(n) * (0.5 + 0.15 * g.at(t)) + high.process(n) * 0.08;
    });
    Signal s = makeSeamlessLoop(bed, kLoop, kCross);
    // Bubbles: little tones rising as air pockets collapse.
    for (int i = 0; i < 1400; ++i) {
        const double hz = r.between(450, 2200);
        const double len = r.between(0.015, 0.05);
        Signal bubble = tone(len, Curve{{0, hz}, {len, hz * r.between(1.3, 1.9)}},
                             Curve{{0, 0}, {0.002, 1.0}, {len, 0.0}});
        mixIntoWrapped(s, bubble, r.between(0, kLoop), static_cast<float>(r.between(0.05, 0.3)));
    }
    return s;
}

Signal rainLoop(Random& r) {
    constexpr double kLoop = 10.0;
    Biquad hissHigh = highpass(500);
    Biquad hissLow = lowpass(6500);
    Signal bed = render(kLoop + kCross, [&](double) {
        return hissLow.process(hissHigh.process(r.noise())) * 0.35;
    });
    Signal s = makeSeamlessLoop(bed, kLoop, kCross);
    // Drops on leaves, ground and rock.
    for (int i = 0; i < 6000; ++i) {
        Biquad tick = bandpass(r.between(1500, 6000), 1.5);
        const double decay = r.between(0.004, 0.015);
        Signal drop = render(decay * 1.5,
                             [&](double t) { return tick.process(r.noise()) * decay60(t, decay); });
        mixIntoWrapped(s, drop, r.between(0, kLoop), static_cast<float>(r.between(0.1, 0.6)));
    }
    return s;
}

Signal thunder(Random& r) {
    // A sharp near crack, then the long roll of the strike's far parts.
    Biquad crackTone = highpass(800);
    Signal s = render(
        0.4, [&](double t) { return crackTone.process(r.noise()) * 0.6 * decay60(t, 0.25); });
    Biquad rumbleTone = lowpass(160, 0.8);
    Biquad rumbleTop = lowpass(600);
    std::vector<std::pair<double, double>> rolls = {{0.0, 0.0}};
    double t = 0.05;
    while (t < 5.0) {
        const double peak = r.between(0.4, 1.0) * (1.0 - t / 6.0);
        rolls.emplace_back(t + r.between(0.1, 0.3), peak);
        rolls.emplace_back(t + r.between(0.35, 0.7), peak * 0.3);
        t += r.between(0.5, 1.1);
    }
    rolls.emplace_back(6.0, 0.0);
    const Curve level{std::move(rolls)};
    OnePole brown(40);
    Signal rumble = render(6.0, [&](double t) {
        const float n = r.noise();
        return (rumbleTone.process(n) * 1.5 + rumbleTop.process(n) * 0.3 + brown.process(n) * 4.0) *
               level.at(t);
    });
    mixInto(s, rumble, 0.03);
    return reverberate(s, {.decay = 2.5, .size = 2.0, .damping = 0.7, .wet = 0.5});
}

} // namespace assetgen::sound::recipes
