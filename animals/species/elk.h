#pragma once
// GElk: the elk of the low ground and the foothills. Elk keep together: a
// walking elk is drawn towards the nearest other elk ahead of it, and one in
// four choices of a spot follows another elk. The big bulls answer the bull
// call more, the small less; the elk scent draws them on the wind.

#include "animals/species/species_animal.h"

class GElk : public GSpeciesAnimal {
public:
    GElk(GAnimalWorld& world, GHuntingMap* map);

    int VisitSpecies(GSpeciesVisitor& visitor) override;
    std::string Name() const override { return "Elk"; }
    bool IsOwnSpot(std::int32_t featureType) const override;
    bool CanWalkOn(std::int32_t terrain) const override;
    std::uint32_t Attraction() const override;
    std::uint32_t EquipmentBits() const override;
    int SpotSpread() const override { return 300; }
    double WanderDistance() const override { return 800; }
    GVector HerdOffset(const GVector& toDestination) const override;
    void PickSpotDestination() override;
    void Vocalize() override;
    std::string EquipmentText(std::uint32_t word) const override;

private:
    // The nearest other elk of the map, or null.
    const GElk* NearestElk() const;
};
