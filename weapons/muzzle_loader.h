#pragma once
// GMuzzleLoader: the black-powder rifle. The cock falls, the pan flashes and,
// after a short ignition delay, the charge fires in a cloud of smoke — or, one
// time in a hundred and more, it misfires: the flash without the shot, and
// straight on to reloading. Its shots are a few pixels off the aim.

#include "weapons/hunting_weapon.h"

class GMuzzleLoader : public GHuntingWeapon {
public:
    static constexpr int kMisfirePercent = 3;

    GMuzzleLoader(const WeaponContext& context, plat::Random& random);
    ~GMuzzleLoader() override;

    bool CreateSprites() override;
    void StepReady() override;
    void StepReload() override;
    void StepRecoil() override;
    void Fire() override;
    void Lower() override;
    void Raise() override;
    void Trace() override;
    std::int32_t WeaponId() const override;

    GSprite* Smoke() const { return smoke.get(); }
    bool Misfired() const { return misfire; }
    int SmokeFrame() const { return smokeFrame; }

private:
    void AnimateSmoke();

    std::unique_ptr<GSprite> smoke;
    int smokeFrame = 0;
    bool misfire = false;
    bool smokeGone = true;
};
