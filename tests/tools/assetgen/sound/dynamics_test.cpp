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

} // namespace
} // namespace assetgen::sound
