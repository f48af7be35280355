#pragma once
// Carried item ids. Each is also the frameId of the item's picture and the
// control id of its button in the hunt set-up.

#include <cstdint>

namespace item_id {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t BearPredatorCall = 15;
inline constexpr std::int32_t ElkCowCall = 17;
inline constexpr std::int32_t ElkBullCall = 18;
inline constexpr std::int32_t ElkScent = 19;
inline constexpr std::int32_t CoverScent = 20;
inline constexpr std::int32_t MooseCall = 21;
inline constexpr std::int32_t MooseScent = 22;
inline constexpr std::int32_t Binoculars = 24;
// The two items used on the overhead map only.
inline constexpr std::int32_t OverheadItemA = 23;
inline constexpr std::int32_t OverheadItemB = 8;
} // namespace item_id
