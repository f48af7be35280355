#pragma once
// Sound ids of the animals: their voices and steps, the hunter's words on a
// wounding shot, and the guide's remarks on a trophy's size. Each is the id
// of a row of the game's sound table.

#include <cstdint>

namespace animal_sound {
inline constexpr std::int32_t BearGrunt1 = 269;
inline constexpr std::int32_t BearGrunt2 = 287;
inline constexpr std::int32_t ElkBugle1 = 270;
inline constexpr std::int32_t ElkBugle2 = 288;
inline constexpr std::int32_t MooseGrunt = 271;
inline constexpr std::int32_t RamRunning = 272; // looped while the ram runs
inline constexpr std::int32_t RamWalking = 273; // looped while the ram walks

// Said after a shot that wounded without striking the vitals.
inline constexpr std::int32_t ThinkIWoundedHim = 281;
inline constexpr std::int32_t ThinkIGotHim = 289;
} // namespace animal_sound

namespace trophy_remark {
inline constexpr std::int32_t SmallSide = 190; // "bit on the small side"
inline constexpr std::int32_t NotBadElk = 191;
inline constexpr std::int32_t NotBadBear = 192;
inline constexpr std::int32_t NotBadRam = 193;
inline constexpr std::int32_t NotBadMoose = 194;
inline constexpr std::int32_t TopNotchBear = 195;
inline constexpr std::int32_t TopNotchElk = 196;
inline constexpr std::int32_t TopNotchMoose = 197;
inline constexpr std::int32_t TopNotchRam = 198;
inline constexpr std::int32_t RealMonster = 201; // "thats a real monster there"
} // namespace trophy_remark
