#pragma once
// The trophy word: one 32-bit value that the trophy room stores for each
// trophy and from which it rebuilds the animal and its card.
//
//   bits 0-3   species number
//   bits 4-7   weapon index (kWeaponOrder, 6 for none of them)
//   bit  8     the tree-stand option was on
//   bit  9     the hunt was cheated
//   bit  10    cover scent was carried
//   bit  11    the map file had been altered
//   bits 12-15 the species' attractant bits
//   bits 16-31 the score code

#include "ids/weapons.h"

#include <array>
#include <cstdint>

// Weapon ids in the order of their weapon index: shotgun, rifle, muzzle
// loader, bow, pistol, rocket launcher.
inline constexpr std::array<std::int32_t, 6> kWeaponOrder = {
    weapon_id::Shotgun, weapon_id::Rifle,  weapon_id::MuzzleLoader,
    weapon_id::Bow,     weapon_id::Pistol, weapon_id::RocketLauncher};
inline constexpr int kNoWeaponIndex = 6;

int WeaponIndexOf(std::int32_t weaponId);

struct TrophyWordParts {
    std::int32_t species = 0;
    int weaponIndex = kNoWeaponIndex;
    bool treeStand = false;
    bool cheated = false;
    bool coverScent = false;
    bool alteredMap = false;
    std::uint32_t equipmentBits = 0;
    std::int32_t scoreCode = 0;
};

std::uint32_t TrophyWord(const TrophyWordParts& parts);

constexpr std::int32_t SpeciesOfWord(std::uint32_t word) {
    return static_cast<std::int32_t>(word & 15);
}
constexpr int WeaponIndexOfWord(std::uint32_t word) {
    return static_cast<int>((word >> 4) & 15);
}
constexpr bool CheatedWord(std::uint32_t word) {
    return (word >> 9) & 1;
}
// A word of 65536 or more carries a score.
constexpr bool WordHasScore(std::uint32_t word) {
    return word >= 65536;
}
