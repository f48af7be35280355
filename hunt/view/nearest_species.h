#pragma once
// The four species ordered by how near the nearest animal of each is to the
// hunter; species with no animal on the map come last, in the order bear,
// elk, ram, moose.

#include "ids/species.h"

#include <array>

class GHuntingMap;

std::array<ids::Species, ids::kSpeciesCount> NearestSpeciesOrder(const GHuntingMap& map);
