#include "engine/hunt/hunt_settings.h"

#include "plat/profile.h"

#include <algorithm>

GHuntSettings& GHuntSettings::Get() {
    static GHuntSettings settings;
    return settings;
}

std::int32_t GHuntSettings::WeaponForCode(std::int32_t code) {
    switch (code) {
    case 1:
        return weapon_id::Shotgun;
    case 2:
        return weapon_id::Bow;
    case 3:
        return weapon_id::MuzzleLoader;
    case 4:
        return weapon_id::Pistol;
    case 5:
        return weapon_id::RocketLauncher;
    default:
        return weapon_id::Rifle;
    }
}

std::int32_t GHuntSettings::EncodeWeapon() const {
    switch (chosenWeapon) {
    case weapon_id::Shotgun:
        return 1;
    case weapon_id::Bow:
        return 2;
    case weapon_id::MuzzleLoader:
        return 3;
    case weapon_id::Pistol:
        return 4;
    case weapon_id::RocketLauncher:
        return 5;
    default:
        return 0;
    }
}

std::int32_t GHuntSettings::EncodeOptions() const {
    std::int32_t options = (treeStandOption != 0 ? 1 : 0) | (baitOption != 0 ? 2 : 0);
    // An empty slot (0) matches the two empty table entries, so a record with
    // fewer than four items also sets bits 12 and 13; Load reads them back as
    // empty slots.
    for (std::size_t i = 0; i < ItemTable.size(); ++i) {
        if (std::find(carriedItems.begin(), carriedItems.end(), ItemTable[i]) !=
            carriedItems.end()) {
            options |= std::int32_t{1} << (2 + i);
        }
    }
    return options;
}

void GHuntSettings::Load(const plat::ProfileStore& profile) {
    const std::int32_t code = profile.GetProfileInt(Section, "Weapon", 0);
    const std::int32_t options = profile.GetProfileInt(Section, "Options", 0);
    animals = profile.GetProfileInt(Section, "Animals", 2);
    hunterName = profile.GetProfileString(Section, "Name", DefaultName);

    baitOption = options & 2;
    treeStandOption = options & 1;

    // Items fill the slots in table order; set bits beyond the fourth item are
    // ignored, and slots without an item are empty.
    carriedItems.fill(0);
    int slot = 0;
    for (std::size_t i = 0; i < ItemTable.size() && slot < ItemSlots; ++i) {
        if ((options >> (2 + i)) & 1) {
            carriedItems[slot++] = ItemTable[i];
        }
    }

    // The rocket launcher is never the chosen weapon of the set-up dialog: code 5
    // puts it in the hunter's hands and leaves the choice as it was.
    if (code == 5) {
        currentWeapon = weapon_id::RocketLauncher;
    } else {
        currentWeapon = chosenWeapon = WeaponForCode(code);
    }
}

bool GHuntSettings::Save(plat::ProfileStore& profile) const {
    return profile.WriteBatch({
        {Section, "Weapon", EncodeWeapon()},
        {Section, "Options", EncodeOptions()},
        {Section, "Name", hunterName},
    });
}

void GHuntSettings::ResetCheats() {
    cheated = 0;
    doubleAnimals = 0;
    largestAnimals = 0;
    speciesOverride = -1;
}
