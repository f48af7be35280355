/*
 * Reads a steady system clock in milliseconds and sleeps until a given reading.
 */
#include "system_clock.h"

#include <cerrno>
#include <time.h>

namespace plat {
namespace {

// CLOCK_BOOTTIME keeps counting through suspend, as the tick count does.
clockid_t Source() {
    // Chosen once, so readings and sleeps use the same clock.
    static const clockid_t source = [] {
        timespec now{};
        return clock_gettime(CLOCK_BOOTTIME, &now) == 0 ? CLOCK_BOOTTIME : CLOCK_MONOTONIC;
    }();
    return source;
}

std::uint64_t Nanoseconds() {
    timespec now{};
    clock_gettime(Source(), &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000000u +
           static_cast<std::uint64_t>(now.tv_nsec);
}

} // namespace

std::uint32_t MonotonicMilliseconds() {
    return static_cast<std::uint32_t>(Nanoseconds() / 1000000u);
}

void SleepUntilMillisecond(std::uint32_t tick) {
    const std::uint64_t now = Nanoseconds();
    // The signed difference keeps this right when the 32-bit tick wraps.
    const auto ahead = static_cast<std::int32_t>(tick - static_cast<std::uint32_t>(now / 1000000u));
    if (ahead <= 0)
        return;
    // At 5.4 ms with tick 7, ahead is 2 and the sleep ends at 7.0 ms, not 7.4.
    const std::uint64_t until = (now / 1000000u + static_cast<std::uint64_t>(ahead)) * 1000000u;
    const timespec at{static_cast<time_t>(until / 1000000000u),
                      static_cast<long>(until % 1000000000u)};
    // The end time is absolute, so resuming after a signal does not lengthen the sleep.
    while (clock_nanosleep(Source(), TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

} // namespace plat
