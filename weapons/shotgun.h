#pragma once
// GShotgun: pumps after every shot (its frames forward, the pump closes, the
// frames back to rest, ready at once); after the fifth shot it goes down,
// loads five shells one second apart and rises again.

#include "weapons/hunting_weapon.h"

class GShotgun : public GHuntingWeapon {
public:
    static constexpr int kMagazine = 5;

    GShotgun(const WeaponContext& context, plat::Random& random);
    ~GShotgun() override;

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
    std::uint32_t waitTick = 0;
    bool waiting = false; // waitTick holds the start of this second
    SoundWait shellWait;  // the shell being loaded
    std::unique_ptr<GSprite> smoke;
};
