#pragma once
// Sound ids of the animals: their voices and steps, the hunter's words on a
// wounding shot, and the guide's remarks on a trophy's size. Each is the id
// of a row of the game's sound table.

#include "ids/sounds.h"

#include <cstdint>

namespace animal_sound {
inline constexpr std::int32_t BearGrunt1 = sound_id::BearGrunt1;
inline constexpr std::int32_t BearGrunt2 = sound_id::BearGrunt2;
inline constexpr std::int32_t ElkBugle1 = sound_id::ElkBullBugling1;
inline constexpr std::int32_t ElkBugle2 = sound_id::ElkBullBugling2;
inline constexpr std::int32_t MooseGrunt = sound_id::MooseBullGrunting;
inline constexpr std::int32_t RamRunning = sound_id::RamRunning; // looped while the ram runs
inline constexpr std::int32_t RamWalking = sound_id::RamWalking; // looped while the ram walks

// Said after a shot that wounded without striking the vitals.
inline constexpr std::int32_t ThinkIWoundedHim = sound_id::IThinkIWoundedHim;
inline constexpr std::int32_t ThinkIGotHim = sound_id::IThinkIGotHim;
} // namespace animal_sound

namespace trophy_remark {
inline constexpr std::int32_t SmallSide = sound_id::BitOnTheSmallSide; // "bit on the small side"
inline constexpr std::int32_t NotBadElk = sound_id::NotABadLookingElk;
inline constexpr std::int32_t NotBadBear = sound_id::NotABadLookingBear;
inline constexpr std::int32_t NotBadRam = sound_id::NotABadLookingRam;
inline constexpr std::int32_t NotBadMoose = sound_id::NotABadLookingMoose;
inline constexpr std::int32_t TopNotchBear = sound_id::TheresATopNotchTrophyBear;
inline constexpr std::int32_t TopNotchElk = sound_id::TheresATopNotchTrophyElk;
inline constexpr std::int32_t TopNotchMoose = sound_id::TheresATopNotchTrophyMoose;
inline constexpr std::int32_t TopNotchRam = sound_id::TheresATopNotchTrophyRam;
inline constexpr std::int32_t RealMonster =
    sound_id::ThatsARealMonsterThere; // "thats a real monster there"
} // namespace trophy_remark
