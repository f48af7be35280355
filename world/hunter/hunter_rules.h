#pragma once
// The hunter's rules that are plain numbers: which compass octant a view
// centre faces, and how much of a noise reaches each species' wariness.

#include "ids/species.h"

#include <array>
#include <cstdint>

namespace world {

// The octant (0-7) faced by the view whose centre is at panorama x (2560
// pixels per turn, east at 0, x growing clockwise).
int OctantForPanoramaX(int x);

// What a noise of n adds to each species' wariness, by species number.
// Walking and handling the weapon: bear n / 2, ram 2n, elk n, moose n / 2.
std::array<int, ids::kSpeciesCount> HunterNoiseShares(int n);
// A shot: bear 2n, ram n, elk 2n, moose 2n.
std::array<int, ids::kSpeciesCount> ShotNoiseShares(int n);

// The noise of each weapon's shot: hunter noise (heard like walking) and shot
// noise.
struct ShotNoise {
    int hunterNoise = 0;
    int shotNoise = 0;
    bool any = false; // the weapon id is one of the six
};
ShotNoise ShotNoiseOf(std::int32_t weaponId);

} // namespace world
