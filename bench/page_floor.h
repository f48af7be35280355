#pragma once
// The floor the frame benchmarks measure against: a plain copy of the
// 640 x 480 page and a plain palette lookup of every pixel.

#include "engine/graphics/surface.h"

#include <cstdint>
#include <cstring>
#include <vector>

inline void CopyAndLookUp(const GSurface& page, std::vector<std::uint8_t>& copy,
                          const std::uint32_t (&colours)[256], std::vector<std::uint32_t>& out) {
    const std::uint8_t* pixels = page.Raw()->Pixels();
    for (int y = 0; y < 480; ++y)
        std::memcpy(&copy[static_cast<std::size_t>(y) * 640], pixels + y * page.Pitch(), 640);
    for (std::size_t i = 0; i < copy.size(); ++i)
        out[i] = colours[copy[i]];
}
