/*
 * Turns a weapon id into its index and packs a trophy's parts into one word.
 */
#include "animals/scoring/trophy_word.h"

int WeaponIndexOf(std::int32_t weaponId) {
    for (std::size_t i = 0; i < kWeaponOrder.size(); ++i)
        if (kWeaponOrder[i] == weaponId)
            return static_cast<int>(i);
    return kNoWeaponIndex;
}

std::uint32_t TrophyWord(const TrophyWordParts& p) {
    // The equipment bits fill the upper half of this flag byte. Nothing is masked, so they must
    // fit four bits.
    const std::uint32_t flags = (p.treeStand ? 1u : 0u) | (p.cheated ? 2u : 0u) |
                                (p.coverScent ? 4u : 0u) | (p.alteredMap ? 8u : 0u) |
                                (p.equipmentBits << 4);
    return static_cast<std::uint32_t>(p.species) |
           (static_cast<std::uint32_t>(p.weaponIndex) << 4) | (flags << 8) |
           (static_cast<std::uint32_t>(p.scoreCode) << 16);
}
