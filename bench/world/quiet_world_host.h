#pragma once
// The game as the world's and the animals' benchmarks stand it in: every
// frame due, the first area, and no sounds, remarks or pending kill.

#include "world/world_host.h"

#include <cstdint>

struct QuietWorldHost : GWorldHost {
    bool FrameDue() const override { return true; }
    std::int32_t Area() const override { return 1; }
    void Speak(int, int) override {}
    void RestartSound(int) override {}
    void ClearPendingKill() override {}
};
