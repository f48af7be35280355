/*
 * Turns note descriptions into sound: a note becomes one curve for pitch and one for level, and a
 * tone generator plays both with the chosen harmonics. Phrases add up such notes along a running
 * time, and harsh calls reuse the same two curves to shape noise and flutter over the tone.
 */
#include "tools/assetgen/sound/src/recipes/song.h"

#include "tools/assetgen/sound/src/synth/filters.h"
#include "tools/assetgen/sound/src/synth/sources.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::sound::recipes {

Curve glide(const Note& n, double bend) {
    std::vector<std::pair<double, double>> points;
    // At least two steps, so that a note shorter than a millisecond still divides by a nonzero
    // count.
    const int steps = std::max(2, static_cast<int>(n.seconds * 1000.0));
    for (int i = 0; i <= steps; ++i) {
        const double x = static_cast<double>(i) / steps;
        const double t = x * n.seconds;
        // With bend 2 the glide is three quarters done at half time: from 2000 to 3000 Hz it is
        // then at 2750. Bend 1 is a straight line.
        const double shaped = 1.0 - std::pow(1.0 - x, bend);
        const double base = n.fromHz + (n.toHz - n.fromHz) * shaped;
        const double wobble =
            1.0 + n.vibratoDepth * std::sin(2 * std::numbers::pi * n.vibratoHz * t);
        points.emplace_back(t, base * wobble);
    }
    return Curve(std::move(points));
}

namespace {
Curve noteLevel(const Note& n) {
    const double peak = std::clamp(n.peakAt, 0.05, 0.95) * n.seconds;
    return Curve{{0, 0}, {peak, n.level}, {n.seconds * 0.9, n.level * 0.5}, {n.seconds, 0}};
}
} // namespace

Signal whistle(const Note& n, const std::vector<float>& harmonics) {
    return tone(n.seconds, glide(n), noteLevel(n), harmonics);
}

Signal phrase(const std::vector<Step>& steps, const std::vector<float>& harmonics) {
    Signal s;
    double at = 0.0;
    for (const Step& step : steps) {
        mixInto(s, whistle(step.note, harmonics), at);
        at += step.note.seconds + step.gapAfter;
    }
    // Sets the length to the sum of notes and gaps, so the last gap is kept as silence.
    s.resize(samplesFor(at), 0.0f);
    return s;
}

Signal harshCall(Random& r, const Note& n, const std::vector<float>& harmonics, double noise,
                 double flutter) {
    Signal s = tone(n.seconds, glide(n), noteLevel(n), harmonics);
    const Curve pitch = glide(n);
    const Curve level = noteLevel(n);
    Biquad band = bandpass(n.fromHz, 1.5);
    double rough = 1.0;
    double roughTarget = 1.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The noise band follows the note's glide at 1.5 times its pitch, retuned every 32
        // samples.
        if (i % 32 == 0)
            band.set(Biquad::Kind::Bandpass, pitch.at(t) * 1.5, 1.5);
        // A new target between 1 - flutter and 1 is drawn about 550 times a second. Closing 8
        // percent of the distance per sample leaves under 4 percent of it when the next is drawn.
        if (i % 40 == 0)
            roughTarget = 1.0 - flutter * r.unit();
        // Glide to each new flutter value so the flutter itself never clicks.
        rough += (roughTarget - rough) * 0.08;
        s[i] =
            static_cast<float>(s[i] * rough + band.process(r.noise()) * noise * level.at(t) * 2.0);
    }
    return s;
}

} // namespace assetgen::sound::recipes
