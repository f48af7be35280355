/*
 * Converts octants to vectors and vectors to angles, and finds the signed short way between two
 * angles.
 */
#include "world/geometry/angles.h"

#include <cmath>

GVector OctantVector(int octant) {
    static constexpr GVector vectors[world::kOctants] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                                         {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    if (octant < 0 || octant >= world::kOctants)
        return {};
    return vectors[octant];
}

double AngleBetween(double a, double b) {
    if (a >= b) {
        const double d = a - b;
        // From a = 3 to b = -3, d is 6 and the result about +0.283, counter-clockwise across the
        // seam.
        return d >= world::kPi ? world::kTwoPi - d : -d;
    }
    const double d = b - a;
    return d >= world::kPi ? -(world::kTwoPi - d) : d;
}

double DirectionOf(const GVector& v) {
    return std::atan2(v.y, v.x);
}
