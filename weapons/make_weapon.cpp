/*
 * Builds the weapon class that matches a weapon id and hands its ownership to the caller.
 */
#include "weapons/make_weapon.h"

#include "ids/weapons.h"
#include "weapons/bow.h"
#include "weapons/muzzle_loader.h"
#include "weapons/pistol.h"
#include "weapons/rifle.h"
#include "weapons/rocket_launcher.h"
#include "weapons/shotgun.h"

// The weapon keeps a reference to random, so the generator must outlive it.
std::unique_ptr<GHuntingWeapon> MakeWeapon(std::int32_t weaponId, const WeaponContext& context,
                                           plat::Random& random) {
    switch (weaponId) {
    case weapon_id::Bow:
        return std::make_unique<GBow>(context, random);
    case weapon_id::MuzzleLoader:
        return std::make_unique<GMuzzleLoader>(context, random);
    case weapon_id::Pistol:
        return std::make_unique<GPistol>(context, random);
    case weapon_id::Rifle:
        return std::make_unique<GRifle>(context, random);
    case weapon_id::Shotgun:
        return std::make_unique<GShotgun>(context, random);
    case weapon_id::RocketLauncher:
        return std::make_unique<GRocketLauncher>(context, random);
    // An id with no case gives a null pointer, so the caller must test the result before using it.
    default:
        return nullptr;
    }
}
