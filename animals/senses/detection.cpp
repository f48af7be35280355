/*
 * Turns wariness, trophy size, distance and cover into one detection value.
 */
#include "animals/senses/detection.h"

#include "plat/mul_div.h"

#include <algorithm>

std::uint32_t WarinessSizeFactor(ids::Species species, double score) {
    std::int32_t k = 1;
    switch (species) {
    case ids::Species::Bear:
        k = 2 * static_cast<std::int32_t>(score) - 20;
        break;
    case ids::Species::Ram:
        k = static_cast<std::int32_t>((score - 50) * 0.08333333333333333);
        break;
    case ids::Species::Elk:
        k = static_cast<std::int32_t>((score - 100) * 0.06666666666666667);
        break;
    case ids::Species::Moose:
        k = static_cast<std::int32_t>((score - 75) * 0.1111111111111111);
        break;
    }
    // A ram below 62 comes out 0; the floor of 1 keeps the product from vanishing.
    return k <= 0 ? 1u : static_cast<std::uint32_t>(k);
}

std::uint32_t DetectionValue(ids::Species species, double score, std::uint32_t wariness,
                             double distance, std::int32_t coverStrength) {
    const std::uint32_t k = WarinessSizeFactor(species, score);
    const std::uint32_t square = wariness * wariness * k; // unsigned 32-bit, as it wraps
    const double d = std::max(distance, 1.0);
    // Capped before the cast because MulDiv takes signed 32-bit values.
    const auto v = static_cast<std::int32_t>(std::min(square / d, 2147483647.0));
    const std::int32_t worn = 30 - coverStrength;
    const std::int32_t divisor = species == ids::Species::Ram ? 20 : 15;
    // With no cover, v = 100 gains 200, or 150 for the ram; a cover of 30 adds nothing. The sum is
    // 64-bit because it can pass the 32-bit range, and cover above 30 makes the added part
    // negative.
    const std::int64_t value = std::int64_t{v} + plat::MulDiv(v, worn, divisor);
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, 0xFFFFFFFF));
}
