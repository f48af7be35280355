#pragma once
// a * b / c in 64 bits, rounded to the nearest integer with halves away from
// zero. A zero divisor, or a result that does not fit in 32 bits, gives -1.

#include <cstdint>

namespace plat {

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

} // namespace plat
