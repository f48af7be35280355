#include "system_clock.h"

#include <time.h>

namespace plat {

std::uint32_t MonotonicMilliseconds() {
    // CLOCK_BOOTTIME keeps counting through suspend, as the tick count does.
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        clock_gettime(CLOCK_MONOTONIC, &now);
    const std::uint64_t ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                             static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}

} // namespace plat
