#pragma once
// A source-filter voice for animal calls and the hunter's calls: a glottal
// (or reed) pulse train with jitter, plus breath noise, through a bank of
// formant resonators whose frequencies may glide.

#include "tools/assetgen/sound/src/synth/envelope.h"
#include "tools/assetgen/sound/src/synth/random.h"
#include "tools/assetgen/sound/src/synth/signal.h"

#include <vector>

namespace assetgen::sound {

struct Formant {
    Curve hz;
    double q;
    double level;
};

struct VoiceShape {
    double seconds = 1.0;
    Curve pitch = Curve::constant(120.0); // fundamental in Hz
    Curve level = Curve::constant(1.0);   // overall loudness
    Curve breath = Curve::constant(0.1);  // noise share of the source, 0..1
    double jitter = 0.01;                 // random period wobble (fraction)
    double roughness = 0.0;               // period-to-period amplitude flutter, 0..1
    double openness = 0.5;                // open share of each glottal period
    double brightness = 6000.0;           // lowpass corner of the radiated sound, Hz
    std::vector<Formant> formants;
};

Signal speakVoice(Random& random, const VoiceShape& shape);

} // namespace assetgen::sound
