// Voices and footfalls of the game animals.

#include "tools/assetgen/sound/src/recipes/recipes.h"
#include "tools/assetgen/sound/src/recipes/shared_pieces.h"
#include "tools/assetgen/sound/src/recipes/song.h"
#include "tools/assetgen/sound/src/synth/filters.h"
#include "tools/assetgen/sound/src/synth/sources.h"
#include "tools/assetgen/sound/src/synth/voice.h"

#include <cmath>
#include <numbers>

namespace assetgen::sound::recipes {

namespace {

Signal valley(const Signal& s, double wet) {
    return reverberate(s, {.decay = 1.6, .size = 1.7, .damping = 0.55, .wet = wet});
}

// A big animal's throat: low, rough, with wide low formants.
VoiceShape throat(double seconds, Curve pitch, Curve level) {
    VoiceShape v;
    v.seconds = seconds;
    v.pitch = std::move(pitch);
    v.level = std::move(level);
    v.jitter = 0.06;
    v.roughness = 0.6;
    v.openness = 0.6;
    v.breath = Curve::constant(0.25);
    v.brightness = 1800;
    v.formants = {{Curve::constant(380), 3.0, 1.0},
                  {Curve::constant(800), 4.0, 0.6},
                  {Curve::constant(2300), 5.0, 0.15}};
    return v;
}

// The whistled part of an elk's bugle, on a pitch path of (seconds, Hz).
Signal bugleWhistle(Random& r, std::vector<std::pair<double, double>> path, double seconds) {
    std::vector<std::pair<double, double>> wobbly;
    for (int i = 0; i <= static_cast<int>(seconds * 1000); ++i) {
        const double t = i * 0.001;
        wobbly.emplace_back(
            t, Curve(path).at(t) *
                   (1.0 + 0.012 * std::sin(2 * std::numbers::pi * 6.5 * t) + 0.004 * r.noise()));
    }
    const Curve level{{0, 0}, {0.15, 0.6}, {0.5, 1.0}, {seconds - 0.4, 0.9}, {seconds, 0}};
    Signal s = tone(seconds, Curve(std::move(wobbly)), level, {1.0f, 0.3f, 0.12f, 0.05f});
    // Air rushing with the whistle.
    Biquad air = bandpass(2500, 1.0);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] += air.process(r.noise()) * 0.12f *
                static_cast<float>(level.at(static_cast<double>(i) / kSampleRate));
    return s;
}

// The deep grunts ("chuckles") that follow a bugle.
void addChuckles(Signal& s, Random& r, double at, int count) {
    for (int i = 0; i < count; ++i) {
        VoiceShape v = throat(0.22, Curve{{0, 190}, {0.22, 150}}, swell(0.22, 0.03, 0.12));
        v.formants[0].hz = Curve::constant(500);
        v.formants[1].hz = Curve::constant(1100);
        mixInto(s, speakVoice(r, v), at, 0.8f);
        at += r.between(0.26, 0.34);
    }
}

} // namespace

Signal bearGrunt(Random& r) {
    // A rumbling "hrrmm" that ends in a huff of breath.
    VoiceShape v = throat(0.9, Curve{{0, 95}, {0.5, 80}, {0.9, 65}},
                          Curve{{0, 0}, {0.08, 1.0}, {0.6, 0.8}, {0.9, 0}});
    v.breath = Curve{{0, 0.25}, {0.6, 0.35}, {0.9, 0.8}};
    Signal s = speakVoice(r, v);
    VoiceShape huff = throat(0.3, Curve::constant(70), swell(0.3, 0.02, 0.25));
    huff.breath = Curve::constant(0.95);
    mixInto(s, speakVoice(r, huff), 0.85, 0.9f);
    return valley(s, 0.25);
}

Signal bearHuffs(Random& r) {
    // The warning "woof" and the jaw popping of an uneasy bear.
    Signal s;
    double at = 0.0;
    for (int i = 0; i < 3; ++i) {
        VoiceShape v = throat(0.28, Curve{{0, 110}, {0.28, 80}}, swell(0.28, 0.02, 0.2));
        v.breath = Curve::constant(0.6);
        mixInto(s, speakVoice(r, v), at);
        mixInto(s, woodKnock(r, 0.7, 0.25), at + 0.3); // teeth clacking
        at += r.between(0.4, 0.5);
    }
    return valley(s, 0.25);
}

