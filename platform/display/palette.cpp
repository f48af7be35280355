/*
 * Stores 256 colour entries and counts changes to them, so that a display can tell when a palette
 * it has presented was edited.
 */
#include "plat/display.h"

namespace plat {

Palette::Palette() = default;

Palette::Palette(const PaletteEntry* entries, int count) {
    SetEntries(0, count, entries);
    generation_ = 0;
}

bool Palette::SetEntries(int first, int count, const PaletteEntry* entries) {
    if (entries == nullptr || count <= 0 || first < 0 || first >= 256)
        return false;
    // Entries past index 255 are dropped: first 250 with count 10 stops at 256 and writes six.
    const int last = std::min(first + count, 256);
    for (int i = first; i < last; ++i)
        entries_[i] = entries[i - first];
    ++generation_;
    return true;
}

bool Palette::GetEntries(int first, int count, PaletteEntry* out) const {
    if (out == nullptr || count <= 0 || first < 0 || first >= 256)
        return false;
    const int last = std::min(first + count, 256);
    for (int i = first; i < last; ++i)
        out[i - first] = entries_[i];
    return true;
}

} // namespace plat
