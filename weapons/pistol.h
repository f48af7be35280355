#pragma once
// GPistol: the .44 revolver with its scope. The hammer is cocked as the
// pistol comes up and let down as it goes down; after each of the first five
// shots it only re-cocks, after the sixth it goes down to reload.

#include "weapons/hunting_weapon.h"

class GPistol : public GHuntingWeapon {
public:
    static constexpr int kCylinder = 6;

    GPistol(const WeaponContext& context, plat::Random& random);
    ~GPistol() override;

    bool CreateSprites() override;
    void StepReady() override;
    void StepReload() override;
    void StepRecoil() override;
    void Fire() override;
    void Lower() override;
    void Raise() override;
    std::int32_t WeaponId() const override;

    GSprite* Smoke() const { return smoke.get(); }
    bool SmokeShown() const { return smokeShown; }
    bool HammerFlag() const { return hammerFlag; }

private:
    void ShowSmoke();
    void HideSmoke();
    void UpdateSmoke();

    std::unique_ptr<GSprite> smoke;
    bool hammerFlag = false;
    std::uint32_t smokeTick = 0;
    bool smokeShown = false;
};
