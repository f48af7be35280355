/*
 * Fires a slow rocket that is drawn as its own sprite while the shot trace moves its probe. Trace
 * is the centre: it advances the flight, then ends it on a struck sprite, on the ground or at the
 * end of the range, and each ending sets the explosion's depth, calls Blast for the kill and the
 * scale, shows the explosion and removes the rocket. AnimateExplosion then plays from the ready,
 * recoil and reload steps, and until it has finished neither a new shot nor lowering can begin.
 */
#include "weapons/rocket_launcher.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/viewport.h"
#include "engine/sound/dx_sound.h"
#include "ids/weapon_frames.h"
#include "ids/weapon_sounds.h"
#include "ids/weapons.h"
#include "weapons/blast_world.h"

namespace {

constexpr std::int32_t kSounds[] = {weapon_sound::LauncherRaise, weapon_sound::LauncherLower,
                                    weapon_sound::LauncherFire,  weapon_sound::LauncherGroundBlast,
                                    weapon_sound::LauncherLaugh, weapon_sound::LauncherGrill,
                                    weapon_sound::LauncherHit};
constexpr int kReadyLine = 438;
constexpr int kFirstWait = 3;
constexpr int kGoneLine = 510;
constexpr int kSwayPeriod = 3;
constexpr GHuntingWeapon::Box kStill{318, 322, 433, 440};
constexpr GHuntingWeapon::Box kScroll{317, 323, 431, 442};
constexpr int kRocketDx = 2, kRocketDy = -80;
constexpr double kRocketScale = 0.5;
constexpr double kRocketShrink = 0.3;
constexpr int kExplosionKind = 2;

} // namespace

GRocketLauncher::GRocketLauncher(const WeaponContext& c, plat::Random& r) : GHuntingWeapon(c, r) {
    weaponClass = 0;
    // With a step of 25 and a range of 1500 the flight lasts about 60 traced frames, which is what
    // makes the rocket slow.
    params = {25, 100, 1500, 1.0f};
    GRocketLauncher::CreateSprites();
    LoadSounds(kSounds, std::size(kSounds));
}

GRocketLauncher::~GRocketLauncher() {
    HideFromOverlay(rocket.get());
    HideFromBackground(explosion.get());
}

std::int32_t GRocketLauncher::WeaponId() const {
    return weapon_id::RocketLauncher;
}

bool GRocketLauncher::CreateSprites() {
    const bool made = MakePicture(weapon_frames::RocketLauncher);
    rocket = MakeScaledSprite(weapon_frames::Rocket.set, 1);
    explosion = MakeScaledSprite(weapon_frames::Explosion.set, kExplosionKind);
    // The explosion stands among the scene's sprites, in panorama coordinates.
    GViewport* view = context.graphics ? context.graphics->FullViewport() : nullptr;
    // Without a viewport the explosion is left unattached, and the weapon can still be made.
    if (view != nullptr)
        explosion->AttachTo(view->Source(), view);
    return made;
}

void GRocketLauncher::Raise() {
    GHuntingWeapon::Raise();
    reloadPhase = ReloadNormal;
    if (!raiseSoundStarted) {
        PlaySound(weapon_sound::LauncherRaise);
        raiseSoundStarted = true;
    }
    if (RaiseStep(kReadyLine, kFirstWait))
        raiseSoundStarted = false;
}

void GRocketLauncher::Lower() {
    // Lower does not step the explosion, so it waits for the fire to burn out instead of leaving
    // it frozen in the scene.
    if ((state != Ready && state != Lowering) || exploding)
        return;
    if (!lowerSoundStarted) {
        PlaySound(weapon_sound::LauncherLower);
        lowerSoundStarted = true;
    }
    if (LowerStep(kGoneLine))
        lowerSoundStarted = false;
}

void GRocketLauncher::StepReady() {
    Trace();
    AnimateExplosion();
    Sway(kSwayPeriod, kStill, kScroll);
}

void GRocketLauncher::Fire() {
    if (phase == PhaseFired) {
        CountDownToRecoil();
        return;
    }
    if (exploding)
        return;
    state = Firing;
    BeginShot();
    ++roundsFired;
    // The rocket must be scaled, placed and listed before Trace, which already shrinks and moves
    // it through ProbeMoved and may remove it on this very frame. Listed afterwards, a rocket that
    // struck at once would stay on the screen.
    rocket->SetScale(kRocketScale);
    PlaceAtPicture(rocket.get(), kRocketDx, kRocketDy);
    ShowInOverlay(rocket.get());
    Trace();
    PlaySound(weapon_sound::LauncherFire);
    countdown = 3;
    phase = PhaseFired;
}

void GRocketLauncher::StepRecoil() {
    Trace();
    AnimateExplosion();
    StepShoulderRecoil();
}

void GRocketLauncher::StepReload() {
    Trace();
    AnimateExplosion();
    if (--countdown < 0) {
        state = Ready;
        // Leaving PhaseFired lets the next Fire start a new shot instead of counting down to the
        // recoil again.
        phase = PhaseCycled;
        stepX = stepY = 1;
        raiseSoundStarted = lowerSoundStarted = false;
    }
}

