/*
 * Keeps one process-wide table of four element colours, held as 0x00BBGGRR, that starts as a
 * built-in scheme and can be read, changed or reset. Reads and writes share a linear search over
 * the table, so an element outside it reads as 0, the same value as black, and cannot be set.
 */
#include "plat/display_colours.h"

#include <array>

namespace plat {
namespace {

struct KeptColour {
    int element;
    std::uint32_t colour;
};

// The Windows 95 standard scheme: white windows, black text, navy highlight.
constexpr std::array<KeptColour, 4> kStartColours{{{kColourWindow, 0xFFFFFF},
                                                   {kColourWindowText, 0x000000},
                                                   {kColourHighlight, 0x800000},
                                                   {kColourHighlightText, 0xFFFFFF}}};

std::array<KeptColour, 4>& Colours() {
    static std::array<KeptColour, 4> colours = kStartColours;
    return colours;
}

KeptColour* Find(int element) {
    for (auto& kept : Colours())
        if (kept.element == element)
            return &kept;
    return nullptr;
}

} // namespace

std::uint32_t GetSysColour(int element) {
    const KeptColour* kept = Find(element);
    return kept ? kept->colour : 0;
}

bool SetSysColours(int count, const int* elements, const std::uint32_t* colours) {
    if (count < 0 || (count > 0 && (elements == nullptr || colours == nullptr)))
        return false;
    for (int i = 0; i < count; ++i)
        if (Find(elements[i]) == nullptr)
            return false;
    // The loop above has found each element, so Find cannot return null here, and one unknown
    // element leaves the whole table unchanged.
    for (int i = 0; i < count; ++i)
        Find(elements[i])->colour = colours[i];
    return true;
}

void ResetSysColours() {
    Colours() = kStartColours;
}

} // namespace plat
