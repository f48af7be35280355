// A small seeded generator (splitmix64) and lattice noise: the same seed gives
// the same map on every machine and compiler, which std:: distributions do not
// promise.
#pragma once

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
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // Uniform integer in [0, n).
    int below(int n) { return int(uniform() * n); }

private:
    std::uint64_t state_;
};

// Smooth value noise in [0, 1] on a unit lattice, summed over octaves.
double ValueNoise(double x, double y, std::uint64_t seed);
double FractalNoise(double x, double y, std::uint64_t seed, int octaves);

} // namespace assetgen
