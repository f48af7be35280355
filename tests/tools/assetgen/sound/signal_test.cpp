/*
 * Tests the basic signal operations: making loops, mixing, trimming and normalising. The loop
 * tests use long rendered material and compare steps or levels around the join, while the editing
 * tests use a few samples whose result can be worked out by hand. Offsets given in seconds are
 * written as a sample count over kSampleRate, so that they land on exact samples.
 */
#include "tools/assetgen/sound/src/synth/random.h"
#include "tools/assetgen/sound/src/synth/signal.h"
#include "tools/assetgen/sound/src/synth/sources.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace assetgen::sound {
namespace {

// The yardstick for a join: a jump no larger than this already occurs inside the signal. Fewer
// than two samples give 0.
float largestStep(const Signal& s) {
    float step = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i)
        step = std::max(step, std::fabs(s[i] - s[i - 1]));
    return step;
}

// The caller must keep from + count within the signal and count above zero, as neither is checked.
double rms(const Signal& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += double{s[i]} * s[i];
    return std::sqrt(sum / static_cast<double>(count));
}

// Material that does not repeat by itself: a slow drift under a tone whose
// period does not divide the loop, and noise.
TEST(SeamlessLoop, JoinIsNoLargerThanANeighbourStepForToneAndNoise) {
    // 3.5 s is exactly the 3.0 s loop plus the 0.5 s fade. Over 3 s the tone makes 411.9 cycles
    // and the drift rises by 0.6, so the ends do not meet unaided.
    Signal tonal = render(
        3.5, [](double t) { return 0.4 * std::sin(2 * std::numbers::pi * 137.3 * t) + 0.2 * t; });
    Random random(7);
    Signal noisy = render(3.5, [&](double) { return random.noise() * 0.5; });
    for (const Signal* material : {&tonal, &noisy}) {
        const Signal loop = makeSeamlessLoop(*material, 3.0, 0.5);
        ASSERT_EQ(loop.size(), samplesFor(3.0));
        // On repeat, the last sample is followed by the first, so their difference is the step
        // heard at the join.
        EXPECT_LE(std::fabs(loop.back() - loop.front()), largestStep(loop));
    }
    // Without the cross-fade the tone's join jumps far more than any step.
    EXPECT_GT(std::fabs(tonal[samplesFor(3.0) - 1] - tonal[0]),
              10 * largestStep(makeSeamlessLoop(tonal, 3.0, 0.5)));
}

TEST(SeamlessLoop, NoiseKeepsItsLevelThroughTheCrossFade) {
    Random random(11);
    const Signal noise = render(5.0, [&](double) { return random.noise(); });
    const Signal loop = makeSeamlessLoop(noise, 4.0, 1.0);
    // The window from 0.375 s to 0.625 s is centred on the 1 s fade, and the one at 2.0 s lies
    // well past it. A linear fade of unrelated noise would fall to about 0.71 of the level at its
    // middle, outside the tolerance.
    const std::size_t window = samplesFor(0.25);
    const double body = rms(loop, samplesFor(2.0), window);
    // Equal-power fading: the middle of the fade is as loud as the rest.
    EXPECT_NEAR(rms(loop, samplesFor(0.375), window) / body, 1.0, 0.15);
}

TEST(SeamlessLoop, RefusesMaterialShorterThanLoopAndFade) {
    const Signal s(samplesFor(1.2), 0.1f);
    // This needs 1.5 s and has 1.2 s. The next call has enough material but a fade of zero length,
    // which is refused too.
    EXPECT_THROW(makeSeamlessLoop(s, 1.0, 0.5), std::invalid_argument);
    EXPECT_THROW(makeSeamlessLoop(s, 1.0, 0.0), std::invalid_argument);
}

TEST(SignalEdits, WrappedMixingContinuesAtTheStart) {
    Signal loop(10, 0.0f);
    const Signal event = {1, 2, 3, 4};
    // Starting at sample 8 of 10, the values 1 and 2 fill the end, and 3 and 4 wrap round to
    // samples 0 and 1.
    mixIntoWrapped(loop, event, 8.0 / kSampleRate);
    EXPECT_EQ(loop, (Signal{3, 4, 0, 0, 0, 0, 0, 0, 1, 2}));
}

TEST(SignalEdits, MixingGrowsTheTarget) {
    Signal s = {1, 1};
    // The gain of 2 applies to the added signal only: sample 1 becomes 1 + 2 = 3, and the two
    // samples past the old end hold 2.
    mixInto(s, Signal{1, 1, 1}, 1.0 / kSampleRate, 2.0f);
    EXPECT_EQ(s, (Signal{1, 3, 2, 2}));
}

TEST(SignalEdits, TrimKeepsTheMarginAroundTheSound) {
    const std::size_t margin = samplesFor(0.001); // 22 samples
    Signal s(200, 0.0f);
    s[100] = 1.0f;
    s[120] = -1.0f;
    trimSilence(s, 0.5f, 0.001);
    // Samples 100 to 120 are 21 samples counting both ends; with 22 on each side the result has
    // 65. The negative sample counts as sound, so the threshold is on magnitude.
    ASSERT_EQ(s.size(), 21 + 2 * margin);
    EXPECT_EQ(s[margin], 1.0f);
    EXPECT_EQ(s[margin + 20], -1.0f);

    // Nothing reaches the threshold, so no margin is kept either.
    Signal quiet(50, 0.01f);
    trimSilence(quiet, 0.5f, 0.001);
    EXPECT_TRUE(quiet.empty());
}

TEST(SignalEdits, NormaliseSetsThePeakAndLeavesSilenceAlone) {
    // The peak is the largest magnitude, here 0.4 from a negative sample, so everything is
    // doubled.
    Signal s = {0.1f, -0.4f, 0.2f};
    normalise(s, 0.8f);
    EXPECT_FLOAT_EQ(s[1], -0.8f);
    EXPECT_FLOAT_EQ(s[0], 0.2f);
    // Silence has no peak to scale by and must come back as zeros.
    Signal zero(5, 0.0f);
    normalise(zero, 0.8f);
    EXPECT_EQ(zero, Signal(5, 0.0f));
}

} // namespace
} // namespace assetgen::sound
