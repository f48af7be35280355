#pragma once
// A mono sound being built: float samples at the data set's one sample rate,
// nominally within -1..1 until it is normalised for writing.

#include <cstddef>
#include <vector>

namespace assetgen::sound {

inline constexpr int kSampleRate = 22050;

using Signal = std::vector<float>;

// Number of samples in the given span of time (rounded to the nearest sample).
std::size_t samplesFor(double seconds);

// Seconds covered by a signal.
double durationOf(const Signal& s);

// A silent signal of the given length.
Signal silence(double seconds);

// Adds src into dst starting at atSeconds, growing dst when src runs past its end.
void mixInto(Signal& dst, const Signal& src, double atSeconds, float gain = 1.0f);

// Adds src into dst starting at atSeconds, wrapping past the end of dst to its
// start; used to lay events onto a loop so that its join is seamless.
void mixIntoWrapped(Signal& dst, const Signal& src, double atSeconds, float gain = 1.0f);

// Multiplies every sample.
void scale(Signal& s, float gain);

// Largest absolute sample.
float peakOf(const Signal& s);

// Scales the signal so that its largest absolute sample equals peak; a silent
// signal is left alone.
void normalise(Signal& s, float peak);

// Raised-cosine fades at the start and at the end.
void fadeIn(Signal& s, double seconds);
void fadeOut(Signal& s, double seconds);

// Removes leading and trailing stretches whose level stays below threshold,
// keeping `margin` seconds of what was cut on either side.
void trimSilence(Signal& s, float threshold, double margin);

// Turns `rendered` (at least loopSeconds + crossSeconds long) into a loop of
// exactly loopSeconds: the material past the loop's end is cross-faded into its
// start with equal-power curves, so the last sample runs on into the first and
// the level holds steady across the join.
Signal makeSeamlessLoop(const Signal& rendered, double loopSeconds, double crossSeconds);

} // namespace assetgen::sound
