#pragma once
// Makes the weapon named by a weapon id of the hunt settings; none for any
// other id.

#include "weapons/hunting_weapon.h"

#include <cstdint>
#include <memory>

std::unique_ptr<GHuntingWeapon> MakeWeapon(std::int32_t weaponId, const WeaponContext& context,
                                           plat::Random& random);
