#pragma once
// GBear: the black bear. It walks every terrain but the high ground, keeps to
// its marked trees and diggings (and bait), answers the predator call, and
// scores in whole points.

#include "animals/species/species_animal.h"

class GBear : public GSpeciesAnimal {
public:
    GBear(GAnimalWorld& world, GHuntingMap* map);

    int VisitSpecies(GSpeciesVisitor& visitor) override;
    std::string Name() const override { return "Bear"; }
    bool IsOwnSpot(std::int32_t featureType) const override;
    bool CanWalkOn(std::int32_t terrain) const override;
    std::uint32_t EquipmentBits() const override;
    int SpotSpread() const override { return 200; }
    double WanderDistance() const override { return 200; }
    void Vocalize() override;
    std::string EquipmentText(std::uint32_t word) const override;
};
