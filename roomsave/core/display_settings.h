#pragma once
// The game's "Display" settings, which the utility shows and edits beside the
// performance settings: full screen or a window, whole-number scaling of the
// picture, and the window's size as a multiple of 640 x 480. The defaults and
// the range of "Window Scale" are those the game reads.

#include "plat/profile.h"

namespace roomsave {

inline constexpr std::string_view kDisplaySection = "Display";
inline constexpr int kMinWindowScale = 1;
inline constexpr int kMaxWindowScale = 8;

struct GDisplaySettings {
    int fullscreen = 1;     // "Fullscreen", 0 or 1
    int integerScaling = 0; // "Integer Scaling", 0 or 1
    int windowScale = 2;    // "Window Scale", 1 to 8

    bool operator==(const GDisplaySettings&) const = default;
};

// As the game reads them: any number but 0 is on, a scale outside 1 to 8 is 2.
GDisplaySettings LoadDisplaySettings(const plat::ProfileStore& store);

// Writes, as one change, only the values that chosen changes from loaded, so
// that what the game wrote meanwhile (Alt+Enter saves "Fullscreen") stays.
// False when the store could not be written.
bool SaveDisplaySettings(plat::ProfileStore& store, const GDisplaySettings& loaded,
                         const GDisplaySettings& chosen);

} // namespace roomsave
