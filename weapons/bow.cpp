/*
 * Steps the bow through its states, one call a frame from the base class's dispatch. Raise stamps
 * drawnTick when the bow becomes ready, and StepReady turns the time since then into the width and
 * speed of the sway. A shot goes from Fire through StepRecoil and StepReload back to Raise. The
 * arrow is a separate overlay sprite: Fire places it, ProbeMoved moves it with the shot trace, and
 * Trace takes it away when the flight ends.
 */
#include "weapons/bow.h"

#include "engine/graphics/scaled_sprite.h"
#include "ids/weapon_frames.h"
#include "ids/weapon_sounds.h"
#include "ids/weapons.h"

namespace {

constexpr std::int32_t kSounds[] = {weapon_sound::ArrowReleased, weapon_sound::DrawingArrow,
                                    weapon_sound::ArrowHitsTree};
constexpr int kReadyLine = 438;
constexpr int kFirstWait = 6;
constexpr int kGoneLine = 510;
constexpr int kArrowDx = -2, kArrowDy = -80;
constexpr double kArrowScale = 0.5;
constexpr double kArrowShrink = 0.3;
constexpr std::uint32_t kHeldLong = 30000;
constexpr std::uint32_t kHeldVeryLong = 60000;

} // namespace

GBow::GBow(const WeaponContext& c, plat::Random& r) : GHuntingWeapon(c, r) {
    weaponClass = 2;
    params = {50, 100, 1500, 5.0f};
    GBow::CreateSprites();
    LoadSounds(kSounds, std::size(kSounds));
}

// The overlay list is given a plain pointer to the arrow, so the arrow leaves the list before its
// owner frees it.
GBow::~GBow() {
    HideFromOverlay(arrow.get());
}

std::int32_t GBow::WeaponId() const {
    return weapon_id::Bow;
}

// The limits are strict: at exactly 30000 ms the growth is still 0 and the period 6. From 30001 ms
// they are 2 and 3, past 60000 ms 4 and 2.
int GBow::SwayGrowth(std::uint32_t heldMs) {
    return heldMs > kHeldVeryLong ? 4 : heldMs > kHeldLong ? 2 : 0;
}

int GBow::SwayPeriod(std::uint32_t heldMs) {
    return heldMs > kHeldVeryLong ? 2 : heldMs > kHeldLong ? 3 : 6;
}

bool GBow::CreateSprites() {
    const bool made = MakePicture(weapon_frames::Bow);
    arrow = MakeScaledSprite(weapon_frames::Arrow.set, 1);
    return made;
}

void GBow::Raise() {
    GHuntingWeapon::Raise();
    ShowFrame(0);
    if (RaiseStep(kReadyLine, kFirstWait))
        drawnTick = Now();
}

void GBow::Lower() {
    if (LowerStep(kGoneLine))
        drawnTick = 0;
}

void GBow::StepReady() {
    Trace();
    const std::uint32_t held = Now() - drawnTick;
    const int g = SwayGrowth(held);
    // g pushes all four sides outwards: with g = 4 this box runs from 315 to 325 and from 431 to
    // 442.
    const Box still{319 - g, 321 + g, 435 - g, 438 + g};
    const Box scroll{317 - g, 323 + g, 431 - g, 442 + g};
    Sway(SwayPeriod(held), still, scroll);
}

void GBow::Fire() {
    // The first call releases the arrow; later calls only count down from 3, and the fourth of
    // them starts the recoil.
    if (phase == PhaseFired) {
        CountDownToRecoil();
        return;
    }
    state = Firing;
    BeginShot();
    ShowFrame(1);
    arrow->SetScale(kArrowScale);
    PlaceAtPicture(arrow.get(), kArrowDx, kArrowDy);
    MarkForRedraw(arrow.get());
    ShowInOverlay(arrow.get());
    Trace();
    PlaySound(weapon_sound::ArrowReleased);
    countdown = 3;
    phase = PhaseFired;
}

void GBow::StepRecoil() {
    Trace();
    stepY = 1;
    frameStep = 1;
    reloadPhase = GoingDown;
    countdown = 3;
    state = Reloading;
}

void GBow::StepReload() {
    Trace();
    if (reloadPhase == GoingDown) {
        // One sprite and one flight serve every arrow, so the reload stands still until the trace
        // has finished.
        if (flight.inFlight)
            return;
        MovePicture(0, 4);
        if (AnchorY() > kGoneLine) {
            reloadPhase = Down;
            HideFromOverlay(sprite.get());
        }
        return;
    }
    if (AwaitSound(weapon_sound::DrawingArrow))
        RaiseAgain(6);
}

void GBow::ProbeMoved(const ShotFlight& f) {
    // The scale shrinks by a factor at each call: 0.5, 0.15, 0.045. Only y follows the probe; x
    // stays where the arrow was released.
    arrow->SetScale(arrow->Scale() * kArrowShrink);
    arrow->MoveTo(arrow->AnchorX(), ScreenY(f.probe.top));
}

void GBow::Trace() {
    const TraceStep step = RunTrace(true, this);
    if (step.event == TraceEvent::Hit || step.event == TraceEvent::OutOfRange ||
        step.event == TraceEvent::ListEnded) {
        MarkForRedraw(arrow.get());
        HideFromOverlay(arrow.get());
    }
}
