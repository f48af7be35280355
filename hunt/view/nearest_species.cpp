/*
 * Finds each species' smallest distance to the hunter in one pass over the map's animals, then
 * sorts the species by it and drops the distances.
 */
#include "hunt/view/nearest_species.h"

#include "world/geometry/vector.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

#include <algorithm>
#include <utility>

std::array<ids::Species, ids::kSpeciesCount> NearestSpeciesOrder(const GHuntingMap& map) {
    using ids::Species;
    std::array<std::pair<double, Species>, ids::kSpeciesCount> pairs = {{
        {GHuntingMap::kNoneFound, Species::Bear},
        {GHuntingMap::kNoneFound, Species::Elk},
        {GHuntingMap::kNoneFound, Species::Ram},
        {GHuntingMap::kNoneFound, Species::Moose},
    }};
    const GHunter* hunter = map.Hunter();
    // Without a hunter nothing is measured, so the result keeps the starting order.
    if (hunter != nullptr) {
        for (const auto& animal : map.Animals()) {
            const double d = Distance(animal->position, hunter->position);
            for (auto& [distance, species] : pairs) {
                // Keeps the minimum: with 120 stored for elk, another elk at 300 changes nothing.
                // An animal no nearer than kNoneFound leaves its species counted as absent.
                if (species == animal->SpeciesOf() && d < distance) {
                    distance = d;
                }
            }
        }
    }
    // Nearest first; a stable sort keeps ties (and the species with no animal)
    // in the order above.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::array<Species, ids::kSpeciesCount> order{};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        order[i] = pairs[i].second;
    }
    return order;
}
