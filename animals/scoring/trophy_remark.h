#pragma once
// The guide's remark on a trophy: the sound id of what he says by the size of
// the score, from "bit on the small side" to "a real monster".

#include "ids/species.h"

#include <cstdint>

std::int32_t TrophyRemarkFor(ids::Species species, double score);
