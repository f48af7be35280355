#pragma once
// What the kill retrieval check needs to know about the pending kill.

struct GKillSighting {
    bool deathFinished = false; // dead, and the death animation has ended
    bool seenDying = false;     // the hunter saw it fall
    double animalX = 0, animalY = 0;
    double hunterX = 0, hunterY = 0;
    double hunterFacing = 0; // radians, counter-clockwise from +x
};
