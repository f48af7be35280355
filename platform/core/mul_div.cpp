/*
 * Multiplies two 32-bit integers and divides by a third, rounding to nearest; -1 reports a zero
 * divisor or a result out of range, but can also be a true result.
 */
#include "plat/mul_div.h"

#include <cstdlib>
#include <limits>

namespace plat {

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0)
        return -1;
    // The product of two 32-bit values always fits in 64 bits.
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    // Signs are set aside so both sides round alike: -5 * 1 / 2 gives (5 + 1) / 2 = 3, hence -3.
    const bool negative = (product < 0) != (c < 0);
    const std::uint64_t magnitude = static_cast<std::uint64_t>(std::llabs(product));
    const std::uint64_t divisor =
        static_cast<std::uint64_t>(std::llabs(static_cast<std::int64_t>(c)));
    // Halves round away from zero: add half the divisor before dividing.
    const std::uint64_t rounded = (magnitude + divisor / 2) / divisor;
    // The negative range reaches one further, to -2147483648.
    if (rounded >
        static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) + (negative ? 1 : 0))
        return -1;
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(rounded))
                    : static_cast<std::int32_t>(rounded);
}

} // namespace plat
