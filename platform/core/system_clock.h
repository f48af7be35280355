#pragma once
// The system's monotonic clock in milliseconds since boot, truncated to 32 bits.

#include <cstdint>

namespace plat {

std::uint32_t MonotonicMilliseconds();

// Sleeps until MonotonicMilliseconds() reads tick (wrap-safe; at once when it
// already has): to the start of that millisecond, not to the next whole one.
void SleepUntilMillisecond(std::uint32_t tick);

} // namespace plat
