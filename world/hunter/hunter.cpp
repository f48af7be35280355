/*
 * Drives the player through a hunt. Reset prepares position, heading and cover scent; each Update
 * then steps the weapon while the overhead map is hidden, or the walk while it is shown. WalkTo
 * starts a walk and Arrived ends it, one adding the walking visibility and the other taking it
 * off. Noise from walking and from the weapon is split into shares and added to the wariness kept
 * by the map's wildlife. The map and the weapon may be absent, so code that needs them tests for
 * them first.
 */
#include "world/hunter/hunter.h"

#include "engine/hunt/hunt_settings.h"
#include "ids/areas.h"
#include "ids/map_items.h"
#include "plat/clock.h"
#include "world/hunter/hunter_rules.h"
#include "world/map/hunting_map.h"
#include "world/map/wildlife.h"
#include "world/world_host.h"

namespace {

constexpr int kHeadingAtReset = 1600;
constexpr double kNearStand = 100;
constexpr double kNearBait = 100;
constexpr double kOpenGround = 300;
constexpr int kWalkingInTheOpenNoise = 750;
constexpr int kRaiseNoise = 50;
constexpr std::uint32_t kIdleRemarkAfter = 45000;
constexpr int kIdleRemarkKind = 1;
constexpr int kIdleRemarkChance = 10;
constexpr std::uint32_t kCoverScentFades = 60000;

} // namespace

GHunter::GHunter(GWorldHost* host, plat::Window* window) : game(host), view(window) {
    position = kStart;
}

GHunter::~GHunter() = default;

void GHunter::Reset() {
    exposureSwitch = false;
    teleportSwitch = false;
    idleTick = 0;
    position = destination = kStart;
    facing = {0, 1};
    SetHeading(kHeadingAtReset);
    if (map != nullptr && map->Wildlife() != nullptr)
        map->Wildlife()->ClearCallCounters();
    // Clear the flag and set the position before the call: TakeTreeStand returns at once if the
    // flag is still set, and it measures from the position.
    treeStandTaken = false;
    TakeTreeStand();
    coverStrength = kFreshCoverScent;
    coverDecreaseTime = 0;
}

// A hunt started in a tree stand lowers the visibility once. Stands are placed
// on the overhead map after the map is loaded, so besides the reset this is
// checked when the first-person hunt is running.
void GHunter::TakeTreeStand() {
    if (treeStandTaken || !InTreeStand())
        return;
    visibility -= kTreeStandVisibility;
    treeStandTaken = true;
}

void GHunter::Update(int mapShown) {
    // Zero means that no idle count is running. The remark below puts it back to zero, so the next
    // frame starts a new count.
    if (idleTick == 0)
        idleTick = plat::GetTickCount();
    if (weapon && !mapShown && game != nullptr && game->FrameDue())
        weapon->Update();
    // Arrived comes first because it also snaps onto the destination and ends the walk, leaving
    // nothing to step.
    if (mapShown && !Arrived())
        WalkStep();
    if (!mapShown)
        TakeTreeStand();
    if (game != nullptr && game->Area() != area_id::TargetRange && map != nullptr &&
        !map->animalNear && !mapShown && plat::GetTickCount() - idleTick > kIdleRemarkAfter) {
        idleTick = 0;
        game->Speak(kIdleRemarkKind, kIdleRemarkChance);
    }
    // At most one point fades per frame, then the interval starts again. It is renewed even at
    // zero strength, so newly applied scent can lose its first point before a full interval has
    // passed.
    if (map != nullptr && map->clock > coverDecreaseTime + kCoverScentFades) {
        if (coverStrength > 0)
            --coverStrength;
        coverDecreaseTime = map->clock;
    }
}

