/*
 * Gives the weapon code its own names for entries of sound_id, so that each number stays defined
 * in one place. Every constant copies its counterpart at compile time and holds no number of its
 * own, and all are fixed at std::int32_t whatever type the source has. Being inline, they can be
 * included from several source files without clashing.
 */
#pragma once
// The sounds of the weapons, by their ids in the game's sound table.

#include "ids/sounds.h"

#include <cstdint>

namespace weapon_sound {
inline constexpr std::int32_t ShotgunFire = sound_id::ShotgunFire;
inline constexpr std::int32_t ShotgunPumpOpen = sound_id::ShotgunPumpOpen;
inline constexpr std::int32_t ShotgunPumpClose = sound_id::ShotgunPumpClose;
inline constexpr std::int32_t SlugImpact = sound_id::SlugImpact;
inline constexpr std::int32_t ArrowReleased = sound_id::ArrowReleased;
inline constexpr std::int32_t RifleFire = sound_id::RifleFire;
inline constexpr std::int32_t RifleReload = sound_id::RifleReload;
inline constexpr std::int32_t DrawingArrow = sound_id::DrawingArrow;
// This name and the next two differ from their sources: they say which weapon uses the sound,
// while sound_id names the sound itself.
inline constexpr std::int32_t LauncherLaugh = sound_id::EvilLaugh;
inline constexpr std::int32_t LauncherHit = sound_id::BoomTheresAHit;
inline constexpr std::int32_t LauncherGrill = sound_id::WontHaveToFireUpTheGrill;
inline constexpr std::int32_t ArrowHitsTree = sound_id::ArrowHitsTree;
// The Powder names stand for the BlackPowder entries of sound_id.
inline constexpr std::int32_t PowderIgnite = sound_id::BlackPowderIgnite;
inline constexpr std::int32_t PowderFire = sound_id::BlackPowderFire;
inline constexpr std::int32_t PowderReload = sound_id::BlackPowderReload;
inline constexpr std::int32_t LauncherRaise = sound_id::LauncherRaise;
inline constexpr std::int32_t LauncherLower = sound_id::LauncherLower;
inline constexpr std::int32_t LauncherFire = sound_id::LauncherFire;
inline constexpr std::int32_t LauncherGroundBlast = sound_id::LauncherGroundBlast;
inline constexpr std::int32_t RevolverReloading = sound_id::RevolverReloading;
inline constexpr std::int32_t RevolverFire = sound_id::RevolverFire;
inline constexpr std::int32_t RevolverCocking = sound_id::RevolverCocking;
inline constexpr std::int32_t RevolverDecocking = sound_id::RevolverDecocking;
inline constexpr std::int32_t ShotgunReload = sound_id::ShotgunReload;
} // namespace weapon_sound
