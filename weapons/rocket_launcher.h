#pragma once
// GRocketLauncher: the "Zuviza Ridezadivuve 3000". Its rocket flies slowly,
// shrinking, and explodes where it strikes a sprite, where it meets the
// ground, or at the end of its range; the blast kills the animal nearest to
// it when that one is close. It never reloads.

#include "weapons/hunting_weapon.h"

class GRocketLauncher : public GHuntingWeapon, private TraceFollower {
public:
    GRocketLauncher(const WeaponContext& context, plat::Random& random);
    ~GRocketLauncher() override;

    bool CreateSprites() override;
    void StepReady() override;
    void StepReload() override;
    void StepRecoil() override;
    void Fire() override;
    void Lower() override;
    void Raise() override;
    void Trace() override;
    std::int32_t WeaponId() const override;

    GScaledSprite* Rocket() const { return rocket.get(); }
    GScaledSprite* Explosion() const { return explosion.get(); }
    bool Exploding() const { return exploding; }

private:
    void ProbeMoved(const ShotFlight& flight) override;
    void AnimateExplosion();
    void ShowExplosion(int x, int y);
    // The blast at a panorama point: the animal nearest to it may die; the
    // explosion takes the drawing scale of that distance.
    void Blast(int x, int y);
    void RemoveRocket();

    bool exploding = false;
    bool raiseSoundStarted = false;
    bool lowerSoundStarted = false;
    std::unique_ptr<GScaledSprite> rocket;
    std::unique_ptr<GScaledSprite> explosion;
    int explosionCountdown = 15;
    int explosionFrame = 0;
};
