#include "game/timer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct TimerCase {
    std::uint32_t time;
    std::int32_t due;
    std::uint32_t nextDue;
    std::uint32_t lateBy;
    std::int32_t measuredRate;
};

// A 36 fps timer (27 ms) started at 1000, updated at these times in turn.
TEST(GTimer, SchedulesFramesOnePeriodApartAndDropsLateOnes) {
    GTimer timer(1000);
    timer.SetRate(36);
    ASSERT_EQ(timer.period, 27);

    const std::vector<TimerCase> cases = {
        {1000, 1, 1027, 0, 1},    // first frame at once; rate from lastDue 0
        {1010, 0, 1027, 0, 1},    // before the next due time
        {1027, 1, 1054, 0, 37},   // on time
        {1080, 1, 1081, 26, 18},  // 26 ms late: the schedule keeps its beat
        {1081, 1, 1108, 0, 1000}, // the frame it owed, then on time again
        {1108, 1, 1135, 0, 37},   //
        {1162, 1, 1162, 27, 18},  // exactly one period late: still kept
        {1162, 1, 1189, 0, 0},    // the frame it owed, in the same millisecond
        {1217, 1, 1217, 28, 18},  // more than a period late: restart from now
        {1217, 1, 1244, 0, 0},    // the restarted schedule's frame; same ms: rate 0
        {1243, 0, 1244, 0, 0},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.time);
        timer.Update(c.time);
        EXPECT_EQ(timer.due, c.due);
        EXPECT_EQ(timer.nextDue, c.nextDue);
        if (c.due) {
            EXPECT_EQ(timer.lateBy, c.lateBy);
            EXPECT_EQ(timer.measuredRate, c.measuredRate);
        }
    }
}

// A loop that updates every millisecond gets no burst after a stall: the
// schedule restarts at the end of the stall (a frame then, and the restarted
// schedule's first one at the next update), then one frame every period.
TEST(GTimer, AStallGivesOneFrameNotABurst) {
    GTimer timer(0);
    timer.SetRate(36);
    timer.Update(0);
    ASSERT_EQ(timer.due, 1);
    std::vector<std::uint32_t> frames;
    for (std::uint32_t t = 300; t <= 400; ++t) { // nothing ran from 1 to 299
        timer.Update(t);
        if (timer.due) {
            frames.push_back(t);
        }
    }
    EXPECT_EQ(frames, (std::vector<std::uint32_t>{300, 301, 327, 354, 381}));
}

TEST(GTimer, KeepsItsScheduleAcrossTheClockWrap) {
    GTimer timer(0xFFFFFFF0u);
    timer.SetRate(36);
    timer.Update(0xFFFFFFF0u);
    ASSERT_EQ(timer.due, 1);
    EXPECT_EQ(timer.nextDue, 0x0000000Bu);
    timer.Update(0xFFFFFFF5u); // before the wrap, still before the next frame
    EXPECT_EQ(timer.due, 0);
    timer.Update(0x0000000Au);
    EXPECT_EQ(timer.due, 0);
    timer.Update(0x0000000Bu);
    EXPECT_EQ(timer.due, 1);
    EXPECT_EQ(timer.measuredRate, 1000 / 27);
}

TEST(GTimer, RestartMakesTheNextFrameDueAtThatTime) {
    GTimer timer(0);
    timer.SetRate(36);
    timer.Update(0);
    timer.Restart(5000);
    timer.Update(4999);
    EXPECT_EQ(timer.due, 0);
    timer.Update(5000);
    EXPECT_EQ(timer.due, 1);
    EXPECT_EQ(timer.nextDue, 5027u);
}

} // namespace
