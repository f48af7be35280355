#include "tools/assetgen/sound/src/speech/resample.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assetgen::sound {

Signal resampleTo22050(const std::vector<float>& samples, int fromRate) {
    if (fromRate <= 0)
        throw std::invalid_argument("sample rate must be positive");
    if (fromRate == kSampleRate)
        return Signal(samples.begin(), samples.end());
    const double step = static_cast<double>(fromRate) / kSampleRate; // input samples per output
    const double cutoff = std::min(1.0, 1.0 / step) * 0.95;          // of the input's Nyquist
    constexpr int kHalfTaps = 24;
    const double reach = kHalfTaps / cutoff;
    const std::size_t length =
        static_cast<std::size_t>(std::floor(static_cast<double>(samples.size()) / step));
    Signal out(length);
    for (std::size_t j = 0; j < length; ++j) {
        const double centre = static_cast<double>(j) * step;
        const long first = static_cast<long>(std::ceil(centre - reach));
        const long last = static_cast<long>(std::floor(centre + reach));
        double sum = 0.0;
        for (long i = std::max(0L, first); i <= last && i < static_cast<long>(samples.size());
             ++i) {
            const double x = static_cast<double>(i) - centre;
            const double arg = std::numbers::pi * x * cutoff;
            const double sinc = std::fabs(arg) < 1e-9 ? 1.0 : std::sin(arg) / arg;
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / reach); // Hann
            sum += samples[static_cast<std::size_t>(i)] * cutoff * sinc * window;
        }
        out[j] = static_cast<float>(sum);
    }
    return out;
}

} // namespace assetgen::sound
