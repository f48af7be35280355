/*
 * Gives each weapon a copy of the stored context, so setting the window leaves the maker's own
 * unchanged.
 */
#include "weapons/weapon_maker.h"

#include "weapons/make_weapon.h"

std::unique_ptr<GWeapon> GHuntingWeaponMaker::MakeWeapon(std::int32_t weaponId,
                                                         plat::Window* view) {
    WeaponContext forView = context;
    forView.window = view;
    return ::MakeWeapon(weaponId, forView, random);
}
