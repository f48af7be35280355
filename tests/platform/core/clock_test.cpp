/*
 * Checks the millisecond clock, the wall clock and the delay, mostly on a backend whose time the
 * test sets by hand, so results are exact. The last test removes the backend and measures real
 * time, where only bounds can be checked.
 */
#include "plat/clock.h"
#include "window_test_support.h"

namespace plat::testing {
namespace {

TEST_F(WindowTest, TickCountAndMultimediaTimeAreOneClockThatWraps) {
    backend->SetClock(0xFFFFFFF0u);
    const std::uint32_t stamp = GetTickCount();
    EXPECT_EQ(TimeGetTime(), stamp);
    backend->AdvanceClock(0x20);
    EXPECT_EQ(GetTickCount(), 0x10u);
    EXPECT_EQ(GetTickCount() - stamp, 0x20u); // unsigned differences survive the wrap
    backend->SetWallClock(1700000000);
    EXPECT_EQ(Time(), 1700000000);
}

TEST_F(WindowTest, DelayWaitsAtLeastTheTimeAndDispatchesNothing) {
    Probe* main = MakeMain();
    Drain();
    log.clear();
    int presents = 0;
    SetPresentHook([&] { ++presents; });
    // The counter wraps after 256 ms, so the wait ends at 4744, below its start. A delay comparing
    // against an absolute end time would stop too early or never.
    backend->SetClock(0xFFFFFF00u); // across the wrap
    backend->PressKey('A');
    EXPECT_EQ(Delay(5000), 5000u);
    EXPECT_EQ(GetTickCount(), 0xFFFFFF00u + 5000u);
    EXPECT_TRUE(log.empty());
    EXPECT_GT(presents, 0);
    // The key typed during the wait is delivered afterwards.
    Drain();
    EXPECT_EQ(Trace({msg::KeyDown}).size(), 1u);
    (void)main;
}

TEST_F(WindowTest, DelayOfZeroReturnsAtOnce) {
    backend->SetClock(77);
    EXPECT_EQ(Delay(0), 0u);
    EXPECT_EQ(GetTickCount(), 77u);
}

TEST(SystemClock, WithoutABackendTheClockIsRealAndMonotonic) {
    SetBackend(nullptr);
    const std::uint32_t a = GetTickCount();
    const std::uint32_t elapsed = Delay(3);
    const std::uint32_t b = GetTickCount();
    EXPECT_GE(elapsed, 3u);
    EXPECT_GE(b - a, 3u);
    // A loose upper limit: a busy machine may oversleep 3 ms by a good deal.
    EXPECT_LT(b - a, 1000u);
    EXPECT_GT(Time(), 1600000000);
}

} // namespace
} // namespace plat::testing
