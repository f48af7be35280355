/*
 * Adjusts an attraction by integer ratios for calls and scent, and tests the wind by a cosine.
 */
#include "animals/senses/attraction.h"

#include "plat/mul_div.h"

#include <cmath>

namespace {
std::uint32_t Scaled(std::uint32_t a, std::int32_t times, std::int32_t over) {
    const std::int32_t r = plat::MulDiv(static_cast<std::int32_t>(a), times, over);
    // A negative result would turn into a huge attraction once unsigned.
    return r < 0 ? 0u : static_cast<std::uint32_t>(r);
}
} // namespace

std::uint32_t ElkAttraction(std::uint32_t a, double score, const ElkLure& lure) {
    // Both ends are excluded. An attraction of 400 becomes 500 for a score above 300, otherwise
    // 350.
    if (lure.bullCall > 20 && lure.bullCall < 60)
        a = score > 300 ? Scaled(a, 5, 4) : Scaled(a, 7, 8);
    if (lure.downwind && lure.scentCarried)
        a = Scaled(a, lure.scent + 100, 100);
    return a;
}

std::uint32_t MooseAttraction(std::uint32_t a, bool downwind, std::int32_t scent) {
    if (downwind)
        a = Scaled(a, scent + 100, 100);
    return a;
}

bool DownwindOfHunter(bool calm, double windX, double windY, double dx, double dy) {
    if (calm)
        return false;
    const double lengths = std::hypot(windX, windY) * std::hypot(dx, dy);
    // A zero vector has no direction, and dividing by its length would fail.
    if (lengths == 0)
        return false;
    return (windX * dx + windY * dy) / lengths > 0.35;
}