Signal elkBugle(Random& r) {
    Signal s;
    VoiceShape growl =
        throat(0.45, Curve{{0, 140}, {0.45, 200}}, Curve{{0, 0}, {0.1, 0.7}, {0.45, 0.3}});
    mixInto(s, speakVoice(r, growl), 0.0);
    mixInto(s,
            bugleWhistle(
                r, {{0, 650}, {0.5, 1500}, {0.8, 1750}, {1.7, 1800}, {2.0, 1600}, {2.3, 900}}, 2.3),
            0.3);
    addChuckles(s, r, 2.75, 3);
    return valley(s, 0.45);
}

Signal elkBugleHigh(Random& r) {
    // A second bull: higher, with a squeal at the top of the bugle.
    Signal s;
    VoiceShape growl =
        throat(0.35, Curve{{0, 160}, {0.35, 230}}, Curve{{0, 0}, {0.1, 0.6}, {0.35, 0.3}});
    mixInto(s, speakVoice(r, growl), 0.0);
    mixInto(s,
            bugleWhistle(r,
                         {{0, 800},
                          {0.4, 1700},
                          {0.8, 2100},
                          {1.1, 2250},
                          {1.6, 2000},
                          {2.0, 1800},
                          {2.4, 1000}},
                         2.4),
            0.25);
    addChuckles(s, r, 2.75, 4);
    return valley(s, 0.45);
}

Signal mooseGrunt(Random& r) {
    // One short, hollow croak, "uh-whoa", from deep in the chest; the game
    // repeats it.
    const Curve level{{0, 0}, {0.025, 1.0}, {0.2, 0.85}, {0.38, 0}};
    VoiceShape v = throat(0.38, Curve{{0, 115}, {0.12, 100}, {0.38, 72}}, level);
    v.formants = {{Curve{{0, 360}, {0.25, 640}}, 5.0, 1.0},
                  {Curve{{0, 780}, {0.25, 1100}}, 6.0, 0.5},
                  {Curve::constant(2400), 6.0, 0.08}};
    v.breath = Curve{{0, 0.08}, {0.3, 0.15}, {0.38, 0.4}};
    v.jitter = 0.025;
    v.roughness = 0.3;
    v.brightness = 2200;
    // A knock of the throat opening at the start.
    Signal s = speakVoice(r, v);
    mixInto(s, woodKnock(r, 2.2, 0.3), 0.0);
    return valley(s, 0.2);
}

Signal ramWalkingLoop(Random& r) {
    // Four hooves placed one after the other, twice round the loop.
    constexpr double kLoop = 2.4;
    Signal s = silence(kLoop);
    for (int step = 0; step < 8; ++step) {
        const double at = step * (kLoop / 8) + r.between(-0.02, 0.02);
        mixIntoWrapped(s, hoofOnRock(r, 0.7), at + 0.05, step % 2 ? 0.85f : 1.0f);
    }
    return s;
}

Signal ramRunningLoop(Random& r) {
    // A bounding gallop over scree: four quick beats per stride, stones sliding.
    constexpr double kLoop = 1.6;
    constexpr double kStride = kLoop / 4;
    Biquad scree = bandpass(2500, 0.9);
    const double cycles = 4.0;
    Signal bed = render(kLoop + 0.3, [&](double t) {
        const double surge = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * cycles * t / kLoop);
        return scree.process(r.noise()) * 0.08 * surge;
    });
    Signal s = makeSeamlessLoop(bed, kLoop, 0.3);
    const double beats[] = {0.0, 0.07, 0.18, 0.24};
    for (int stride = 0; stride < 4; ++stride)
        for (double beat : beats)
            mixIntoWrapped(s, hoofOnRock(r, 1.0),
                           0.05 + stride * kStride + beat + r.between(0, 0.012));
    return s;
}

} // namespace assetgen::sound::recipes
