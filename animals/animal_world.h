#pragma once
// GAnimalWorld: the animals' side of the hunting map, kept for the whole game
// run — the species moods with the calls and scents, the species' pictures,
// the population counters, the game services the animals use and the hunt
// settings they read. The hunting map reaches it as its wildlife: it fills
// the map at each Load, steps the moods once a frame and takes the hunter's
// noise into the species' wariness.

#include "animals/moods/moods.h"
#include "animals/population/population.h"
#include "animals/species/species_sprites.h"
#include "world/map/wildlife.h"

namespace plat {
class Random;
}
class GAnimalHost;
class GHuntSettings;

class GAnimalWorld : public GWildlife {
public:
    // settings null: the program-wide hunt settings.
    explicit GAnimalWorld(plat::Random& random, GAnimalHost* host = nullptr,
                          const GHuntSettings* settings = nullptr);
    ~GAnimalWorld() override;

    void ResetPopulation() override { population.Reset(); }
    std::unique_ptr<GMapAnimal> CreateNextAnimal(GHuntingMap& map,
                                                 const GHabitatShares& shares) override;
    void MoodStep(GHuntingMap& map) override;
    void AddWariness(ids::Species species, int amount) override;
    void ClearCallCounters() override { moods.ClearCalls(); }
    void RestartTimes() override { moods.RestartClock(0); }

    GMoods& Moods() { return moods; }
    const GMoods& Moods() const { return moods; }
    GSpeciesSprites& Sprites() { return sprites; }
    const GSpeciesSprites& Sprites() const { return sprites; }
    const GPopulation& Population() const { return population; }
    GAnimalHost* Host() const { return host; }
    void SetHost(GAnimalHost* h) { host = h; }
    const GHuntSettings& Settings() const { return *settings; }
    plat::Random& Random() const { return random; }

private:
    plat::Random& random;
    GAnimalHost* host;
    const GHuntSettings* settings;
    GMoods moods;
    GSpeciesSprites sprites;
    GPopulation population;
};
