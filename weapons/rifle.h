#pragma once
// GRifle: the scoped rifle. Its picture is never in the overlay list: its
// scope draws it. Each shot is followed by the recoil (the picture drops out
// of sight), the reload sound and a new raise; the scope is made anew on
// every raise.

#include "weapons/hunting_weapon.h"

class GRifle : public GHuntingWeapon {
public:
    GRifle(const WeaponContext& context, plat::Random& random);
    ~GRifle() override;

    bool CreateSprites() override;
    void StepReady() override;
    void StepReload() override;
    void StepRecoil() override;
    void Fire() override;
    void Lower() override;
    void Raise() override;
    std::int32_t WeaponId() const override;

    GSprite* Smoke() const { return smoke.get(); }

private:
    std::unique_ptr<GSprite> smoke;
};
