/*
 * Checks the step EdgeScrollStep gives for a cursor on a 640 by 480 screen. The two axis tests
 * walk every pixel of one axis while the other coordinate stays in mid-screen, so a band that
 * starts or ends one pixel off fails, and the last test combines both axes in three corners.
 */
#include "game/edge_scroll_step.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Band {
    int from, to; // inclusive cursor range
    int step;
};

// The horizontal steps along the screen's width, band by band.
TEST(EdgeScrollStep, HorizontalStepsDoubleTowardsTheEdges) {
    const std::vector<Band> bands = {
        {0, 5, -16},   {6, 11, -8},   {12, 17, -4},  {18, 23, -2},  {24, 24, -1},   {25, 614, 0},
        {615, 615, 1}, {616, 621, 2}, {622, 627, 4}, {628, 633, 8}, {634, 639, 16},
    };
    for (const Band& b : bands) {
        for (int x = b.from; x <= b.to; ++x) {
            SCOPED_TRACE(x);
            EXPECT_EQ(EdgeScrollStep(x, 240), (GScrollStep{b.step, 0}));
        }
    }
}

TEST(EdgeScrollStep, VerticalStepsDoubleTowardsTheEdges) {
    // Vertical bands are four rows deep, not six: y = 3 gives -8 and y = 4 already -4.
    const std::vector<Band> bands = {
        {0, 3, -8},    {4, 7, -4},    {8, 11, -2},   {12, 12, -1},  {13, 466, 0},
        {467, 467, 1}, {468, 471, 2}, {472, 475, 4}, {476, 479, 8},
    };
    for (const Band& b : bands) {
        for (int y = b.from; y <= b.to; ++y) {
            SCOPED_TRACE(y);
            EXPECT_EQ(EdgeScrollStep(320, y), (GScrollStep{0, b.step}));
        }
    }
}

TEST(EdgeScrollStep, CornersScrollBothWays) {
    EXPECT_EQ(EdgeScrollStep(0, 0), (GScrollStep{-16, -8}));
    EXPECT_EQ(EdgeScrollStep(639, 479), (GScrollStep{16, 8}));
    EXPECT_EQ(EdgeScrollStep(639, 0), (GScrollStep{16, -8}));
}

} // namespace
