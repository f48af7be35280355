// Lattice noise for the map, and the generator's random generator it sits
// beside: the same seed gives the same map on every machine and compiler.
#pragma once

#include "tools/assetgen/core/random.h"

#include <cstdint>

namespace assetgen {

// Smooth value noise in [0, 1] on a unit lattice, summed over octaves.
double ValueNoise(double x, double y, std::uint64_t seed);
double FractalNoise(double x, double y, std::uint64_t seed, int octaves);

} // namespace assetgen
