#pragma once
// The sounds of the weapons, by their ids in the game's sound table.

#include <cstdint>

namespace weapon_sound {
inline constexpr std::int32_t ShotgunFire = 153;
inline constexpr std::int32_t ShotgunPumpOpen = 164;
inline constexpr std::int32_t ShotgunPumpClose = 165;
inline constexpr std::int32_t SlugImpact = 169;
inline constexpr std::int32_t ArrowReleased = 183;
inline constexpr std::int32_t RifleFire = 184;
inline constexpr std::int32_t RifleReload = 185;
inline constexpr std::int32_t DrawingArrow = 186;
inline constexpr std::int32_t LauncherLaugh = 229;
inline constexpr std::int32_t LauncherHit = 230;
inline constexpr std::int32_t LauncherGrill = 232;
inline constexpr std::int32_t ArrowHitsTree = 235;
inline constexpr std::int32_t PowderIgnite = 248;
inline constexpr std::int32_t PowderFire = 249;
inline constexpr std::int32_t PowderReload = 250;
inline constexpr std::int32_t LauncherRaise = 254;
inline constexpr std::int32_t LauncherLower = 255;
inline constexpr std::int32_t LauncherFire = 256;
inline constexpr std::int32_t LauncherGroundBlast = 257;
inline constexpr std::int32_t RevolverReloading = 258;
inline constexpr std::int32_t RevolverFire = 259;
inline constexpr std::int32_t RevolverCocking = 260;
inline constexpr std::int32_t RevolverDecocking = 274;
inline constexpr std::int32_t ShotgunReload = 275;
} // namespace weapon_sound
