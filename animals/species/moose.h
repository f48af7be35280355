#pragma once
// GMoose: the moose of the low ground. It answers its scent on the wind,
// grunts one to four times, and a shot to the vitals leaves it 10 to 19 % of
// its health (more with the bow).

#include "animals/species/species_animal.h"

class GMoose : public GSpeciesAnimal {
public:
    GMoose(GAnimalWorld& world, GHuntingMap* map);

    int VisitSpecies(GSpeciesVisitor& visitor) override;
    std::string Name() const override { return "Moose"; }
    bool IsOwnSpot(std::int32_t featureType) const override;
    bool CanWalkOn(std::int32_t terrain) const override;
    std::uint32_t Attraction() const override;
    std::uint32_t EquipmentBits() const override;
    double SpriteScale() const override { return 1.2; }
    void OnVitalHit() override;
    void Vocalize() override;
    std::string EquipmentText(std::uint32_t word) const override;
};
