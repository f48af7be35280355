#pragma once
// GHuntLog: what --verbose says about a hunt on standard error, for a
// developer following one (the end-to-end tests aim by it too): where the
// hunter and every animal are when the hunt begins; whenever the weapon comes
// ready, where it aims and where the animals within sight stand and show
// their vital zone; where each shot leaves, each death, the kill found and
// what the trophy room made of it. Points are map units and panorama pixels.
// Without --verbose it says nothing and does nothing.

#include <vector>

class GAnimal;
class GTamberGame;

class GHuntLog {
public:
    // The hunting view has just been shown.
    void HuntBegins(const GTamberGame& game);
    // One turn of the hunting state: reports what changed since the last.
    void Turn(const GTamberGame& game);
    void KillFound(const GTamberGame& game, const GAnimal& kill);
    void TrophyOffered(const GAnimal& kill, bool taken);

private:
    bool weaponReady = false;
    bool shotInFlight = false;
    std::vector<const GAnimal*> reportedDead;
};
