#pragma once
// How a run of the game was asked to go (kvrn's command line).

#include <cstdint>
#include <optional>

struct GRunOptions {
    // Seeds the run's random generator instead of the clock, so a run given
    // the same seed and the same input plays the same.
    std::optional<std::uint32_t> seed;
    // Straight into a hunt with the saved settings, in the given area when
    // one is named.
    bool hunt = false;
    std::optional<std::int32_t> area;
    // Says on standard error what the platform chose at start-up (how the
    // picture is presented, for instance) and how each hunt goes (GHuntLog).
    bool verbose = false;
};
