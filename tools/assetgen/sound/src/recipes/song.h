#pragma once
// Building blocks of bird and animal song: notes with pitch glides and
// vibrato, and phrases laid out note after note.

#include "tools/assetgen/sound/src/synth/envelope.h"
#include "tools/assetgen/sound/src/synth/random.h"
#include "tools/assetgen/sound/src/synth/signal.h"

#include <vector>

namespace assetgen::sound::recipes {

struct Note {
    double seconds;
    double fromHz;
    double toHz;
    double level = 1.0;
    double vibratoHz = 0.0;    // rate of a pitch wobble
    double vibratoDepth = 0.0; // its size as a fraction of the pitch
    double peakAt = 0.3;       // where in the note the level peaks (0..1)
};

// A pitch glide with vibrato as a curve sampled every millisecond; `bend`
// above 1 makes the glide start quickly and settle (below 1, the reverse).
Curve glide(const Note& n, double bend = 1.0);

// One whistled note with the given harmonic make-up.
Signal whistle(const Note& n, const std::vector<float>& harmonics = {1.0f, 0.12f, 0.04f});

// Notes one after another, each followed by its gap.
struct Step {
    Note note;
    double gapAfter;
};
Signal phrase(const std::vector<Step>& steps,
              const std::vector<float>& harmonics = {1.0f, 0.12f, 0.04f});

// Harsh calls (crow, jay, hawk): a whistle roughened by fast random flutter
// and mixed with noise shaped like it.
Signal harshCall(Random& r, const Note& n, const std::vector<float>& harmonics, double noise,
                 double flutter);

} // namespace assetgen::sound::recipes
