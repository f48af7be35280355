#pragma once
// How strongly an animal notices the hunter at one sense check: the square
// of the species' wariness, times a size factor (bigger trophies are warier),
// over the distance, plus up to as much again (the ram: one and a half times)
// as the hunter's cover scent wears off. Sense alarms the animal when a draw
// mod 32767 falls below a third of it.

#include "ids/species.h"

#include <cstdint>

// The size factor k of a species' score; 1 where it comes out 0.
std::uint32_t WarinessSizeFactor(ids::Species species, double score);

// distance is the distance to the hunter; a hunter standing on the animal
// (closer than one map unit) counts as one unit away.
std::uint32_t DetectionValue(ids::Species species, double score, std::uint32_t wariness,
                             double distance, std::int32_t coverStrength);
