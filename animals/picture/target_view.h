#pragma once
// The view an animal's picture should turn to, from the angle between the
// way it moves and the line from the hunter to it. Thresholds differ inside
// and beyond 500 units; near a boundary the present view is kept until the
// angle has gone some way past it, so the picture does not flicker between
// neighbouring views.

#include <cstdint>

struct ViewGeometry {
    double velocityX = 0, velocityY = 0;
    double offsetX = 0, offsetY = 0; // animal position - hunter position
};

// The new target view; targetView unchanged while the animal stands still
// (or stands exactly on the hunter).
std::int32_t TargetView(std::int32_t targetView, std::int32_t view, const ViewGeometry& g);
