#pragma once
// The six paper targets of the range and the test that decides whether a shot
// struck a target's bullseye.

#include "plat/rect.h"

#include <array>
#include <cstdint>

struct RangeTarget {
    double bearing;   // radians, as the scene projects it
    double distance;  // map units from the hunter
    std::int32_t set; // frame set of the scene file
    int bullseyeX;    // bullseye point in the frame's own pixels
    int bullseyeY;
    std::int32_t remark; // the sound of a bullseye hit
};

// The targets in their order: the farthest on the left of the first view,
// the nearest far to the right.
const std::array<RangeTarget, 6>& RangeTargets();

// The size a bullseye square is measured from, in frame pixels before scaling.
inline constexpr int kBullseyeRadius = 30;

// Whether (x, y) lies in the bullseye square of a target drawn over rect at
// scale: the square around the scaled bullseye point, one pixel wider on
// each side than half the scaled radius, right and bottom edges excluded. A
// point outside the target's rectangle never hits.
bool BullseyeHit(const plat::Rect& rect, double scale, int bullseyeX, int bullseyeY, int x, int y);

// Rounds to the nearest integer as the range does (add a half, truncate).
int RangeNear(double v);
