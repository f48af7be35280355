#include "game/edge_scroll_step.h"

#include "game/screen_geometry.h"

namespace {

// The edge zone of one direction: its width in pixels from the edge, the
// width of each band inside it, and the power of two of the step in the band
// at the edge (each band further in halves the step).
struct EdgeZone {
    int width;
    int band;
    int topPower;
};
// 25 pixels on the left and right (16, 8, 4, 2 in bands of 6, then 1),
// 13 at the top and bottom (8, 4, 2 in bands of 4, then 1).
constexpr EdgeZone kSideZone{25, 6, 4};
constexpr EdgeZone kTopBottomZone{13, 4, 3};

// The step for a cursor distance pixels from the edge; 0 outside the zone.
int EdgeStep(int distance, const EdgeZone& zone) {
    if (distance < 0 || distance >= zone.width) {
        return 0;
    }
    return 1 << (zone.topPower - distance / zone.band);
}

} // namespace

GScrollStep EdgeScrollStep(int x, int y) {
    constexpr int kRight = screen_geometry::kWidth - 1;
    constexpr int kBottom = screen_geometry::kHeight - 1;
    GScrollStep step;
    step.dx = EdgeStep(kRight - x, kSideZone) - EdgeStep(x, kSideZone);
    step.dy = EdgeStep(kBottom - y, kTopBottomZone) - EdgeStep(y, kTopBottomZone);
    return step;
}
