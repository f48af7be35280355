#pragma once
// The score and weight a new animal is born with. A size d is drawn as the
// species' base plus a uniform step scaled by a second uniform draw, so large
// trophies are rare; the weight follows from d with a 95-104 % spread, and
// the score adds a random eighth (the bear keeps whole points). With the
// largest-trophies switch every draw takes its largest value and nothing is
// drawn.

#include "ids/species.h"

#include <cstdint>

namespace plat {
class Random;
}

struct TrophyDraw {
    double score = 0;
    std::int32_t weight = 0;
};

TrophyDraw DrawTrophy(ids::Species species, plat::Random& random, bool largest);