void GRocketLauncher::AnimateExplosion() {
    if (!exploding)
        return;
    // ShowExplosion sets 16, so the first call reaches 15 and advances, and after that every third
    // call does. The count may run below zero, where the remainder test still holds.
    if (--explosionCountdown % 3 != 0)
        return;
    ++explosionFrame;
    const int count = explosion->FrameCount();
    if (explosionFrame < count) {
        explosion->SetFrame(explosionFrame);
        return;
    }
    // Past the last frame the fire burns down again.
    const int back = 4 - explosionFrame;
    // With a set of three frames, explosionFrame 3 and 4 show frames 1 and 0 again, and 5 gives
    // -1, which ends the explosion on its thirteenth call.
    if (back >= 0 && back < count) {
        explosion->SetFrame(back);
        return;
    }
    explosionCountdown = 15;
    explosionFrame = 0;
    exploding = false;
    MarkForRedraw(explosion.get());
    HideFromBackground(explosion.get());
}

void GRocketLauncher::ShowExplosion(int x, int y) {
    // Taking it out first avoids a second entry and lists it afresh at the depth that Trace has
    // just set.
    HideFromBackground(explosion.get());
    explosion->SetFrame(0);
    explosion->MoveTo(x, y);
    ShowInBackground(explosion.get());
    exploding = true;
    explosionCountdown = 16;
    explosionFrame = 0;
}

void GRocketLauncher::Blast(int x, int y) {
    // Without a world nothing is killed and the explosion keeps the scale it had.
    if (context.world == nullptr)
        return;
    const GroundPoint ground = context.world->ScreenToMap(x, y);
    context.world->KillAnimalNear(ground.x, ground.y);
    explosion->SetScale(ground.scale);
}

void GRocketLauncher::RemoveRocket() {
    MarkForRedraw(rocket.get());
    HideFromOverlay(rocket.get());
}

void GRocketLauncher::ProbeMoved(const ShotFlight& f) {
    // The factor applies at every step, so from 0.5 the scale goes to 0.15 and then 0.045.
    rocket->SetScale(rocket->Scale() * kRocketShrink);
    rocket->MoveTo(rocket->AnchorX(), ScreenY(f.probe.top));
}

void GRocketLauncher::Trace() {
    if (!flight.inFlight)
        return;
    // Kept from before the step, because the range ending builds its depth from it: a step begun
    // at 1500 gives (1500 + 25) * 100 = 152500.
    const int travelledBefore = flight.travelled;
    const TraceStep step = RunTrace(false, this);
    const int x = flight.probe.left, y = flight.probe.top;
    switch (step.event) {
    case TraceEvent::OutOfRange:
        // The end of the range: an explosion, without a sound.
        explosion->SetDepth((travelledBefore + params.step) * 100);
        Blast(x, y);
        ShowExplosion(x, y);
        RemoveRocket();
        return;
    case TraceEvent::Hit: {
        GSprite* s = result.sprite;
        // One less than the struck sprite's depth puts the fire just in front of it.
        explosion->SetDepth(s->Depth() - 1);
        double scale = 1.0;
        if (auto* scaled = dynamic_cast<GScaledSprite*>(s))
            scale = scaled->Scale();
        // The kill is looked up on the ground under the sprite, not at the spot struck. With the
        // anchor at 200, a frame 80 high and a scale of 0.5, that is y = 240; without a frame it
        // is the anchor itself.
        const int height = s->CurrentFrame() ? s->CurrentFrame()->rect.Height() : 0;
        Blast(x, s->AnchorY() + static_cast<int>(height * scale)); // the foot of the sprite
        ShowExplosion(x, y);
        RemoveRocket();
        return;
    }
    case TraceEvent::Flying:
        break;
    default:
        return;
    }
    if (step.reachedLastSprite || context.world == nullptr)
        return;
    // Nothing struck in this frame's band: the rocket may have met the ground.
    const GroundPoint ground = context.world->ScreenToMap(x, y);
    // The ground seen at the probe is still ahead of the rocket. At 400 travelled, a ground depth
    // of 41000 lets it fly on, while 39000 makes it explode.
    if (ground.depth / 100 >= flight.travelled)
        return;
    const int travelled = flight.travelled;
    explosion->SetDepth(travelled * 100);
    Blast(x, y);
    ShowExplosion(x, y);
    if (context.sound != nullptr) {
        // Stopping and rewinding makes the blast start from its beginning even if an earlier one
        // is still playing.
        context.sound->Stop(weapon_sound::LauncherGroundBlast);
        context.sound->SetPosition(weapon_sound::LauncherGroundBlast, 0);
        context.sound->SetVolume(weapon_sound::LauncherGroundBlast, -travelled / 2);
        context.sound->Play(weapon_sound::LauncherGroundBlast, 0);
    }
    // RunTrace still reports this shot as flying, so the ground hit has to close the flight itself
    // and leave a result without a hit.
    flight.End();
    result.Clear();
    shotEnded = true;
    RemoveRocket();
}
