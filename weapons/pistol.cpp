/*
 * Runs a scoped revolver one frame at a time: each step method does a little work and passes
 * control on by writing state, from Raising through Ready, Firing, Recoiling and Reloading back to
 * Raising. A shot begins in Fire and is carried on by the Trace calls in StepRecoil, StepReload
 * and StepReady, so it can still be flying when the pistol is ready again. Raise and Lower share
 * hammerFlag, frameStep and countdown, so each must leave them as the other expects.
 */
#include "weapons/pistol.h"

#include "engine/graphics/sprite.h"
#include "ids/weapon_frames.h"
#include "ids/weapon_sounds.h"
#include "ids/weapons.h"

namespace {

constexpr std::int32_t kSounds[] = {weapon_sound::RevolverReloading, weapon_sound::RevolverFire,
                                    weapon_sound::RevolverCocking, weapon_sound::RevolverDecocking};
constexpr int kReadyLine = 433;
constexpr int kGoneLine = 510;
constexpr int kSwayPeriod = 6;
constexpr GHuntingWeapon::Box kStill{319, 322, 427, 432};
constexpr GHuntingWeapon::Box kScroll{318, 322, 424, 435};
constexpr int kSmokeDx = 10, kSmokeDy = -70;
constexpr int kHammerFrames = 12; // cocking and decocking, a frame of the hammer every 4
constexpr int kRecoilDrop = 15;

} // namespace

GPistol::GPistol(const WeaponContext& c, plat::Random& r) : GHuntingWeapon(c, r) {
    weaponClass = 4;
    // A step of 100 and a range of 1000 give a flight of about ten traced frames, with a fall of 1
    // pixel in each.
    params = {100, 100, 1000, 1.0f};
    GPistol::CreateSprites();
    LoadSounds(kSounds, std::size(kSounds));
}

GPistol::~GPistol() {
    HideFromOverlay(smoke.get());
}

std::int32_t GPistol::WeaponId() const {
    return weapon_id::Pistol;
}

bool GPistol::CreateSprites() {
    const bool made = MakePicture(weapon_frames::Pistol);
    smoke = MakeSprite(weapon_frames::MuzzlePuff.set, 1);
    return made;
}

void GPistol::ShowSmoke() {
    // The last shot's puff may still be up, as it lasts two seconds; taking it down first keeps
    // the sprite from being listed twice.
    HideSmoke();
    smokeShown = true;
    smokeTick = Now();
    smoke->SetFrame(0);
    PlaceAtPicture(smoke.get(), kSmokeDx, kSmokeDy);
    ShowInOverlay(smoke.get());
}

void GPistol::HideSmoke() {
    if (!smokeShown)
        return;
    MarkForRedraw(smoke.get());
    HideFromOverlay(smoke.get());
    smokeShown = false;
}

void GPistol::UpdateSmoke() {
    if (!smokeShown)
        return;
    smoke->MoveTo(smoke->AnchorX(), smoke->AnchorY() - 2);
    // Unsigned subtraction keeps the age right when the tick count wraps round.
    const std::uint32_t age = Now() - smokeTick;
    if (age > 2000) {
        HideSmoke();
        return;
    }
    // Exactly 500 and 1000 ms keep the frame shown before them.
    if (age < 500)
        smoke->SetFrame(0);
    else if (age > 500 && age < 1000)
        smoke->SetFrame(1);
    else if (age > 1000 && age < 2000)
        smoke->SetFrame(2);
}

void GPistol::Raise() {
    state = Raising;
    // After an ordinary shot the scope is still there, so only a raise from below makes a new one.
    if (phase != PhaseRaised && !scope) {
        const weapon_frames::Window& w = weapon_frames::Pistol.lens;
        CreateScope({w.left, w.top, w.right, w.bottom});
        phase = PhaseRaised;
    }
    const int before = AnchorY();
    if (!hammerFlag)
        MovePicture(0, -4);
    if (!hammerFlag) {
        if (before >= kReadyLine)
            return;
        // While raising, the flag means that cocking has begun, and it stops the upward movement
        // on later calls.
        hammerFlag = true;
        countdown = kHammerFrames;
        frameStep = 0;
    }
    // Cocking: the hammer is drawn back over frames 1, 2 and 3.
    UpdateSmoke();
    if (!firstSoundStarted) {
        StartSound(weapon_sound::RevolverCocking);
        firstSoundStarted = true;
    }
    // The value before the decrement is tested: 12, 8 and 4 advance the hammer on calls 1, 5 and
    // 9, and the twelfth call makes the pistol ready.
    const int d = countdown--;
    if (d % 4 == 0)
        ShowFrame(++frameStep);
    if (countdown == 0) {
        firstSoundStarted = false;
        countdown = 6;
        hammerFlag = false;
        state = Ready;
    }
}

