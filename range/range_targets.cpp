/*
 * Holds the table the targets are placed from and tests a shot against a bullseye, whose point is
 * scaled from frame pixels to the size drawn.
 */
#include "range/range_targets.h"

#include "ids/range_sets.h"
#include "ids/sounds.h"

const std::array<RangeTarget, 6>& RangeTargets() {
    using namespace range_set;
    // One table serves all callers, and the reference handed out stays valid for the whole run.
    static const std::array<RangeTarget, 6> targets = {{
        {1.0, 300, TargetRings, 182, 122, sound_id::ThatdBeAKillForSure},
        {0.7, 200, TargetElk, 210, 157, sound_id::ThatdBeAKillForSure},
        {0.3, 150, TargetBear, 194, 166, sound_id::TheresAGoodShot},
        {-0.2, 100, TargetRings, 182, 122, sound_id::ThatdBeAKillForSure},
        {-0.8, 50, TargetElk, 210, 157, sound_id::ThatdBeAKillForSure},
        {-1.5, 20, TargetBear, 194, 166, sound_id::TheresAGoodShot},
    }};
    return targets;
}

int RangeNear(double v) {
    return static_cast<int>(v + 0.5);
}

bool BullseyeHit(const plat::Rect& rect, double scale, int bullseyeX, int bullseyeY, int x, int y) {
    if (!rect.Contains(x, y)) {
        return false;
    }
    const int cx = RangeNear(bullseyeX * scale) + rect.left;
    const int cy = RangeNear(bullseyeY * scale) + rect.top;
    // At scale 0.5 the radius 30 gives 15 and half is 7, so the square runs from cx - 8 to cx + 7,
    // 16 pixels across.
    const int half = RangeNear(kBullseyeRadius * scale) / 2;
    return x >= cx - half - 1 && x < cx + half + 1 && y >= cy - half - 1 && y < cy + half + 1;
}
