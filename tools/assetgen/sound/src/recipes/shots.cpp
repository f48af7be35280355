// Gunshots, the rocket's launch and blast: each a dry blast with the echo of
// the valley it is fired in.

#include "tools/assetgen/sound/src/recipes/recipes.h"
#include "tools/assetgen/sound/src/recipes/shared_pieces.h"
#include "tools/assetgen/sound/src/synth/filters.h"
#include "tools/assetgen/sound/src/synth/sources.h"

#include <cmath>
#include <numbers>

namespace assetgen::sound::recipes {

// The reverberation comes before the echoes, so each echo repeats the shot with its tail. The
// first echo arrives at 0.45 s with gain 0.35, the second between 0.7 and 1.05 s with gain 0.1925.
Signal rifleFire(Random& r) {
    Signal s = blast(r, Blast{.crackHz = 2200,
                              .crackDecay = 0.015,
                              .crackLevel = 1.0,
                              .bodyHz = 1100,
                              .bodyDecay = 0.22,
                              .thumpHz = 60,
                              .thumpDecay = 0.16,
                              .thumpLevel = 0.8});
    s = reverberate(s, {.decay = 1.3, .size = 1.4, .damping = 0.5, .wet = 0.5});
    addValleyEchoes(s, r, 2, 0.45, 0.35);
    return s;
}

// Compared with the rifle, the crack is lower and weaker and the body longer and darker, with its
// cutoff at 700 Hz instead of 1100. The thump sweeps from 112.5 down to 45 Hz.
Signal shotgunFire(Random& r) {
    Signal s = blast(r, Blast{.crackHz = 1500,
                              .crackDecay = 0.01,
                              .crackLevel = 0.6,
                              .bodyHz = 700,
                              .bodyDecay = 0.3,
                              .thumpHz = 45,
                              .thumpDecay = 0.22,
                              .thumpLevel = 1.0});
    s = reverberate(s, {.decay = 1.2, .size = 1.3, .damping = 0.6, .wet = 0.45});
    addValleyEchoes(s, r, 2, 0.4, 0.3);
    return s;
}

Signal revolverFire(Random& r) {
    Signal s = blast(r, Blast{.crackHz = 1800,
                              .crackDecay = 0.01,
                              .crackLevel = 0.9,
                              .bodyHz = 1600,
                              .bodyDecay = 0.16,
                              .thumpHz = 80,
                              .thumpDecay = 0.12,
                              .thumpLevel = 0.6});
    // The short barrel rings a little after the shot.
    mixInto(s, metalClack(r, 0.8, 0.15), 0.0);
    // The barrel's ring is already mixed in at this point, so it shares the shot's reverberation
    // and its single echo.
    s = reverberate(s, {.decay = 1.0, .size = 1.2, .damping = 0.45, .wet = 0.45});
    addValleyEchoes(s, r, 1, 0.4, 0.3);
    return s;
}

Signal blackPowderIgnite(Random& r) {
    // The cap's snap, then the priming powder fizzing in the pan.
    Signal s = click(r, 0.006, 8000);
    Biquad fizz = bandpass(4200, 0.9);
    Biquad flash = lowpass(900);
    const Curve level{{0, 0}, {0.02, 1.0}, {0.15, 0.8}, {0.38, 0.0}};
    // Jumps to 1 at random moments and fades by 0.7 percent per sample, halving in about 99
    // samples or 4.5 ms. A chance of 0.004 per sample gives some 35 pops over the 0.4 s. Each
    // lifts the fizz from 0.7 to at most 1.5, while the low flash stays even.
    double crackle = 0.0;
    Signal hiss = render(0.4, [&](double t) {
        if (r.chance(0.004))
            crackle = 1.0;
        crackle *= 0.993;
        const float n = r.noise();
        return (fizz.process(n) * (0.7 + 0.8 * crackle) + flash.process(n) * 0.5) * level.at(t);
    });
    mixInto(s, hiss, 0.01);
    return s;
}

// The body decays over 0.45 s and is rendered for 0.54 s, about twice the rifle's. Three echoes
// follow with gains 0.35, 0.1925 and about 0.106, so the boom rolls on the longest of the guns
// fired close by.
Signal blackPowderFire(Random& r) {
    // A slower, deeper boom than smokeless powder, with no sharp crack.
    Signal s = blast(r, Blast{.crackHz = 1200,
                              .crackDecay = 0.02,
                              .crackLevel = 0.4,
                              .bodyHz = 500,
                              .bodyDecay = 0.45,
                              .thumpHz = 38,
                              .thumpDecay = 0.3,
                              .thumpLevel = 1.0});
    s = reverberate(s, {.decay = 1.6, .size = 1.5, .damping = 0.65, .wet = 0.5});
    addValleyEchoes(s, r, 3, 0.5, 0.35);
    return s;
}

Signal distantRifleFire(Random& r) {
    // Far off the crack is gone and the air has taken the highs: a dull pop
    // drowned in its own echoes.
    Signal dry = blast(r, Blast{.crackHz = 2000,
                                .crackDecay = 0.01,
                                .crackLevel = 0.3,
                                .bodyHz = 600,
                                .bodyDecay = 0.2,
                                .thumpHz = 50,
                                .thumpDecay = 0.15,
                                .thumpLevel = 0.5});
    // One filter runs through the whole shot in place, before the reverberation and echoes, so
    // both are built from the already dulled sound.
    Biquad air = lowpass(1200);
    for (float& v : dry)
        v = air.process(v);
    Signal s = silence(0.02);
    // The shot starts 20 ms in, after the silence. The four echoes added below start at gain 0.55,
    // higher than for the near guns, and still have about 0.09 at the fourth.
    mixInto(s, dry, 0.02);
    s = reverberate(s, {.decay = 2.2, .size = 2.0, .damping = 0.7, .wet = 0.9});
    addValleyEchoes(s, r, 4, 0.6, 0.55);
    return s;
}

Signal rocketLaunch(Random& r) {
    // Ignition pop, then the motor's roar dropping in pitch as it flies off.
    Signal s = blast(r, Blast{.crackHz = 1500,
                              .crackDecay = 0.01,
                              .crackLevel = 0.5,
                              .bodyHz = 800,
                              .bodyDecay = 0.12,
                              .thumpHz = 70,
                              .thumpDecay = 0.1,
                              .thumpLevel = 0.6});
    Biquad roar = bandpass(1500, 0.8);
    Biquad low = lowpass(500);
    const Curve centre{{0, 2200}, {1.4, 500}};
    const Curve level{{0, 0}, {0.06, 1.0}, {0.4, 0.8}, {1.5, 0.0}};
    Signal motor = render(1.5, [&](double t) {
        // The filter is retuned only about every 32 samples, roughly 1.5 ms, which is fine enough
        // for a slow glide and saves working out its coefficients for each sample. The centre
        // falls in a straight line, so it is 1350 Hz at 0.7 s. The first retune, at time zero,
        // replaces the 1500 Hz set above.
        if (samplesFor(t) % 32 == 0)
            roar.set(Biquad::Kind::Bandpass, centre.at(t), 0.8);
        const float n = r.noise();
        // A 31 Hz wobble of the level between 0.6 and 1.0 makes the motor throb.
        const double flutter = 0.8 + 0.2 * std::sin(2 * std::numbers::pi * 31 * t);
        return (roar.process(n) + low.process(n) * 0.8) * level.at(t) * flutter;
    });
    mixInto(s, motor, 0.01, 0.9f);
    return reverberate(s, {.decay = 1.0, .size = 1.3, .damping = 0.5, .wet = 0.3});
}

Signal rocketBlast(Random& r) {
    Signal s = blast(r, Blast{.crackHz = 1000,
                              .crackDecay = 0.03,
                              .crackLevel = 0.7,
                              .bodyHz = 450,
                              .bodyDecay = 0.9,
                              .thumpHz = 32,
                              .thumpDecay = 0.6,
                              .thumpLevel = 1.0});
    // Earth and stones coming down after the blast.
    for (int i = 0; i < 40; ++i) {
        // Multiplying two draws crowds the stones towards the start: they land from 0.15 to 1.55 s
        // but on average at 0.5 s, so the fall is dense at first and then thins out.
        const double at = 0.15 + 1.4 * r.unit() * r.unit();
        const double size = r.between(0.6, 1.6);
        // Size sets only the pitch here: a clod of 0.6 rings at 1500 Hz and one of 1.6 at about
        // 560 Hz, both with the same decay.
        const std::vector<Mode> clod = {{900 / size, 0.03, 1.0}, {2100 / size, 0.015, 0.5}};
        mixInto(s, strike(r, clod, 0.05), at, static_cast<float>(r.between(0.05, 0.2)));
    }
    // The debris is mixed in before this, so it reverberates and echoes together with the blast.
    s = reverberate(s, {.decay = 2.4, .size = 1.8, .damping = 0.6, .wet = 0.6});
    addValleyEchoes(s, r, 2, 0.6, 0.35);
    return s;
}

Signal slugImpact(Random& r) {
    // Paper torn through, then the board behind it knocked.
    Signal s = click(r, 0.004, 9000);
    // The 2 ms offset lets the tear be heard just ahead of the knock. Neither reverberation nor
    // echo is added.
    mixInto(s, woodKnock(r, 1.0, 0.9), 0.002);
    return s;
}

Signal arrowHitsTree(Random& r) {
    // At size 1.5 the knock's lowest mode is about 213 Hz instead of the board's 320, which makes
    // it sound like a thick trunk.
    Signal s = woodKnock(r, 1.5, 1.0);
    // The shaft quivers in the trunk.
    const double hz = r.between(70, 85);
    Signal quiver = tone(0.45, Curve::constant(hz), Curve{{0, 0.0}, {0.01, 0.35}, {0.45, 0.0}},
                         {1.0f, 0.5f, 0.35f, 0.2f});
    // Swings the level between 0.2 and 1.0 nine times a second, giving about four beats in the
    // 0.45 s before the tone has faded out.
    for (std::size_t i = 0; i < quiver.size(); ++i)
        quiver[i] *= static_cast<float>(0.6 + 0.4 * std::sin(2 * std::numbers::pi * 9.0 *
                                                             static_cast<double>(i) / kSampleRate));
    mixInto(s, quiver, 0.005);
    return s;
}

} // namespace assetgen::sound::recipes
