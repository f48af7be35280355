#pragma once
// GWildlife: the animals' side of the hunting map — the population that fills
// the map at each Load, the species moods stepped once per frame, and the
// wariness that the hunter's noise raises. The animals library implements it;
// the game hands it to the hunting map. Without one the map has no animals.

#include "ids/species.h"
#include "world/map/habitat_shares.h"

#include <memory>

class GHuntingMap;
class GMapAnimal;

class GWildlife {
public:
    virtual ~GWildlife() = default;

    // Clears the population counters before a new map is populated.
    virtual void ResetPopulation() = 0;
    // The next animal of the population, or none when it is complete. The
    // map places it and takes it into its list.
    virtual std::unique_ptr<GMapAnimal> CreateNextAnimal(GHuntingMap& map,
                                                         const GHabitatShares& shares) = 0;
    // The species moods' per-frame step.
    virtual void MoodStep(GHuntingMap& map) = 0;
    // Raises a species' wariness by amount.
    virtual void AddWariness(ids::Species species, int amount) = 0;
    // Sets the four call strength counters to 0 (a new hunt).
    virtual void ClearCallCounters() = 0;
    // A new map's clock starts again low: the game times kept for the moods
    // and scents (their last steps) start again from 0, so calls, scents and
    // decay work at once in the new hunt. The strengths themselves stay.
    virtual void RestartTimes() = 0;
};
