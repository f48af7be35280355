#include "game/kill_retrieval.h"

#include <cmath>

bool KillFound(const GKillSighting& s) {
    if (!s.deathFinished) {
        return false;
    }
    const double dx = s.animalX - s.hunterX;
    const double dy = s.animalY - s.hunterY;
    const double distance = std::hypot(dx, dy);
    if (distance > kKillRetrievalDistance) {
        return false;
    }
    // Standing on the animal there is no direction to it: that counts as found.
    if (distance == 0.0) {
        return true;
    }
    const double cosine =
        (std::cos(s.hunterFacing) * dx + std::sin(s.hunterFacing) * dy) / distance;
    return cosine > kKillRetrievalCosine;
}
