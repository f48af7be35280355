/*
 * Feeds pure sine tones through resampleTo22050 and measures how much of a chosen frequency comes
 * out. The same measurement serves two purposes: the wanted tone must keep its amplitude, and
 * frequencies that should be absent must stay near zero.
 */
#include "tools/assetgen/sound/src/speech/resample.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace assetgen::sound {
namespace {

// Full-scale tone starting at phase zero; a fractional sample count is cut down to a whole one.
std::vector<float> sine(double hz, int rate, double seconds) {
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] =
            static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return s;
}

// Amplitude of the output at hz, measured by correlation over the steady middle.
double amplitudeAt(const Signal& s, double hz) {
    // Correlating with both cosine and sine makes the result independent of phase, so a delay
    // added by resampling does not matter.
    double re = 0, im = 0;
    // The outer quarters are skipped because the signal starts and stops abruptly there.
    const std::size_t from = s.size() / 4, to = 3 * s.size() / 4;
    for (std::size_t i = from; i < to; ++i) {
        const double w = 2 * std::numbers::pi * hz * static_cast<double>(i) / kSampleRate;
        re += s[i] * std::cos(w);
        im += s[i] * std::sin(w);
    }
    // A sine times itself averages one half, so doubling the mean gives 1.0 for a tone of
    // amplitude 1.
    return 2 * std::hypot(re, im) / static_cast<double>(to - from);
}

TEST(Resample, KeepsPitchLevelAndDuration) {
    struct Case {
        int rate;
        double hz;
    };
    // Two rates below 22050 and one above, so both directions are covered.
    for (const Case c : {Case{16000, 440.0}, Case{8000, 1000.0}, Case{44100, 3000.0}}) {
        const Signal out = resampleTo22050(sine(c.hz, c.rate, 1.0), c.rate);
        EXPECT_NEAR(static_cast<double>(out.size()), 22050.0, 2.0) << c.rate;
        EXPECT_NEAR(amplitudeAt(out, c.hz), 1.0, 0.03) << c.rate;
        // At 440 Hz this looks at 484 Hz, where a clean tone leaves almost nothing.
        EXPECT_LT(amplitudeAt(out, c.hz * 1.1), 0.02) << c.rate;
    }
}

TEST(Resample, LoweringTheRateRemovesWhatWouldFoldBack) {
    // 15 kHz cannot exist at 22050 Hz; unfiltered it would appear at 7050 Hz.
    const Signal out = resampleTo22050(sine(15000, 44100, 1.0), 44100);
    EXPECT_LT(amplitudeAt(out, 7050), 0.02);
}

TEST(Resample, RefusesANonsenseRate) {
    EXPECT_THROW(resampleTo22050({0.0f}, 0), std::invalid_argument);
}

} // namespace
} // namespace assetgen::sound
