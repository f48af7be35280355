#pragma once
// The system's monotonic clock in milliseconds since boot, truncated to 32 bits.

#include <cstdint>

namespace plat {

std::uint32_t MonotonicMilliseconds();

} // namespace plat
