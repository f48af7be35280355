#pragma once
// GRect: an axis-aligned area of the plane, x1 <= x2 and y1 <= y2 by the map
// file's convention. Both bounds are inside.

#include "world/geometry/vector.h"

#include <cstdint>

class GRect {
public:
    constexpr GRect() = default;
    constexpr GRect(double x1_, double y1_, double x2_, double y2_)
        : x1(x1_), y1(y1_), x2(x2_), y2(y2_) {}

    constexpr bool Contains(const GPoint& p) const {
        return x1 <= p.x && p.x <= x2 && y1 <= p.y && p.y <= y2;
    }

    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    std::int32_t reserved = 0; // always 0
};