void GPistol::Lower() {
    if (state != Ready && state != Lowering)
        return;
    if (phase != PhaseLowering) {
        phase = PhaseLowering;
        countdown = kHammerFrames;
    }
    state = Lowering;
    if (!hammerFlag) {
        // Decocking: the hammer is let down frame by frame.
        if (!secondSoundStarted) {
            StartSound(weapon_sound::RevolverDecocking);
            secondSoundStarted = true;
        }
        const int d = countdown--;
        if (d % 4 == 0)
            ShowFrame(--frameStep);
        if (countdown == 0) {
            // While lowering, the flag means that the hammer is already down. That takes 12 calls,
            // or 48 pixels, so from the ready height it is set before the picture passes
            // kGoneLine, where it is cleared for the next Raise.
            countdown = 6;
            hammerFlag = true;
            secondSoundStarted = false;
        }
    }
    MovePicture(0, 4);
    if (AnchorY() > kGoneLine) {
        state = Lowered;
        DeleteScope();
        hammerFlag = false;
        HideSmoke();
    }
}

void GPistol::Fire() {
    UpdateSmoke();
    if (phase != PhaseFired) {
        if (flight.inFlight)
            return;
        state = Firing;
        BeginShot();
        ++roundsFired;
        Trace();
        ShowSmoke();
        countdown = 3;
        phase = PhaseFired;
        return;
    }
    // Calls two to four of a shot show one frame each; the fifth brings countdown to -1, plays the
    // sound and starts the recoil.
    if (--countdown >= 0) {
        ShowFrame(++frameStep); // the hammer falls
        return;
    }
    PlaySound(weapon_sound::RevolverFire);
    stepY = kRecoilDrop;
    countdown = 3;
    state = Recoiling;
}

void GPistol::StepRecoil() {
    Trace();
    UpdateSmoke();
    if (countdown != 0) {
        if (countdown == 3)
            ShowFrame(sprite->FrameCount() - 1);
        else if (countdown == 1)
            ShowFrame(0);
        --countdown;
        return;
    }
    state = Reloading;
    stepY = 1;
    frameStep = 1;
    countdown = 3;
}

void GPistol::StepReload() {
    Trace();
    UpdateSmoke();
    --countdown;
    if (roundsFired == kCylinder) {
        // The negative count keeps this test from matching on the next call, which would put
        // reloadPhase back to GoingDown each time; it returns to 0 once the reload sound has
        // ended.
        roundsFired = -kCylinder;
        reloadPhase = GoingDown;
    }
    if (reloadPhase == GoingDown) {
        MovePicture(0, 4);
        if (AnchorY() > kGoneLine) {
            StartSound(weapon_sound::RevolverReloading);
            soundWait.Start(context.sound, weapon_sound::RevolverReloading, Now());
            reloadPhase = Down;
            DeleteScope();
        }
        return;
    }
    if (reloadPhase == Down) {
        if (!soundWait.Finished(context.sound, Now()))
            return;
        soundWait.Clear();
        RaiseAgain(6);
        roundsFired = 0;
        reloadPhase = ReloadNormal;
        return;
    }
    // A normal shot: the raise cocks the hammer again where the pistol is.
    state = Raising;
    phase = PhaseCycled;
    stepX = stepY = 1;
    firstSoundStarted = secondSoundStarted = false;
}

void GPistol::StepReady() {
    Trace();
    UpdateSmoke();
    Sway(kSwayPeriod, kStill, kScroll);
}
