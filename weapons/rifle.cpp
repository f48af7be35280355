/*
 * Steps a scoped rifle through raise, ready, shot, recoil and reload, each method handing on
 * through state and phase. Every shot takes the picture right down: StepRecoil drops it to one
 * line, StepReload lowers it further, waits for the sound and calls RaiseAgain. The smoke puff
 * drifts up meanwhile, its frame set by the stage reached and not by the clock.
 */
#include "weapons/rifle.h"

#include "engine/graphics/sprite.h"
#include "ids/weapon_frames.h"
#include "ids/weapon_sounds.h"
#include "ids/weapons.h"

namespace {

constexpr std::int32_t kSounds[] = {weapon_sound::RifleFire, weapon_sound::RifleReload,
                                    weapon_sound::SlugImpact};
constexpr int kReadyLine = 424;
constexpr int kFirstWait = 6;
constexpr int kGoneLine = 510;
constexpr int kSwayPeriod = 6;
constexpr GHuntingWeapon::Box kStill{319, 322, 424, 428};
constexpr GHuntingWeapon::Box kScroll{318, 322, 420, 431};
constexpr int kSmokeDx = 0, kSmokeDy = -80;
constexpr int kRecoilBottom = 500;
constexpr int kReloadBottom = 580;

} // namespace

GRifle::GRifle(const WeaponContext& c, plat::Random& r) : GHuntingWeapon(c, r) {
    weaponClass = 1;
    params = {200, 200, 1500, 0.25f};
    GRifle::CreateSprites();
    LoadSounds(kSounds, std::size(kSounds));
}

GRifle::~GRifle() {
    // The overlay was given a plain pointer, so the puff must leave it before the unique_ptr
    // member frees the sprite after this body.
    HideFromOverlay(smoke.get());
}

std::int32_t GRifle::WeaponId() const {
    return weapon_id::Rifle;
}

bool GRifle::CreateSprites() {
    const bool made = MakePicture(weapon_frames::Rifle);
    smoke = MakeSprite(weapon_frames::MuzzlePuff.set, 1);
    return made;
}

void GRifle::Raise() {
    state = Raising;
    // Only the first call of a raise makes the scope; setting PhaseRaised keeps later calls from
    // replacing it every frame.
    if (phase != PhaseRaised) {
        const weapon_frames::Window& w = weapon_frames::Rifle.lens;
        CreateScope({w.left, w.top, w.right, w.bottom});
        phase = PhaseRaised;
    }
    RaiseStep(kReadyLine, kFirstWait);
}

void GRifle::StepReady() {
    Trace();
    Sway(kSwayPeriod, kStill, kScroll);
}

void GRifle::Fire() {
    if (phase == PhaseFired) {
        CountDownToRecoil();
        return;
    }
    state = Firing;
    BeginShot();
    Trace();
    smoke->SetFrame(0);
    PlaceAtPicture(smoke.get(), kSmokeDx, kSmokeDy);
    MarkForRedraw(smoke.get());
    ShowInOverlay(smoke.get());
    PlaySound(weapon_sound::RifleFire);
    countdown = 3;
    phase = PhaseFired;
}

void GRifle::StepRecoil() {
    Trace();
    smoke->MoveTo(smoke->AnchorX(), smoke->AnchorY() - 2);
    if (countdown > 0) {
        --countdown;
        return;
    }
    MovePicture(0, stepY);
    if (AnchorY() > kRecoilBottom) {
        // The last drop may overshoot, so the picture is put back on the line and the reload
        // starts from the same height whatever stepY was.
        MovePictureTo(AnchorX(), kRecoilBottom);
        smoke->SetFrame(1);
        stepY = 1;
        frameStep = 1;
        reloadPhase = GoingDown;
        countdown = 3;
        state = Reloading;
    }
    MarkForRedraw(sprite.get());
}

void GRifle::StepReload() {
    Trace();
    if (reloadPhase == GoingDown) {
        smoke->SetFrame(2);
        smoke->MoveTo(smoke->AnchorX(), smoke->AnchorY() - 2);
        MovePicture(0, 2);
        // From 500 at 2 pixels a call, the picture passes 580 on the forty-first call.
        if (AnchorY() > kReloadBottom) {
            reloadPhase = Down;
            DeleteScope();
            MarkForRedraw(smoke.get());
            HideFromOverlay(smoke.get());
        }
        return;
    }
    if (AwaitSound(weapon_sound::RifleReload))
        RaiseAgain(6);
}

void GRifle::Lower() {
    // The scope draws the picture, so it is kept until the last lowering step.
    if (LowerStep(kGoneLine))
        DeleteScope();
}
