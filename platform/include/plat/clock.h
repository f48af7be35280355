#pragma once
// Clocks. Tick count and multimedia time are one monotonic source: milliseconds
// since boot, 32-bit unsigned and wrapping, so stamps taken from either can be
// mixed. The backend supplies it (the headless backend a hand-advanced clock).

#include <cstdint>

namespace plat {

std::uint32_t GetTickCount();
std::uint32_t TimeGetTime();

// Busy-waits until at least ms milliseconds have passed on the tick count and
// returns how many did. Dispatches nothing; OS events are pumped into the queue
// meanwhile and the present hook runs, so the desktop never sees a hung window.
std::uint32_t Delay(std::uint32_t ms);

// The wall clock: seconds since 1970-01-01 UTC.
std::int64_t Time();

} // namespace plat
