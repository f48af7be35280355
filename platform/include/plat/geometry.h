#pragma once
// The message-parameter types of the window layer, with points and rectangles.

#include "plat/rect.h"

#include <cstdint>

namespace plat {

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

// Mouse positions travel in the second parameter as two signed 16-bit halves.
inline LParam MakePointParam(int x, int y) {
    return static_cast<LParam>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(x)) |
                               (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16));
}
inline int PointParamX(LParam p) {
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(p) & 0xFFFF);
}
inline int PointParamY(LParam p) {
    return static_cast<std::int16_t>((static_cast<std::uint32_t>(p) >> 16) & 0xFFFF);
}

} // namespace plat
