/*
 * Basic operations on sample buffers: converting time to samples, mixing, levelling, fading,
 * trimming and loop building. Times given in seconds pass through samplesFor, so they share one
 * rounding rule and negative times count as zero. Most functions change the buffer they are given,
 * while makeSeamlessLoop leaves its material alone and returns a new one.
 */
#include "tools/assetgen/sound/src/synth/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assetgen::sound {

std::size_t samplesFor(double seconds) {
    // The test comes before the cast because a negative count would turn into a huge unsigned one.
    // 0.1 s gives 2205 samples.
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double durationOf(const Signal& s) {
    return static_cast<double>(s.size()) / kSampleRate;
}

Signal silence(double seconds) {
    return Signal(samplesFor(seconds), 0.0f);
}

void mixInto(Signal& dst, const Signal& src, double atSeconds, float gain) {
    const std::size_t start = samplesFor(atSeconds);
    if (dst.size() < start + src.size())
        dst.resize(start + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i)
        dst[start + i] += src[i] * gain;
}

void mixIntoWrapped(Signal& dst, const Signal& src, double atSeconds, float gain) {
    if (dst.empty())
        return;
    // Both the start and the running index wrap, so src may be longer than dst and then overlaps
    // itself. With 100 samples in dst, 30 samples from position 90 land on 90 to 99 and then 0 to
    // 19.
    const std::size_t start = samplesFor(atSeconds) % dst.size();
    for (std::size_t i = 0; i < src.size(); ++i)
        dst[(start + i) % dst.size()] += src[i] * gain;
}

void scale(Signal& s, float gain) {
    for (float& v : s)
        v *= gain;
}

float peakOf(const Signal& s) {
    float peak = 0.0f;
    for (float v : s)
        peak = std::max(peak, std::fabs(v));
    return peak;
}

void normalise(Signal& s, float peak) {
    const float current = peakOf(s);
    // A silent or empty signal has a peak of zero, which must not become a divisor.
    if (current > 0.0f)
        scale(s, peak / current);
}

namespace {
// Rises from 0 at x = 0 through 0.5 at x = 0.5 to 1 at x = 1, with a level slope at both ends.
float raisedCosine(double x) {
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
}
} // namespace

void fadeIn(Signal& s, double seconds) {
    const std::size_t n = std::min(samplesFor(seconds), s.size());
    // The first sample becomes zero and the last faded one stays just below full level. When n is
    // zero the loop does not run, so nothing is divided by it.
    for (std::size_t i = 0; i < n; ++i)
        s[i] *= raisedCosine(static_cast<double>(i) / static_cast<double>(n));
}

void fadeOut(Signal& s, double seconds) {
    const std::size_t n = std::min(samplesFor(seconds), s.size());
    // Counts back from the end, so the very last sample is the one that becomes zero.
    for (std::size_t i = 0; i < n; ++i)
        s[s.size() - 1 - i] *= raisedCosine(static_cast<double>(i) / static_cast<double>(n));
}

void trimSilence(Signal& s, float threshold, double margin) {
    std::size_t first = 0;
    while (first < s.size() && std::fabs(s[first]) < threshold)
        ++first;
    // Covers an empty signal as well, and must come before size() - 1, which would wrap round for
    // it.
    if (first == s.size()) {
        s.clear();
        return;
    }
    std::size_t last = s.size() - 1;
    while (last > first && std::fabs(s[last]) < threshold)
        --last;
    const std::size_t keep = samplesFor(margin);
    // The comparison guards the unsigned subtraction. With first = 50 and keep = 220 the cut
    // starts at 0.
    const std::size_t begin = first > keep ? first - keep : 0;
    const std::size_t end = std::min(s.size(), last + 1 + keep);
    s = Signal(s.begin() + static_cast<std::ptrdiff_t>(begin),
               s.begin() + static_cast<std::ptrdiff_t>(end));
}

Signal makeSeamlessLoop(const Signal& rendered, double loopSeconds, double crossSeconds) {
    const std::size_t length = samplesFor(loopSeconds);
    const std::size_t cross = samplesFor(crossSeconds);
    // A cross-fade longer than the loop would write past the loop's end, and the tail is read from
    // the cross samples that follow it.
    if (cross == 0 || cross > length || rendered.size() < length + cross)
        throw std::invalid_argument("loop material too short for its cross-fade");
    Signal loop(rendered.begin(), rendered.begin() + static_cast<std::ptrdiff_t>(length));
    // Sample length + i continues sample length - 1 without a break, so blending
    // it in over the loop's first samples makes the wrap-around continuous.
    for (std::size_t i = 0; i < cross; ++i) {
        // The half-sample offset places the steps evenly about the middle: for cross = 2, x is
        // 0.25 and 0.75. The squares of head and tail add up to 1 at each step.
        const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(cross);
        const float head = static_cast<float>(std::sin(0.5 * std::numbers::pi * x));
        const float tail = static_cast<float>(std::cos(0.5 * std::numbers::pi * x));
        loop[i] = rendered[i] * head + rendered[length + i] * tail;
    }
    return loop;
}

} // namespace assetgen::sound
