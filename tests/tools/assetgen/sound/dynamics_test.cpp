#include "tools/assetgen/sound/src/synth/dynamics.h"
#include "tools/assetgen/sound/src/synth/sources.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace assetgen::sound {
namespace {

double rmsBetween(const Signal& s, double from, double to) {
    double sum = 0.0;
    const std::size_t a = samplesFor(from), b = samplesFor(to);
    for (std::size_t i = a; i < b; ++i)
        sum += double{s[i]} * s[i];
    return std::sqrt(sum / static_cast<double>(b - a));
}

// A loud second followed by one 24 dB softer.
Signal loudThenSoft() {
    return render(2.0, [](double t) {
        return (t < 1.0 ? 1.0 : 0.063) * std::sin(2 * std::numbers::pi * 220 * t);
    });
}

TEST(Compress, NarrowsTheGapBetweenLoudAndSoft) {
    Signal s = loudThenSoft();
    const double before = rmsBetween(s, 0.2, 0.9) / rmsBetween(s, 1.2, 1.9);
    compress(s, {.thresholdDb = -18.0, .ratio = 3.0});
    const double after = rmsBetween(s, 0.2, 0.9) / rmsBetween(s, 1.2, 1.9);
    // 24 dB apart; the loud part lies 18 dB above the threshold, which at 3:1
    // becomes 6 dB, so the gap shrinks to about 12 dB.
    EXPECT_NEAR(20 * std::log10(before), 24.0, 0.2);
    EXPECT_NEAR(20 * std::log10(after), 12.0, 1.0);
}

TEST(Compress, LeavesQuietPartsAndSilenceAlone) {
    Signal s = loudThenSoft();
    const Signal original = s;
    compress(s, {});
    for (std::size_t i = samplesFor(1.3); i < s.size(); ++i)
        ASSERT_FLOAT_EQ(s[i], original[i]) << i;
    Signal zero(100, 0.0f);
    compress(zero, {});
    EXPECT_EQ(zero, Signal(100, 0.0f));
}

// A loud word, a pause 40 dB below it, another loud word.
Signal wordPauseWord() {
    return render(1.5, [](double t) {
        const double level = t >= 0.5 && t < 1.0 ? 0.01 : 1.0;
        return level * std::sin(2 * std::numbers::pi * 220 * t);
    });
}

TEST(Expand, PausesFallQuieterAndWordsKeepTheirLevel) {
    Signal s = wordPauseWord();
    const Signal original = s;
    expand(s, {.thresholdDb = -30.0, .ratio = 2.0, .floorDb = -20.0});
    // About 10 dB under the threshold (as its peaks are followed) at 2:1 goes
    // most of that further down.
    const double pauseDrop =
        20 * std::log10(rmsBetween(original, 0.6, 0.9) / rmsBetween(s, 0.6, 0.9));
    EXPECT_GT(pauseDrop, 6.0);
    EXPECT_LT(pauseDrop, 12.0);
    EXPECT_NEAR(rmsBetween(s, 0.1, 0.45), rmsBetween(original, 0.1, 0.45), 1e-6);
    // The second word opens at once: its first 5 ms is not swallowed.
    EXPECT_GT(rmsBetween(s, 1.0, 1.005), 0.5 * rmsBetween(original, 1.0, 1.005));
    EXPECT_NEAR(rmsBetween(s, 1.05, 1.45), rmsBetween(original, 1.05, 1.45), 1e-6);
}

TEST(Expand, TurnsNothingDownPastItsFloorAndLeavesSilenceAlone) {
    Signal s = render(1.0, [](double t) {
        return (t < 0.5 ? 1.0 : 1e-4) * std::sin(2 * std::numbers::pi * 220 * t);
    });
    const Signal original = s;
    expand(s, {.thresholdDb = -30.0, .ratio = 3.0, .floorDb = -20.0});
    EXPECT_NEAR(20 * std::log10(rmsBetween(original, 0.7, 0.95) / rmsBetween(s, 0.7, 0.95)), 20.0,
                0.1);
    Signal zero(100, 0.0f);
    expand(zero, {});
    EXPECT_EQ(zero, Signal(100, 0.0f));
}

} // namespace
} // namespace assetgen::sound