void GHunter::WalkStep() {
    if (map == nullptr)
        return;
    if (!exposureSwitch) {
        const GMapItem* cover = map->NearestCover(position);
        // Every step taken over 300 units from the nearest cover makes noise; when no cover is
        // found, none is added.
        if (cover != nullptr && Distance(cover->centre, position) > kOpenGround)
            HunterNoise(kWalkingInTheOpenNoise);
    }
    if (teleportSwitch) {
        // The jump leaves speed and visibility alone; a later Arrived finds the distance zero and
        // settles both.
        position = destination;
        return;
    }
    const GVector direction = (destination - position).Normalized();
    // With elapsed 50, timeFactor 10 and speed 3, the step is 1.5 units.
    velocity = direction.Scaled(map->elapsed * map->timeFactor * speed * 0.001);
    position.Offset(velocity);
}

void GHunter::SetHeading(int panoramaX) {
    facingOctant = world::OctantForPanoramaX(panoramaX);
}

// Visibility rises by 100 on each call and Arrived takes 100 off once per walk, so the two belong
// in pairs.
void GHunter::WalkTo(const GPoint& point) {
    destination = point;
    speed = kWalkingSpeed;
    visibility += kWalkingVisibility;
}

int GHunter::Arrived() {
    if (map == nullptr || !(map->timeFactor > Distance(position, destination)))
        return 0;
    // A non-zero speed marks a walk under way, so repeated calls at the destination lower the
    // visibility just once.
    if (speed != 0) {
        visibility -= kWalkingVisibility;
        speed = 0;
    }
    position = destination;
    return 1;
}

int GHunter::InTreeStand() const {
    if (map == nullptr)
        return 0;
    for (const auto& f : map->Features())
        if (f->type == map_item::TreeStand)
            return Distance(f->centre, position) < kNearStand ? 1 : 0;
    return 0;
}

int GHunter::AtBait() const {
    if (map == nullptr)
        return 0;
    const GMapItem* bait = map->FindBait();
    return bait != nullptr && Distance(bait->centre, position) < kNearBait ? 1 : 0;
}

int GHunter::CreateWeapon() {
    // The old weapon is destroyed before the new one is made. Without a maker the hand stays
    // empty, yet the result is still 1.
    weapon.reset();
    if (weaponMaker != nullptr)
        weapon = weaponMaker->MakeWeapon(GHuntSettings::Get().currentWeapon, view);
    return 1;
}

void GHunter::DeleteWeapon() {
    weapon.reset();
}

int GHunter::RaiseWeapon() {
    if (!weapon)
        return 0;
    HunterNoise(kRaiseNoise);
    weapon->Raise();
    return 1;
}

int GHunter::LowerWeapon() {
    if (!weapon)
        return 0;
    weapon->Lower();
    return 1;
}

int GHunter::FireWeapon() {
    if (!weapon)
        return 0;
    weapon->Fire();
    // Fire returns nothing, so noise is added on every call with a weapon in hand, chosen by the
    // settings' weapon id and not by the object held.
    const world::ShotNoise noise = world::ShotNoiseOf(GHuntSettings::Get().currentWeapon);
    if (noise.hunterNoise != 0)
        HunterNoise(noise.hunterNoise);
    if (noise.any)
        ShotNoise(noise.shotNoise);
    return 1;
}

int GHunter::WeaponLowered() const {
    // An empty hand counts as lowered.
    return !weapon || weapon->State() == GWeapon::kLowered ? 1 : 0;
}

int GHunter::WeaponReady() const {
    return weapon && weapon->State() == GWeapon::kReady ? 1 : 0;
}

namespace {

void AddShares(GHuntingMap* map, const std::array<int, ids::kSpeciesCount>& shares) {
    if (map == nullptr || map->Wildlife() == nullptr)
        return;
    for (ids::Species s : ids::kAllSpecies)
        map->Wildlife()->AddWariness(s, shares[ids::SpeciesIndex(s)]);
}

} // namespace

void GHunter::HunterNoise(int n) {
    AddShares(map, world::HunterNoiseShares(n));
}

void GHunter::ShotNoise(int n) {
    AddShares(map, world::ShotNoiseShares(n));
}
