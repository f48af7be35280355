#pragma once
// GBow: the string is drawn when the bow comes up; the longer it is held the
// wider and faster it sways. The arrow flies off with the shot and shrinks as
// it goes; the bow cannot go down to draw the next arrow while one flies.

#include "weapons/hunting_weapon.h"

class GBow : public GHuntingWeapon, private TraceFollower {
public:
    GBow(const WeaponContext& context, plat::Random& random);
    ~GBow() override;

    bool CreateSprites() override;
    void StepReady() override;
    void StepReload() override;
    void StepRecoil() override;
    void Fire() override;
    void Lower() override;
    void Raise() override;
    void Trace() override;
    std::int32_t WeaponId() const override;

    GScaledSprite* Arrow() const { return arrow.get(); }

    // The growth of the sway box and the sway period after holding the
    // string drawn for heldMs milliseconds.
    static int SwayGrowth(std::uint32_t heldMs);
    static int SwayPeriod(std::uint32_t heldMs);

private:
    void ProbeMoved(const ShotFlight& flight) override;

    std::unique_ptr<GScaledSprite> arrow;
};
