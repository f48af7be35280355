/*
 * Reads the display settings into values the utility can show, and writes back only what was
 * changed. Loading brings each stored value into its permitted range or wording, and saving
 * compares two such loaded forms, so a stored value that was merely normalized is not rewritten.
 */
#include "roomsave/core/display_settings.h"

#include <cctype>
#include <vector>

namespace roomsave {

namespace {

// Case is ignored, so "GPU" gives "accelerated". The result views a constant, never the local
// copy, and so stays valid after the return.
std::string_view PresentationWord(std::string_view stored) {
    std::string lower(stored);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "accelerated" || lower == "gpu")
        return kPresentations[1];
    if (lower == "framebuffer" || lower == "software")
        return kPresentations[2];
    return kPresentationAuto;
}

} // namespace

GDisplaySettings LoadDisplaySettings(const plat::ProfileStore& store) {
    GDisplaySettings settings;
    settings.fullscreen = store.GetProfileInt(kDisplaySection, "Fullscreen", 1) != 0 ? 1 : 0;
    settings.integerScaling =
        store.GetProfileInt(kDisplaySection, "Integer Scaling", 0) != 0 ? 1 : 0;
    const int scale = store.GetProfileInt(kDisplaySection, "Window Scale", settings.windowScale);
    // Out of range is not clamped: 9 leaves the default 2, not 8.
    if (scale >= kMinWindowScale && scale <= kMaxWindowScale)
        settings.windowScale = scale;
    settings.presentation = PresentationWord(
        store.GetProfileString(kDisplaySection, "Presentation", std::string(kPresentationAuto)));
    return settings;
}

bool SaveDisplaySettings(plat::ProfileStore& store, const GDisplaySettings& loaded,
                         const GDisplaySettings& chosen) {
    const std::string section(kDisplaySection);
    std::vector<plat::ProfileWrite> writes;
    if (chosen.fullscreen != loaded.fullscreen)
        writes.push_back({section, "Fullscreen", chosen.fullscreen});
    if (chosen.integerScaling != loaded.integerScaling)
        writes.push_back({section, "Integer Scaling", chosen.integerScaling});
    if (chosen.windowScale != loaded.windowScale)
        writes.push_back({section, "Window Scale", chosen.windowScale});
    if (chosen.presentation != loaded.presentation)
        writes.push_back({section, "Presentation", chosen.presentation});
    // With nothing changed the store is not touched and the save counts as done.
    return writes.empty() || store.WriteBatch(writes);
}

} // namespace roomsave
