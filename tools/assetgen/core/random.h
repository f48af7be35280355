#pragma once
// The data generator's one random generator (SplitMix64): the same seed gives
// the same pictures, map and sounds on every machine and compiler, which the
// std:: distributions do not promise.

#include <cstdint>

namespace assetgen {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double unit() { return uniform(); }
    // Uniform in [lo, hi).
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double between(double lo, double hi) { return uniform(lo, hi); }
    // Uniform integer in [0, n).
    int below(int n) { return static_cast<int>(uniform() * n); }
    // White noise sample, uniform in [-1, 1).
    float noise() { return static_cast<float>(2.0 * uniform() - 1.0); }
    // True with the given probability.
    bool chance(double p) { return uniform() < p; }

private:
    std::uint64_t state_;
};

} // namespace assetgen
