/*
 * Connects the hunting map to the population plan and the species moods, handing both the shared
 * settings, random source and clock they work from.
 */
#include "animals/animal_world.h"

#include "animals/animal.h"
#include "engine/hunt/hunt_settings.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

// The random source, host and settings are held, not owned, so they must outlive this object.
GAnimalWorld::GAnimalWorld(plat::Random& r, GAnimalHost* h, const GHuntSettings* s)
    : random(r), host(h), settings(s != nullptr ? s : &GHuntSettings::Get()) {}

GAnimalWorld::~GAnimalWorld() = default;

std::unique_ptr<GMapAnimal> GAnimalWorld::CreateNextAnimal(GHuntingMap& map,
                                                           const GHabitatShares& shares) {
    const std::optional<ids::Species> species = population.Next(shares, *settings, random);
    if (!species)
        return nullptr;
    return CreateAnimal(*this, &map, static_cast<std::uint32_t>(*species), 0);
}

void GAnimalWorld::MoodStep(GHuntingMap& map) {
    const GHunter* hunter = map.Hunter();
    moods.Step(map.Clock(), hunter ? hunter->Visibility() : 0, hunter && hunter->exposureSwitch);
}

void GAnimalWorld::AddWariness(ids::Species species, int amount) {
    // The index is checked first because Of indexes its array without a bounds check.
    if (ids::SpeciesIndex(species) >= 0 && ids::SpeciesIndex(species) < ids::kSpeciesCount)
        moods.Of(species).wariness += static_cast<std::uint32_t>(amount);
}
