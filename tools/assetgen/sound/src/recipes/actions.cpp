// The mechanical noises of the weapons. The reload sounds are as long as the
// reloads themselves take, because the weapons wait while they play.

#include "tools/assetgen/sound/src/recipes/recipes.h"
#include "tools/assetgen/sound/src/recipes/shared_pieces.h"
#include "tools/assetgen/sound/src/synth/filters.h"
#include "tools/assetgen/sound/src/synth/sources.h"

#include <cmath>

namespace assetgen::sound::recipes {

namespace {

// A spent case or a ball bouncing on stones.
void addTinkles(Signal& s, Random& r, double at, int bounces, double hz) {
    double level = 0.5;
    for (int i = 0; i < bounces; ++i) {
        const std::vector<Mode> brass = {{hz * r.between(0.97, 1.03), 0.06, 1.0},
                                         {hz * 2.7, 0.03, 0.5}};
        mixInto(s, strike(r, brass, 0.08), at, static_cast<float>(level));
        at += 0.09 * std::pow(0.7, i);
        level *= 0.6;
    }
}

// Soft rubbing of cloth, leather or wood.
Signal rub(Random& r, double seconds, double hz, double level) {
    Biquad band = bandpass(hz, 0.8);
    const Curve shape = swell(seconds, seconds * 0.3, seconds * 0.4, level);
    return render(seconds, [&](double t) { return band.process(r.noise()) * shape.at(t); });
}

} // namespace

Signal rifleBolt(Random& r) {
    // Handle up, bolt back (the case flies out), bolt forward, handle down.
    Signal s = silence(1.2);
    mixInto(s, metalClack(r, 1.2, 0.7), 0.04);
    mixInto(s, metalSlide(r, 0.16, 2600, 0.6), 0.18);
    mixInto(s, metalClack(r, 1.0, 1.0), 0.34);
    addTinkles(s, r, 0.62, 3, 3300);
    mixInto(s, metalSlide(r, 0.14, 2400, 0.6), 0.55);
    mixInto(s, metalClack(r, 1.1, 1.0), 0.69);
    mixInto(s, metalClack(r, 1.3, 0.7), 0.86);
    return s;
}

Signal shotgunPumpOpen(Random& r) {
    Signal s = silence(0.3);
    mixInto(s, metalSlide(r, 0.12, 1800, 0.45), 0.01);
    mixInto(s, metalClack(r, 1.6, 1.0), 0.13);
    return s;
}

Signal shotgunPumpClose(Random& r) {
    Signal s = silence(0.3);
    mixInto(s, metalSlide(r, 0.1, 2000, 0.45), 0.01);
    mixInto(s, metalClack(r, 1.5, 1.0), 0.11);
    mixInto(s, metalClack(r, 1.1, 0.5), 0.125);
    return s;
}

Signal shotgunShellIn(Random& r) {
    // The shell's rim past the carrier, pushed home, the follower spring snaps.
    Signal s = silence(0.45);
    mixInto(s, metalClack(r, 0.9, 0.5), 0.02);
    mixInto(s, rub(r, 0.2, 1400, 0.25), 0.05);
    mixInto(s, metalClack(r, 1.3, 1.0), 0.27);
    return s;
}

Signal revolverCocking(Random& r) {
    // The hammer goes back over two notches.
    Signal s = silence(0.32);
    mixInto(s, metalSlide(r, 0.12, 3200, 0.1), 0.02);
    mixInto(s, metalClack(r, 0.8, 0.7), 0.08);
    mixInto(s, metalClack(r, 0.7, 1.0), 0.2);
    return s;
}

Signal revolverDecocking(Random& r) {
    // Hammer held back and eased down: a soft release, then it settles.
    Signal s = silence(0.32);
    mixInto(s, metalClack(r, 0.8, 0.6), 0.03);
    mixInto(s, metalSlide(r, 0.14, 2800, 0.08), 0.06);
    mixInto(s, metalClack(r, 1.0, 0.45), 0.22);
    return s;
}

Signal revolverReloading(Random& r) {
    Signal s = silence(3.7);
    mixInto(s, metalClack(r, 0.9, 0.7), 0.05);       // latch
    mixInto(s, metalClack(r, 1.4, 1.0), 0.2);        // cylinder swings out
    mixInto(s, metalSlide(r, 0.15, 2200, 0.5), 0.4); // ejector rod
    for (int i = 0; i < 6; ++i)
        addTinkles(s, r, 0.58 + r.between(0, 0.35), 3, r.between(2600, 3600));
    for (int i = 0; i < 6; ++i) {
        const double at = 1.2 + 0.3 * i + r.between(-0.03, 0.03);
        mixInto(s, rub(r, 0.07, 2500, 0.35), at);
        mixInto(s, metalClack(r, 0.7, 0.45), at + 0.07);
    }
    mixInto(s, metalClack(r, 1.4, 1.0), 3.1); // cylinder closed
    for (int i = 0; i < 4; ++i)               // spun past its stops
        mixInto(s, metalClack(r, 0.6, 0.3 - 0.05 * i), 3.22 + 0.07 * i);
    return s;
}

Signal blackPowderReload(Random& r) {
    Signal s = silence(5.0);
    // Powder poured from the flask: a fine trickle.
    Biquad grains = bandpass(5500, 1.2);
    const Curve pour = swell(0.8, 0.1, 0.2, 0.15);
    mixInto(s,
            render(0.8,
                   [&](double t) {
                       return grains.process(r.noise()) * pour.at(t) * (r.chance(0.3) ? 1.0 : 0.4);
                   }),
            0.2);
    mixInto(s, woodKnock(r, 0.6, 0.4), 1.3);        // patched ball set on the muzzle
    mixInto(s, metalSlide(r, 0.5, 1300, 0.4), 1.6); // ramrod drawn from its pipes
    for (int i = 0; i < 3; ++i) {                   // rammed home
        const double at = 2.3 + 0.5 * i;
        mixInto(s, metalSlide(r, 0.22, 1100, 0.45), at);
        mixInto(s, woodKnock(r, 0.8, 0.8), at + 0.22);
        mixInto(s, metalClack(r, 1.8, 0.3), at + 0.22);
    }
    mixInto(s, metalSlide(r, 0.45, 1300, 0.35), 4.0); // ramrod back in place
    mixInto(s, metalClack(r, 1.6, 0.5), 4.5);
    return s;
}

Signal bowDraw(Random& r) {
    Signal s = silence(1.5);
    // The arrow slid from the quiver, then nocked on the string.
    Biquad shaft = bandpass(2500, 1.5);
    const Curve slide = swell(0.35, 0.1, 0.15, 0.25);
    mixInto(s, render(0.35, [&](double t) { return shaft.process(r.noise()) * slide.at(t); }), 0.0);
    mixInto(s, woodKnock(r, 0.35, 0.5), 0.45);
    // The limbs creak under the growing draw weight: stick-slip friction,
    // irregular little releases ringing the bow's low body.
    Biquad body = bandpass(240, 4.0);
    Biquad body2 = bandpass(520, 5.0);
    const Curve pitch{{0, 200}, {0.8, 340}};
    const Curve level{{0, 0}, {0.15, 0.6}, {0.7, 1.0}, {0.85, 0.0}};
    double stick = 0.0;
    Signal creak = render(0.85, [&](double t) {
        if (samplesFor(t) % 64 == 0) {
            body.set(Biquad::Kind::Bandpass, pitch.at(t), 4.0);
            body2.set(Biquad::Kind::Bandpass, pitch.at(t) * 2.2, 5.0);
        }
        if (r.chance(60.0 / kSampleRate))
            stick = 1.0;
        stick *= 0.996;
        const float n = r.noise() * static_cast<float>(0.15 + stick);
        return (body.process(n) * 1.5 + body2.process(n) * 0.6) * level.at(t);
    });
    mixInto(s, creak, 0.6);
    mixInto(s, rub(r, 0.8, 1800, 0.05), 0.6); // the string stretching
    return s;
}

Signal bowRelease(Random& r) {
    // The string's twang and its slap against the limbs, then a short swish.
    Signal string = pluck(r, 110, 0.3, 0.45, 1500);
    Biquad soft = lowpass(2200);
    for (float& v : string)
        v = soft.process(v);
    Signal s = string;
    mixInto(s, woodKnock(r, 0.8, 0.8), 0.0);
    Biquad air = bandpass(3000, 2.0);
    const Curve centre{{0, 3500}, {0.2, 1800}};
    const Curve level{{0, 0}, {0.02, 0.12}, {0.2, 0.0}};
    mixInto(s,
            render(0.2,
                   [&](double t) {
                       if (samplesFor(t) % 32 == 0)
                           air.set(Biquad::Kind::Bandpass, centre.at(t), 2.0);
                       return air.process(r.noise()) * level.at(t);
                   }),
            0.01);
    return s;
}

namespace {

// The rocket launcher's sight and tube being moved: a small motor's whine.
Signal servo(Random& r, double fromHz, double toHz) {
    const Curve hz{{0, fromHz}, {0.4, toHz}};
    const Curve level{{0, 0}, {0.04, 0.4}, {0.36, 0.4}, {0.42, 0}};
    Signal s = tone(0.45, hz, level, {1.0f, 0.5f, 0.4f, 0.2f, 0.15f});
    Biquad gear = bandpass(3000, 2.0);
    mixInto(s, render(0.42, [&](double t) { return gear.process(r.noise()) * 0.4 * level.at(t); }),
            0.0);
    return s;
}

} // namespace

Signal rocketRaise(Random& r) {
    Signal s = silence(0.65);
    mixInto(s, metalClack(r, 2.0, 0.6), 0.0);
    mixInto(s, servo(r, 320, 640), 0.05);
    mixInto(s, metalClack(r, 2.4, 1.0), 0.5);
    return s;
}

Signal rocketLower(Random& r) {
    Signal s = silence(0.65);
    mixInto(s, metalClack(r, 1.6, 0.5), 0.0);
    mixInto(s, servo(r, 640, 300), 0.05);
    mixInto(s, metalClack(r, 2.6, 1.0), 0.5);
    return s;
}

} // namespace assetgen::sound::recipes
