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
        // Waiting for OS events (never past the end) keeps a core free; the
        // last couple of milliseconds are spun so the wait never ends late.
        const std::uint32_t left = ms - elapsed;
        if (left > 2)
            backend.WaitForEvents(std::min<std::uint32_t>(left - 2, 10));
    }
}

std::int64_t Time() {
    return GetBackend().WallClock();
}

} // namespace plat
