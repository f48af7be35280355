#pragma once
// The kinds of spoken remark (GTamberGame::Speak): each kind picks one of its
// sounds at random. Kinds 4 to 6 say nothing.

#include <cstdint>

namespace remark {
inline constexpr std::int32_t Greeting = 0;     // the first lodge entry
inline constexpr std::int32_t NothingFound = 1; // idle on the map
inline constexpr std::int32_t Miss = 2;
inline constexpr std::int32_t Hit = 3;
inline constexpr std::int32_t TrophyTaken = 7;
inline constexpr std::int32_t CheatUsed = 8;
// The chance (percent) of a remark that is always spoken.
inline constexpr int kAlwaysSpoken = 100;
} // namespace remark
