/*
 * Turns a map position and a seed into repeatable noise: each lattice corner gets a value computed
 * from its coordinates and the seed, ValueNoise blends the four corners round a point, and
 * FractalNoise averages layers of rising frequency.
 */
#include "tools/assetgen/map/random.h"

#include <cmath>

namespace assetgen {
namespace {

double Lattice(std::int64_t x, std::int64_t y, std::uint64_t seed) {
    Random r(seed ^ (std::uint64_t(x) * 0x632BE59BD9B4E019ull) ^
             (std::uint64_t(y) * 0x8CB92BA72F3D8DD7ull));
    r.next();
    return r.uniform();
}

double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

} // namespace

double ValueNoise(double x, double y, std::uint64_t seed) {
    // Floor, unlike truncation, keeps the fractions in [0, 1) for negative coordinates too: -0.25
    // lies in cell -1 at 0.75.
    double fx = std::floor(x), fy = std::floor(y);
    auto ix = std::int64_t(fx), iy = std::int64_t(fy);
    double tx = Smooth(x - fx), ty = Smooth(y - fy);
    double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double FractalNoise(double x, double y, std::uint64_t seed, int octaves) {
    double sum = 0, weight = 0, amplitude = 1, frequency = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * ValueNoise(x * frequency, y * frequency, seed + std::uint64_t(i) * 7919);
        weight += amplitude;
        amplitude *= 0.5;
        frequency *= 2.03;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the result in the range of a
    // single layer; octaves must be at least 1, or this is 0 / 0.
    return sum / weight;
}

} // namespace assetgen
