/*
 * Compares the animal's direction of movement with the line from the hunter by cosine, and maps
 * the result to one of eight views. The cosine picks the band from away to towards, and the sign
 * of a cross product picks left or right.
 */
#include "animals/picture/target_view.h"

#include "animals/picture/views.h"

#include <cmath>

namespace {

// The t values bound the bands in falling order of cosine; each h value is the stricter limit for
// leaving the band before it.
struct Thresholds {
    double t1, t2, h2, t3, h3, t4, h4, h5;
};

constexpr Thresholds kNear = {0.924, 0.383, 0.72, -0.383, 0.26, -0.91, -0.44, -0.985};
constexpr Thresholds kFar = {0.9, 0.3, 0.85, -0.25, 0.1, -0.82, -0.36, -0.88};

} // namespace

std::int32_t TargetView(std::int32_t targetView, std::int32_t view, const ViewGeometry& g) {
    using namespace animal_view;
    if (g.velocityX == 0 && g.velocityY == 0)
        return targetView;
    const double speed = std::hypot(g.velocityX, g.velocityY);
    const double distance = std::hypot(g.offsetX, g.offsetY);
    if (distance == 0)
        return targetView;
    // 1 means moving straight away from the hunter, -1 straight at him.
    const double c = (g.velocityX * g.offsetX + g.velocityY * g.offsetY) / (speed * distance);
    const bool side = g.velocityY * g.offsetX - g.velocityX * g.offsetY > 0;
    const Thresholds& t = distance < 500 ? kNear : kFar;

    // The candidate is taken at once, unless the picture is at (or turning
    // to) one of the views on the far side of the boundary just crossed.
    auto held = [&](std::int32_t a, std::int32_t b) {
        return targetView == a || targetView == b || view == a || view == b;
    };
    if (c >= t.t1)
        return Away;
    if (c >= t.t2) {
        const std::int32_t candidate = side ? RearLeft : RearRight;
        // Near, with the picture at Away, a cosine of 0.8 is below 0.924 but above 0.72, so the
        // old target stays; at 0.7 it changes.
        return !held(Away, Away) || c <= t.h2 ? candidate : targetView;
    }
    if (c >= t.t3) {
        const std::int32_t candidate = side ? SideLeft : SideRight;
        return !held(RearLeft, RearRight) || c <= t.h3 ? candidate : targetView;
    }
    if (c >= t.t4) {
        const std::int32_t candidate = side ? FrontLeft : FrontRight;
        return !held(SideRight, SideLeft) || c <= t.h4 ? candidate : targetView;
    }
    return !held(FrontRight, FrontLeft) || c <= t.h5 ? Towards : targetView;
}
