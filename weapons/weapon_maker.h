#pragma once
// GHuntingWeaponMaker: the hunter's weapon maker. It builds the weapon a
// weapon id of the hunt settings names, for the hunting view it is given,
// with the display, the sounds, the control pictures and the world of the
// hunt it was set up with.

#include "plat/random.h"
#include "weapons/weapon_context.h"
#include "world/hunter/weapon.h"

class GHuntingWeaponMaker : public GWeaponMaker {
public:
    GHuntingWeaponMaker(const WeaponContext& context, plat::Random& random)
        : context(context), random(random) {}

    std::unique_ptr<GWeapon> MakeWeapon(std::int32_t weaponId, plat::Window* view) override;

    WeaponContext& Context() { return context; }

private:
    WeaponContext context;
    plat::Random& random;
};
