/*
 * Pins the exact text GraphicsErrorText returns for the codes 1 to 7, and the bare heading it
 * returns for other codes.
 */
#include "game/tamber_game.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphicsErrorText, NamesTheFailedStepUnderOneHeading) {
    const std::string head = "ERROR: Graphics initialization failed.\n";
    EXPECT_EQ(GTamberGame::GraphicsErrorText(1), head + " Invalid Graphics Object.");
    EXPECT_EQ(GTamberGame::GraphicsErrorText(2), head + "Unable to obtain DirectDraw2 Interface.");
    EXPECT_EQ(GTamberGame::GraphicsErrorText(3), head + "Unable to set cooperative level.");
    EXPECT_EQ(GTamberGame::GraphicsErrorText(4), head + "Unable to obtain device caps.");
    EXPECT_EQ(GTamberGame::GraphicsErrorText(5), head + "Unable to set Display Mode.");
    EXPECT_EQ(GTamberGame::GraphicsErrorText(6), head + "Unable to create surface(s).");
    EXPECT_EQ(GTamberGame::GraphicsErrorText(7), head + "Unable to create DirectDraw Object.");
    // 0 and 8 lie just outside the known codes. Their text has no newline after the heading, so
    // head, which ends in one, cannot be used here.
    for (int other : {0, 8, -1, 100}) {
        EXPECT_EQ(GTamberGame::GraphicsErrorText(other), "ERROR: Graphics initialization failed.");
    }
}

} // namespace
