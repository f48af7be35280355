/*
 * Works out the hunter's numbers without keeping any state: a panorama x becomes an octant, a
 * noise becomes a share per species, and a weapon id becomes the noise of its shot.
 */
#include "world/hunter/hunter_rules.h"

#include "ids/weapons.h"

namespace world {

int OctantForPanoramaX(int x) {
    // Each octant covers 320 pixels, and octant 0 straddles the seam where the panorama wraps.
    // Octants count against x, so x = 640 gives 6, south.
    if (x > 2400 || x <= 160)
        return 0;
    if (x <= 480)
        return 7;
    if (x <= 800)
        return 6;
    if (x <= 1120)
        return 5;
    if (x <= 1440)
        return 4;
    if (x <= 1760)
        return 3;
    if (x <= 2080)
        return 2;
    return 1;
}

std::array<int, ids::kSpeciesCount> HunterNoiseShares(int n) {
    std::array<int, ids::kSpeciesCount> s{};
    // Integer division drops the half: a noise of 5 adds 2. Species not set here keep a share of
    // zero.
    s[ids::SpeciesIndex(ids::Species::Bear)] = n / 2;
    s[ids::SpeciesIndex(ids::Species::Ram)] = 2 * n;
    s[ids::SpeciesIndex(ids::Species::Elk)] = n;
    s[ids::SpeciesIndex(ids::Species::Moose)] = n / 2;
    return s;
}

std::array<int, ids::kSpeciesCount> ShotNoiseShares(int n) {
    std::array<int, ids::kSpeciesCount> s{};
    s[ids::SpeciesIndex(ids::Species::Bear)] = 2 * n;
    s[ids::SpeciesIndex(ids::Species::Ram)] = n;
    s[ids::SpeciesIndex(ids::Species::Elk)] = 2 * n;
    s[ids::SpeciesIndex(ids::Species::Moose)] = 2 * n;
    return s;
}

ShotNoise ShotNoiseOf(std::int32_t weaponId) {
    switch (weaponId) {
    case weapon_id::Bow:
        return {200, 0, true};
    case weapon_id::MuzzleLoader:
    case weapon_id::Pistol:
    case weapon_id::Shotgun:
        return {0, 750, true};
    case weapon_id::Rifle:
    case weapon_id::RocketLauncher:
        return {0, 1000, true};
    // With any false and both noises zero, FireWeapon adds no wariness for an unknown id.
    default:
        return {};
    }
}

} // namespace world
