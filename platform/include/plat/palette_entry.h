#pragma once
// One entry of a 256-colour palette, in the order red, green, blue, flags.

#include <cstdint>

namespace plat {

struct PaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

inline constexpr int kPaletteSize = 256;

} // namespace plat
