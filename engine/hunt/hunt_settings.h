#pragma once
// GHuntSettings: the one program-wide record of the hunt's settings. The hunt
// set-up dialog edits it, the rest of the game reads it during a hunt, and the
// typed codes keep their switches in it. Load and Save translate it to and
// from the "Settings" section of the profile store.

#include "engine/base/object.h"
#include "ids/weapons.h"

#include <array>
#include <cstdint>
#include <string>

namespace plat {
class ProfileStore;
}

class GHuntSettings : public GObject {
public:
    static constexpr const char* Section = "Settings";
    static constexpr const char* DefaultName = "Rusty Tracks";
    static constexpr int ItemSlots = 4;
    // The items whose bits (2 + index) the "Options" value carries.
    static constexpr std::array<std::int32_t, 12> ItemTable = {15, 17, 18, 19, 20, 21,
                                                               22, 23, 24, 8,  0,  0};

    // The program-wide record, created with its initial values on first use.
    static GHuntSettings& Get();

    // Reads "Weapon", "Options", "Animals" and "Name".
    void Load(const plat::ProfileStore& profile);
    // Writes "Weapon", "Options" and "Name"; false when the store could not be written.
    bool Save(plat::ProfileStore& profile) const;

    // The "Options" value and the weapon code that Save writes.
    std::int32_t EncodeOptions() const;
    std::int32_t EncodeWeapon() const;
    // The weapon id of a stored weapon code (any unknown code is the rifle).
    static std::int32_t WeaponForCode(std::int32_t code);

    // Clears the switches of the typed codes.
    void ResetCheats();

    std::int32_t currentWeapon = weapon_id::Rifle;
    std::int32_t chosenWeapon = weapon_id::Rifle;
    std::int32_t baitOption = 0;
    std::int32_t treeStandOption = 0;
    std::int32_t cheated = 0;
    std::int32_t doubleAnimals = 0;
    std::int32_t largestAnimals = 0;
    std::array<std::int32_t, ItemSlots> carriedItems = {0, 0, 0, 0};
    std::string hunterName;
    std::int32_t speciesOverride = -1;
    std::int32_t animals = 2;
};
