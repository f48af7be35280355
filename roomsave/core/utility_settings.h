#pragma once
// The four performance settings the utility edits in the game's "Settings"
// section.

#include "plat/profile.h"

namespace roomsave {

struct GUtilitySettings {
    int treeDensity = 100; // "Tree Density", 10 to 100
    int animals = 2;       // "Animals", 1 to 4
    int raining = 1;       // "Raining", 0 or 1
    int snowing = 1;       // "Snowing", 0 or 1

    bool operator==(const GUtilitySettings&) const = default;
};

inline constexpr int kMinTreeDensity = 10;
inline constexpr int kMaxTreeDensity = 100;

// The defaults, replaced by every value the section holds.
GUtilitySettings LoadUtilitySettings(const plat::ProfileStore& store);

// Writes the four values as one change, creating "Settings" when the game has
// not made it yet. False when the store could not be written.
bool SaveUtilitySettings(plat::ProfileStore& store, const GUtilitySettings& settings);

} // namespace roomsave
