#include "plat/clock.h"

#include "plat/backend.h"
#include "plat/message_loop.h"

#include <algorithm>

namespace plat {

std::uint32_t GetTickCount() {
    return GetBackend().Milliseconds();
}

std::uint32_t TimeGetTime() {
    return GetBackend().Milliseconds();
}

std::uint32_t Delay(std::uint32_t ms) {
    Backend& backend = GetBackend();
    const std::uint32_t start = backend.Milliseconds();
    for (;;) {
        backend.PumpEvents();
        RunPresentHook();
        const std::uint32_t elapsed = backend.Milliseconds() - start;
        if (elapsed >= ms)
            return elapsed;
        // Waiting for OS events in short steps, never past the end, keeps a
        // core free while still pumping them often.
        backend.WaitForEvents(std::min<std::uint32_t>(ms - elapsed, 10));
    }
}

std::int64_t Time() {
    return GetBackend().WallClock();
}

} // namespace plat
