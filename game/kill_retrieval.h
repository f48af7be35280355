#pragma once
// Whether the hunter has found the pending kill: it is dead with its death
// animation over, the hunter stands within 300 units and faces it within about
// 30 degrees (the cosine of the angle exceeds 0.866).

#include "engine/hunt/kill_sighting.h"

inline constexpr double kKillRetrievalDistance = 300.0;
inline constexpr double kKillRetrievalCosine = 0.866;

bool KillFound(const GKillSighting& sighting);
