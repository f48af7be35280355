#pragma once
// Angles and compass octants of the world plane. Angles are radians,
// counter-clockwise from +x, as atan2 returns them. Octant k is the direction
// k * 45 degrees from +x; 8 means no direction (a calm wind).

#include "world/geometry/vector.h"

namespace world {

// The values angle comparisons use for pi and two pi.
inline constexpr double kPi = 3.1415926535;
inline constexpr double kTwoPi = 6.283185307;

inline constexpr int kOctants = 8;
inline constexpr int kNoOctant = 8;

} // namespace world

// The unnormalised vector of octant k: diagonals have length sqrt(2); any
// other value gives the zero vector.
GVector OctantVector(int octant);

// The signed smallest difference from direction a to direction b, in
// (-pi, pi]: positive when b lies counter-clockwise of a.
double AngleBetween(double a, double b);

// The direction of v as atan2(v.y, v.x).
double DirectionOf(const GVector& v);
