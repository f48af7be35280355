#pragma once
// A small seeded generator (SplitMix64) so that every sound comes out the same
// on every machine and every run; std:: distributions are not portable.

#include <cstdint>

namespace assetgen::sound {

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
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // Uniform in [lo, hi).
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // White noise sample, uniform in [-1, 1).
    float noise() { return static_cast<float>(2.0 * unit() - 1.0); }
    // True with the given probability.
    bool chance(double p) { return unit() < p; }

private:
    std::uint64_t state_;
};

} // namespace assetgen::sound
