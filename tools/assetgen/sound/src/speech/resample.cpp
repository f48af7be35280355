#include "tools/assetgen/sound/src/speech/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace assetgen::sound {

Signal resampleTo22050(const std::vector<float>& samples, int fromRate) {
    if (fromRate <= 0)
        throw std::invalid_argument("sample rate must be positive");
    if (fromRate == kSampleRate)
        return Signal(samples.begin(), samples.end());

    // Output sample j lies at input position j * fromRate / 22050. Both rates
    // are whole numbers, so the fractional part of that position takes only
    // `phases` values, and the kernel is computed once for each.
    const std::int64_t g = std::gcd(fromRate, kSampleRate);
    const std::int64_t up = kSampleRate / g; // output samples per cycle
    const std::int64_t down = fromRate / g;  // input samples per cycle
    const double step = static_cast<double>(fromRate) / kSampleRate;
    const double cutoff = std::min(1.0, 1.0 / step) * 0.95; // of the input's Nyquist
    constexpr int kHalfTaps = 24;
    const int reach = static_cast<int>(std::ceil(kHalfTaps / cutoff));
    const int taps = 2 * reach + 1;

    std::vector<float> kernel(static_cast<std::size_t>(up * taps));
    for (std::int64_t phase = 0; phase < up; ++phase) {
        const double frac = static_cast<double>(phase) / static_cast<double>(up);
        for (int k = 0; k < taps; ++k) {
            const double x = static_cast<double>(k - reach) - frac; // input index - position
            const double arg = std::numbers::pi * x * cutoff;
            const double sinc = std::fabs(arg) < 1e-9 ? 1.0 : std::sin(arg) / arg;
            const double window =
                std::fabs(x) >= reach ? 0.0 : 0.5 + 0.5 * std::cos(std::numbers::pi * x / reach);
            kernel[static_cast<std::size_t>(phase * taps + k)] =
                static_cast<float>(cutoff * sinc * window);
        }
    }

    const auto length =
        static_cast<std::size_t>(static_cast<std::int64_t>(samples.size()) * up / down);
    const auto inputs = static_cast<std::int64_t>(samples.size());
    Signal out(length);
    for (std::size_t j = 0; j < length; ++j) {
        const std::int64_t scaled = static_cast<std::int64_t>(j) * down;
        const std::int64_t base = scaled / up;
        const std::int64_t phase = scaled % up;
        const float* row = &kernel[static_cast<std::size_t>(phase * taps)];
        double sum = 0.0;
        for (int k = 0; k < taps; ++k) {
            const std::int64_t i = base + k - reach;
            if (i >= 0 && i < inputs)
                sum += samples[static_cast<std::size_t>(i)] * row[k];
        }
        out[j] = static_cast<float>(sum);
    }
    return out;
}

} // namespace assetgen::sound
