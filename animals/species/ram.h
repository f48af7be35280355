#pragma once
// GRam: the bighorn ram of the high ground and the timber below it. Its
// hooves are heard (a looped walking or running sound, fainter with
// distance); fleeing, it heads for the high ground; a shot to the vitals
// leaves it almost nothing.

#include "animals/species/species_animal.h"

class GRam : public GSpeciesAnimal {
public:
    GRam(GAnimalWorld& world, GHuntingMap* map);

    int VisitSpecies(GSpeciesVisitor& visitor) override;
    std::string Name() const override { return "Ram"; }
    bool IsOwnSpot(std::int32_t featureType) const override;
    bool CanWalkOn(std::int32_t terrain) const override;
    double RunSpeed() const override { return 15; }
    double SpriteScale() const override { return 0.7; }
    void OnVitalHit() override;
    void MovementSound(GDXSound* sound) override;
    void StopSounds(GDXSound* sound) override;
    void PickDestinationAway() override;

    // The looping movement sound now playing; 0 for none.
    std::int32_t soundId = 0;
};
