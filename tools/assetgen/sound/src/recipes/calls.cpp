// The hunter's game calls: a reed squealer, a bugle tube, a cow-elk mew and a
// cow-moose moan. The game plays them at a random pitch, so each is one clear
// call rather than a performance.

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

Signal outdoors(const Signal& s) {
    return reverberate(s, {.decay = 1.2, .size = 1.5, .damping = 0.5, .wet = 0.3});
}

// A blown reed: a buzzy pulse (narrow opening) through a small horn's formants.
VoiceShape reed(double seconds, Curve pitch, Curve level) {
    VoiceShape v;
    v.seconds = seconds;
    v.pitch = std::move(pitch);
    v.level = std::move(level);
    v.jitter = 0.015;
    v.roughness = 0.15;
    v.openness = 0.3;
    v.breath = Curve::constant(0.08);
    v.formants = {{Curve::constant(1500), 2.0, 1.0},
                  {Curve::constant(3000), 3.0, 0.6},
                  {Curve::constant(4500), 4.0, 0.25}};
    return v;
}

} // namespace

Signal predatorCall(Random& r) {
    // The wail of a rabbit in distress: wavering "waaah" cries.
    Signal s;
    double at = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double len = r.between(0.4, 0.5);
        std::vector<std::pair<double, double>> pitch;
        for (int k = 0; k <= static_cast<int>(len * 1000); ++k) {
            const double t = k * 0.001;
            const double arc = std::sin(std::numbers::pi * t / len);
            pitch.emplace_back(t, (950 + 450 * arc) *
                                      (1.0 + 0.04 * std::sin(2 * std::numbers::pi * 11 * t)));
        }
        VoiceShape v = reed(len, Curve(std::move(pitch)), swell(len, 0.04, 0.12));
        mixInto(s, speakVoice(r, v), at);
        at += len + r.between(0.1, 0.15);
    }
    return outdoors(s);
}

Signal elkBullCall(Random& r) {
    // A bugle tube: a whistle climbing and falling, breath audible, a grunt after.
    std::vector<std::pair<double, double>> pitch;
    const Curve path{{0, 600}, {0.45, 1500}, {1.5, 1600}, {1.85, 800}};
    for (int k = 0; k <= 1850; ++k) {
        const double t = k * 0.001;
        pitch.emplace_back(t, path.at(t) * (1.0 + 0.008 * std::sin(2 * std::numbers::pi * 5 * t)));
    }
    const Curve level{{0, 0}, {0.1, 0.5}, {0.45, 1.0}, {1.5, 0.9}, {1.85, 0}};
    Signal s = tone(1.85, Curve(std::move(pitch)), level, {1.0f, 0.2f, 0.08f});
    Biquad breath = bandpass(2000, 0.8);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] += breath.process(r.noise()) * 0.2f *
                static_cast<float>(level.at(static_cast<double>(i) / kSampleRate));
    for (int i = 0; i < 2; ++i) {
        VoiceShape grunt = reed(0.2, Curve{{0, 200}, {0.2, 160}}, swell(0.2, 0.02, 0.1));
        grunt.openness = 0.55;
        grunt.formants = {{Curve::constant(500), 3.0, 1.0}, {Curve::constant(1100), 4.0, 0.5}};
        mixInto(s, speakVoice(r, grunt), 2.0 + 0.3 * i, 0.7f);
    }
    return outdoors(s);
}

Signal elkCowCall(Random& r) {
    // Two nasal mews, "eee-uh".
    Signal s;
    double at = 0.0;
    for (int i = 0; i < 2; ++i) {
        VoiceShape v = reed(0.38, Curve{{0, 1050}, {0.12, 1150}, {0.38, 620}},
                            Curve{{0, 0}, {0.04, 1.0}, {0.25, 0.7}, {0.38, 0}});
        v.openness = 0.4;
        v.formants = {{Curve{{0, 2300}, {0.38, 1200}}, 3.0, 1.0},
                      {Curve::constant(3200), 4.0, 0.4}};
        mixInto(s, speakVoice(r, v), at);
        at += 0.38 + r.between(0.18, 0.24);
    }
    return outdoors(s);
}

Signal mooseCowCall(Random& r) {
    // A long, wavering nasal moan that breaks down into a grunt at the end.
    VoiceShape v;
    v.seconds = 2.2;
    v.pitch = Curve{{0, 240}, {0.4, 320}, {1.4, 300}, {1.8, 230}, {2.2, 140}};
    v.level = Curve{{0, 0}, {0.2, 0.8}, {1.4, 1.0}, {1.9, 0.7}, {2.2, 0}};
    v.breath = Curve{{0, 0.15}, {1.8, 0.15}, {2.2, 0.5}};
    v.jitter = 0.03;
    v.roughness = 0.25;
    v.openness = 0.45;
    v.brightness = 3000;
    v.formants = {{Curve{{0, 700}, {1.6, 600}, {2.2, 450}}, 4.0, 1.0},
                  {Curve{{0, 1150}, {1.6, 950}, {2.2, 800}}, 5.0, 0.7},
                  {Curve::constant(2500), 6.0, 0.2}};
    return outdoors(speakVoice(r, v));
}

} // namespace assetgen::sound::recipes
