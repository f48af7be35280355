// The range's rules on their own: the bullseye square and the binoculars'
// magnification steps.

#include "range/range_magnification.h"
#include "range/range_targets.h"

#include <gtest/gtest.h>

namespace {

TEST(BullseyeHit, TheSquareAroundTheScaledPointWithItsFarEdgesOpen) {
    // A target at scale 0.5 over (100, 50)-(300, 250), bullseye (80, 40):
    // centre (140, 70), half = near(15) / 2 = 7, square [132, 148) x [62, 78).
    const plat::Rect rect{100, 50, 300, 250};
    struct Case {
        int x, y;
        bool hit;
    } cases[] = {
        {140, 70, true},  {132, 62, true},  {147, 77, true},  {148, 70, false},
        {140, 78, false}, {131, 70, false}, {140, 61, false}, {200, 200, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BullseyeHit(rect, 0.5, 80, 40, c.x, c.y), c.hit) << c.x << "," << c.y;
    }
}

TEST(BullseyeHit, APointOutsideTheTargetNeverHitsEvenInsideTheSquare) {
    // The bullseye at the target's corner: half the square lies outside it.
    const plat::Rect rect{100, 100, 200, 200};
    EXPECT_TRUE(BullseyeHit(rect, 1.0, 0, 0, 100, 100));
    EXPECT_FALSE(BullseyeHit(rect, 1.0, 0, 0, 99, 100));
    EXPECT_FALSE(BullseyeHit(rect, 1.0, 0, 0, 100, 99));
}

TEST(RangeTargets, BearingsFallByMoreAfterEachTarget) {
    // From 1.0, each next bearing is 0.3 + 0.1 i below the one before.
    double bearing = 1.0;
    for (std::size_t i = 0; i < RangeTargets().size(); ++i) {
        EXPECT_NEAR(RangeTargets()[i].bearing, bearing, 1e-9) << i;
        bearing -= 0.3 + 0.1 * static_cast<double>(i);
    }
}

TEST(NextMagnification, PageKeysStepBetweenTwoThreeAndFour) {
    using K = MagnificationKey;
    struct Case {
        K key;
        double from, to;
    } cases[] = {
        {K::PageUp, 2, 3},     {K::PageUp, 3, 4},     {K::PageUp, 4, 4},    {K::PageUp, 3.4, 4},
        {K::PageUp, 2.6, 3},   {K::PageDown, 4, 3},   {K::PageDown, 3, 2},  {K::PageDown, 2, 2},
        {K::PageDown, 3.6, 3}, {K::PageDown, 2.2, 2}, {K::Plus, 3.9, 4.1},  {K::Plus, 4, 4},
        {K::Minus, 2.1, 1.9},  {K::Minus, 2, 2},      {K::Minus, 1.1, 1.1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(NextMagnification(c.key, c.from), c.to, 1e-9)
            << static_cast<int>(c.key) << " from " << c.from;
    }
}

} // namespace
