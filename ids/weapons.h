#pragma once
// Weapon ids, shared by the hunt settings, the weapon buttons and the weapon
// classes. The values are what the profile and the buttons store.

#include <cstdint>

namespace weapon_id {
inline constexpr std::int32_t Bow = 2;
inline constexpr std::int32_t MuzzleLoader = 13;
inline constexpr std::int32_t Pistol = 25;
inline constexpr std::int32_t Rifle = 28;
inline constexpr std::int32_t Shotgun = 29;
inline constexpr std::int32_t RocketLauncher = 3000;
} // namespace weapon_id
