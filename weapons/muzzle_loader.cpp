/*
 * Steps the muzzle loader, whose shot leaves only after an ignition delay and may misfire. Fire
 * draws the random numbers and fixes the aim on its first call, then counts the delay down; a good
 * shot goes on to recoil with smoke, a misfire straight to the reload. One countdown runs through
 * recoil and reload and times both the kick and the smoke. The trace goes on in the ready, recoil
 * and reload steps, so the reload does not wait for the ball to land.
 */
#include "weapons/muzzle_loader.h"

#include "engine/graphics/sprite.h"
#include "ids/weapon_frames.h"
#include "ids/weapon_sounds.h"
#include "ids/weapons.h"

namespace {

constexpr std::int32_t kSounds[] = {weapon_sound::PowderIgnite, weapon_sound::PowderFire,
                                    weapon_sound::PowderReload, weapon_sound::SlugImpact};
constexpr int kReadyLine = 438;
constexpr int kFirstWait = 6;
constexpr int kGoneLine = 540;
constexpr int kSwayPeriod = 3;
constexpr GHuntingWeapon::Box kStill{318, 322, 433, 440};
constexpr GHuntingWeapon::Box kScroll{317, 323, 431, 442};
constexpr int kSmokeDx = 0, kSmokeDy = -124;
constexpr int kSmokeFrames = 10;
constexpr int kRecoilDrop = 15;
constexpr int kRecoilRise = -5;
constexpr int kRecoilBottom = 500;
constexpr int kRecoilTop = 443;
constexpr int kIgnitionFrames = 6;
constexpr int kRecoilFrames = 40;

// The picture shown while the ignition delay counts down (index = the count
// left, 0 to 5; -1 leaves the picture as it is).
constexpr int kIgnition[6] = {-1, 0, 1, 2, 3, 2};
// Read from the end, as the count falls: after picture 6 come 7, 8, 9, 10, 11 and 0. A good shot
// starts with 1 and goes on with 2, 3, 2, 1, 0.
constexpr int kMisfireIgnition[6] = {0, 11, 10, 9, 8, 7};
constexpr int kHammerFalls = 1;
constexpr int kMisfireStart = 6;
constexpr int kRecoilPicture = 5;

} // namespace

GMuzzleLoader::GMuzzleLoader(const WeaponContext& c, plat::Random& r) : GHuntingWeapon(c, r) {
    weaponClass = 3;
    params = {200, 200, 1500, 0.75f};
    GMuzzleLoader::CreateSprites();
    LoadSounds(kSounds, std::size(kSounds));
}

GMuzzleLoader::~GMuzzleLoader() {
    HideFromOverlay(smoke.get());
}

std::int32_t GMuzzleLoader::WeaponId() const {
    return weapon_id::MuzzleLoader;
}

bool GMuzzleLoader::CreateSprites() {
    const bool made = MakePicture(weapon_frames::MuzzleLoader);
    smoke = MakeSprite(weapon_frames::PowderSmoke.set, 1);
    return made;
}

void GMuzzleLoader::Raise() {
    GHuntingWeapon::Raise();
    reloadPhase = ReloadNormal;
    RaiseStep(kReadyLine, kFirstWait);
}

void GMuzzleLoader::Lower() {
    LowerStep(kGoneLine);
}

void GMuzzleLoader::StepReady() {
    Trace();
    Sway(kSwayPeriod, kStill, kScroll);
}

