#include "game/edge_scroll_step.h"

namespace {

// 2^(top - distance / band) for a cursor distance pixels from the edge, inside
// the edge zone of width zone; 0 elsewhere.
int EdgeStep(int distance, int zone, int band, int top) {
    if (distance < 0 || distance >= zone) {
        return 0;
    }
    return 1 << (top - distance / band);
}

} // namespace

GScrollStep EdgeScrollStep(int x, int y) {
    GScrollStep step;
    // 25 pixels on the left and right (16, 8, 4, 2 in bands of 6, then 1),
    // 13 at the top and bottom (8, 4, 2 in bands of 4, then 1).
    step.dx = EdgeStep(639 - x, 25, 6, 4) - EdgeStep(x, 25, 6, 4);
    step.dy = EdgeStep(479 - y, 13, 4, 3) - EdgeStep(y, 13, 4, 3);
    return step;
}
