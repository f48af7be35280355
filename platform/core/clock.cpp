#include "plat/clock.h"

#include "plat/backend.h"
#include "plat/message_loop.h"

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
        // Nothing draws while the program waits here, so the only reason to
        // wake before the end is an OS event, which is pumped at once.
        backend.WaitForEvents(ms - elapsed);
    }
}

std::int64_t Time() {
    return GetBackend().WallClock();
}

} // namespace plat