void GMuzzleLoader::Fire() {
    state = Firing;
    if (phase != PhaseFired) {
        // Decided once per shot and kept until the next, because the later calls, the reload and
        // Trace all branch on it.
        misfire = random.Next() % 100 < kMisfirePercent;
        BeginShot();
        ++roundsFired;
        // The ball flies a little off the aim, the same way on both axes.
        plat::Rect& probe = flight.probe;
        // Both axes share one sign. With offsets 2 and 3, a probe at (100, 200) goes to (98, 197)
        // or (102, 203).
        const bool down = random.Next() % 2 == 0;
        const int dx = random.Next() % 4, dy = random.Next() % 4;
        const int x = down ? probe.left - dx : probe.left + dx;
        const int y = down ? probe.top - dy : probe.top + dy;
        probe = {x, y, x + 1, y + 1};
        // The flight's aim height must move with the shifted probe, or the two would disagree.
        flight.aimTop = y;
        if (misfire)
            flight.End(); // a misfired shot is never traced and leaves no result
        ShowFrame(misfire ? kMisfireStart : kHammerFalls);
        PlaySound(weapon_sound::PowderIgnite);
        countdown = kIgnitionFrames;
        phase = PhaseFired;
        return;
    }
    // Six calls show 5 down to 0, which stay within the picture tables; the seventh gets -1 and
    // fires or gives up.
    const int c = --countdown;
    if (c >= 0) {
        const int frame = misfire ? kMisfireIgnition[c] : kIgnition[c];
        if (frame >= 0)
            ShowFrame(frame);
        return;
    }
    stepY = kRecoilDrop;
    // A misfire has no kick, smoke or trace: the gun goes straight down to be loaded again.
    if (misfire) {
        countdown = kIgnitionFrames;
        reloadPhase = GoingDown;
        state = Reloading;
        return;
    }
    smokeGone = false;
    smoke->SetFrame(0);
    PlaceAtPicture(smoke.get(), kSmokeDx, kSmokeDy);
    smokeFrame = 1;
    ShowInOverlay(smoke.get());
    // The first step of the trace, only now that the delay is over; the aim is still the one fixed
    // on the first call.
    Trace();
    PlaySound(weapon_sound::PowderFire);
    countdown = kRecoilFrames;
    state = Recoiling;
}

void GMuzzleLoader::AnimateSmoke() {
    if (smokeFrame < kSmokeFrames) {
        // A new picture every fourth frame: frames 1 to 9 appear at counts 40, 36 and so on down
        // to 8, and at 7 the cloud is removed.
        if (countdown % 4 == 0) {
            // The cloud grows about the muzzle: its anchor stays put.
            const int x = smoke->AnchorX(), y = smoke->AnchorY();
            smoke->SetFrame(smokeFrame);
            smoke->MoveTo(x, y);
            ++smokeFrame;
        }
    } else if (!smokeGone) {
        // The flag keeps the removal to a single frame, though this is called on through the
        // reload.
        smokeGone = true;
        MarkForRedraw(smoke.get());
        HideFromOverlay(smoke.get());
    }
}

void GMuzzleLoader::StepRecoil() {
    Trace();
    AnimateSmoke();
    if (countdown != 0) {
        if (countdown == 38)
            ShowFrame(kRecoilPicture);
        // Five calls return here while the count falls from 40 to 35, with the recoil picture
        // shown at 38. The sixth brings it to 34 and starts the movement.
        if (--countdown > 34)
            return;
    }
    MovePicture(0, stepY);
    // The kick drops 15 pixels a frame to 500, then rises 5 a frame to 443, while the count runs
    // on for the smoke.
    if (AnchorY() > kRecoilBottom) {
        MovePictureTo(AnchorX(), kRecoilBottom);
        ShowFrame(0);
        stepY = kRecoilRise;
    } else if (AnchorY() <= kRecoilTop) {
        MovePictureTo(AnchorX(), kRecoilTop);
        stepY = 1;
        frameStep = 1;
        reloadPhase = GoingDown;
        state = Reloading;
    }
}

void GMuzzleLoader::StepReload() {
    // Carries on the count where the recoil left it, so the smoke keeps its rhythm across the
    // change of state. After a misfire there is nothing to trace or animate.
    if (!misfire) {
        Trace();
        AnimateSmoke();
        --countdown;
    }
    if (reloadPhase == GoingDown) {
        // Two pixels a frame: from 443 it takes 49 steps to reach 541, past the gone line.
        MovePicture(0, 2);
        if (AnchorY() > kGoneLine) {
            reloadPhase = Down;
            HideFromOverlay(sprite.get());
        }
        return;
    }
    if (AwaitSound(weapon_sound::PowderReload))
        RaiseAgain(6);
}

void GMuzzleLoader::Trace() {
    if (misfire) {
        // Keeps a misfired shot out of flight, so it can't reach RunTrace or report an ending.
        flight.inFlight = false;
        return;
    }
    RunTrace();
}
