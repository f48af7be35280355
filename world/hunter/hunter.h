#pragma once
// GHunter: the player on the hunting map. It stands or walks to a destination
// chosen on the overhead map, faces the compass octant of the view's centre,
// is more or less visible and scented to the animals, may stand in a tree
// stand or at bear bait, and holds the weapon. Its walking, its weapon
// handling and its shots raise the species' wariness.

#include "world/hunter/player.h"
#include "world/hunter/weapon.h"

#include <cstdint>
#include <memory>

namespace plat {
class Window;
}

class GHuntingMap;
class GWorldHost;

class GHunter : public GPlayer {
public:
    static constexpr int kStartVisibility = 200;
    static constexpr int kTreeStandVisibility = 40;
    static constexpr int kWalkingVisibility = 100;
    static constexpr double kWalkingSpeed = 3;
    static constexpr int kFreshCoverScent = 30;
    static constexpr int kNoHeading = 8;
    static constexpr GPoint kStart{5000, 5000};

    GHunter(GWorldHost* game, plat::Window* view);
    ~GHunter() override;

    // Prepares a new hunt; the map's Load calls it.
    void Reset();
    // One frame; mapShown is 1 while the overhead map is shown.
    void Update(int mapShown);
    // Faces the octant of the view whose centre is at panorama x.
    void SetHeading(int panoramaX);
    void WalkTo(const GPoint& point);
    // Ends a walk once the destination is nearer than the map's time factor
    // (snapping onto it); 1 then, else 0.
    int Arrived();
    // Whether the hunter stands on its destination.
    bool AtDestination() const { return position == destination; }
    int Visibility() const { return visibility - coverStrength; }
    void PutOnCoverScent() { coverStrength = kFreshCoverScent; }
    int CoverStrength() const { return coverStrength; }
    // Within 100 units of the first tree stand of the map's features.
    int InTreeStand() const;
    // Within 100 units of the map's bear bait.
    int AtBait() const;

    // The weapon in hand, made by the weapon maker for the hunt settings'
    // current weapon.
    int CreateWeapon();
    void DeleteWeapon();
    int RaiseWeapon();
    int LowerWeapon();
    int FireWeapon();
    int WeaponLowered() const;
    int WeaponReady() const;
    GWeapon* Weapon() const { return weapon.get(); }
    void SetWeaponMaker(GWeaponMaker* maker) { weaponMaker = maker; }
    GWeaponMaker* WeaponMaker() const { return weaponMaker; }
    void SetView(plat::Window* window) { view = window; }

    // Noise of walking or weapon handling, and of a shot, into the wariness.
    void HunterNoise(int n);
    void ShotNoise(int n);

    bool exposureSwitch = false;
    int visibility = kStartVisibility;
    int facingOctant = kNoHeading;
    GPoint destination = kStart;
    double speed = 0;
    GHuntingMap* map = nullptr;
    GWorldHost* game = nullptr;
    plat::Window* view = nullptr;
    std::uint32_t idleTick = 0;
    bool teleportSwitch = false;
    int coverStrength = 0;
    // The clock at the last cover-scent decrease; starts again at each Reset.
    std::uint32_t coverDecreaseTime = 0;
    // The tree stand's lower visibility has been taken in this hunt.
    bool treeStandTaken = false;

private:
    void WalkStep();
    void TakeTreeStand();

    std::unique_ptr<GWeapon> weapon;
    GWeaponMaker* weaponMaker = nullptr;
};
