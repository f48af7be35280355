#pragma once
// The game's "Display" settings, which the utility shows and edits beside the
// performance settings: full screen or a window, whole-number scaling of the
// picture, the window's size as a multiple of 640 x 480, and the way the
// picture reaches the screen. The defaults, the range of "Window Scale" and
// the words of "Presentation" are those the game reads.

#include "plat/profile.h"

#include <array>
#include <string>
#include <string_view>

namespace roomsave {

inline constexpr std::string_view kDisplaySection = "Display";
inline constexpr int kMinWindowScale = 1;
inline constexpr int kMaxWindowScale = 8;

// "Presentation": auto lets the game choose; accelerated draws through the
// GPU; framebuffer hands the window system a finished picture.
inline constexpr std::string_view kPresentationAuto = "auto";
inline constexpr std::array<std::string_view, 3> kPresentations = {kPresentationAuto, "accelerated",
                                                                   "framebuffer"};

struct GDisplaySettings {
    int fullscreen = 1;                          // "Fullscreen", 0 or 1
    int integerScaling = 0;                      // "Integer Scaling", 0 or 1
    int windowScale = 2;                         // "Window Scale", 1 to 8
    std::string presentation{kPresentationAuto}; // "Presentation", one of kPresentations

    bool operator==(const GDisplaySettings&) const = default;
};

// As the game reads them: any number but 0 is on, a scale outside 1 to 8 is 2,
// a presentation word the game does not know is auto (the game's other words,
// gpu and software, are accelerated and framebuffer).
GDisplaySettings LoadDisplaySettings(const plat::ProfileStore& store);

// Writes, as one change, only the values that chosen changes from loaded, so
// that what the game wrote meanwhile (Alt+Enter saves "Fullscreen") stays.
// False when the store could not be written.
bool SaveDisplaySettings(plat::ProfileStore& store, const GDisplaySettings& loaded,
                         const GDisplaySettings& chosen);

} // namespace roomsave
