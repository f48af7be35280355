/*
 * Turns clock readings into a frame-due flag and measures the rate from the gap between due
 * frames.
 */
#include "game/timer.h"

namespace {
constexpr std::uint32_t kMillisecondsPerSecond = 1000;
} // namespace

void GTimer::SetRate(std::int32_t rate) {
    framesPerSecond = rate;
    period = rate > 0 ? static_cast<std::int32_t>(kMillisecondsPerSecond) / rate : 0;
}

void GTimer::Update(std::uint32_t time) {
    now = time;
    // Compared as a signed difference, so the schedule survives the clock's
    // wrap-around after 2^32 milliseconds.
    if (static_cast<std::int32_t>(now - nextDue) < 0) {
        due = 0;
        return;
    }
    lateBy = now - nextDue;
    // With period 33 and nextDue 100, time 120 moves nextDue to 133, but time 150 moves it to 150.
    if (lateBy > static_cast<std::uint32_t>(period)) {
        nextDue = now;
    } else {
        nextDue += static_cast<std::uint32_t>(period);
    }
    // After a reset, a second frame can fall due in the same millisecond; the test avoids dividing
    // by zero.
    measuredRate =
        now == lastDue ? 0 : static_cast<std::int32_t>(kMillisecondsPerSecond / (now - lastDue));
    lastDue = now;
    due = 1;
}
