/*
 * Steps a pump shotgun through its states, with two ways through StepReload. After an ordinary
 * shot it plays the pump frames forward and back and returns straight to Ready; when the magazine
 * is empty it lowers the gun, loads shells against the clock and raises it again. roundsFired
 * chooses between them: it counts shots upwards, then turns negative and counts the missing shells
 * back to zero.
 */
#include "weapons/shotgun.h"

#include "engine/graphics/sprite.h"
#include "ids/weapon_frames.h"
#include "ids/weapon_sounds.h"
#include "ids/weapons.h"

namespace {

constexpr std::int32_t kSounds[] = {weapon_sound::ShotgunPumpOpen, weapon_sound::ShotgunPumpClose,
                                    weapon_sound::SlugImpact, weapon_sound::ShotgunFire,
                                    weapon_sound::ShotgunReload};
constexpr int kReadyLine = 438;
constexpr int kFirstWait = 3;
constexpr int kGoneLine = 510;
constexpr int kSwayPeriod = 3;
constexpr GHuntingWeapon::Box kStill{318, 322, 433, 440};
constexpr GHuntingWeapon::Box kScroll{317, 323, 431, 442};
constexpr int kSmokeDx = 17, kSmokeDy = -80;
constexpr std::uint32_t kShellMilliseconds = 1000;

} // namespace

GShotgun::GShotgun(const WeaponContext& c, plat::Random& r) : GHuntingWeapon(c, r) {
    weaponClass = 0;
    // At 100 a step the range of 1500 is covered in about 15 traced frames.
    params = {100, 100, 1500, 1.0f};
    GShotgun::CreateSprites();
    LoadSounds(kSounds, std::size(kSounds));
}

GShotgun::~GShotgun() {
    HideFromOverlay(smoke.get());
}

std::int32_t GShotgun::WeaponId() const {
    return weapon_id::Shotgun;
}

bool GShotgun::CreateSprites() {
    const bool made = MakePicture(weapon_frames::Shotgun);
    smoke = MakeSprite(weapon_frames::MuzzlePuff.set, 1);
    return made;
}

void GShotgun::Raise() {
    GHuntingWeapon::Raise();
    // Leaves the Down phase, so that the StepReload after the next shot pumps instead of loading
    // shells.
    reloadPhase = ReloadNormal;
    RaiseStep(kReadyLine, kFirstWait);
}

void GShotgun::StepReady() {
    Trace();
    Sway(kSwayPeriod, kStill, kScroll);
}

void GShotgun::Fire() {
    if (phase == PhaseFired) {
        CountDownToRecoil();
        return;
    }
    state = Firing;
    BeginShot();
    ++roundsFired;
    Trace();
    smoke->SetFrame(0);
    PlaceAtPicture(smoke.get(), kSmokeDx, kSmokeDy);
    MarkForRedraw(smoke.get());
    ShowInOverlay(smoke.get());
    PlaySound(weapon_sound::ShotgunFire);
    countdown = 3;
    phase = PhaseFired;
}

void GShotgun::StepRecoil() {
    Trace();
    smoke->MoveTo(smoke->AnchorX(), smoke->AnchorY() - 2);
    // The puff drifts up for as long as the recoil lasts and is taken down on the call that ends
    // it.
    if (StepShoulderRecoil()) {
        smoke->SetFrame(2);
        MarkForRedraw(smoke.get());
        HideFromOverlay(smoke.get());
    }
}

void GShotgun::StepReload() {
    Trace();
    --countdown;
    if (!firstSoundStarted) {
        StartSound(weapon_sound::ShotgunPumpOpen);
        firstSoundStarted = true;
    }
    if (roundsFired == kMagazine) {
        // From -5 each shell adds one, so the sign alone tells whether any is still missing, and
        // the test above cannot match again during the reload.
        roundsFired = -kMagazine;
        reloadPhase = GoingDown;
    }
    if (reloadPhase == GoingDown) {
        MovePicture(0, 4);
        if (AnchorY() > kGoneLine) {
            reloadPhase = Down;
            HideFromOverlay(sprite.get());
        }
        return;
    }
    if (reloadPhase == Down) {
        // One step a second: a shell while any is missing, then the pump closes.
        if (!waiting) {
            waitTick = Now();
            waiting = true;
        }
        if (Now() - waitTick < kShellMilliseconds)
            return;
        waiting = false;
        // If the last shell's sound is still playing, nothing is loaded on this pass and another
        // full second is waited.
        if (roundsFired < 0 && shellWait.Finished(context.sound, Now())) {
            StartSound(weapon_sound::ShotgunReload);
            shellWait.Start(context.sound, weapon_sound::ShotgunReload, Now());
            ++roundsFired;
        }
        // The shell that brings the count from -1 to 0 also closes the pump on the same pass, so
        // five shells need at least five seconds.
        if (roundsFired >= 0) {
            StartSound(weapon_sound::ShotgunPumpClose);
            shellWait.Clear();
            roundsFired = 0;
            RaiseAgain(3);
        }
        return;
    }
    // Pumping after a shot.
    if (countdown >= 0)
        return;
    // With five frames and frameStep at 1, the pump shows 1, 2, 3; the next value, 4, turns it
    // round and becomes 2, then come 1 and 0, and -1 ends it at rest. The last frame of the set is
    // never shown here.
    int f = frameStep + sprite->FrameIndex();
    if (f < 0) {
        f = 0;
        state = Ready;
        phase = PhaseCycled;
        stepX = stepY = 1;
        firstSoundStarted = secondSoundStarted = false;
    } else if (f >= sprite->FrameCount() - 1) {
        if (!secondSoundStarted) {
            StartSound(weapon_sound::ShotgunPumpClose);
            secondSoundStarted = true;
        }
        frameStep = -1;
        f -= 2;
    }
    // From 3 the count falls below zero on the fourth call, so each pump frame stays up for four.
    countdown = 3;
    ShowFrame(f);
}

void GShotgun::Lower() {
    LowerStep(kGoneLine);
}
