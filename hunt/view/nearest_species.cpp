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
    if (hunter != nullptr) {
        for (const auto& animal : map.Animals()) {
            const double d = Distance(animal->position, hunter->position);
            for (auto& [distance, species] : pairs) {
                if (species == animal->SpeciesOf() && d < distance) {
                    distance = d;
                }
            }
        }
    }
    // A selection sort that moves the nearest remaining pair ahead of the
    // others (only when strictly nearer), so that ties keep the order above.
    for (std::size_t i = 0; i + 1 < pairs.size(); ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < pairs.size(); ++j) {
            if (pairs[j].first < pairs[best].first) {
                best = j;
            }
        }
        if (best != i) {
            std::rotate(pairs.begin() + static_cast<std::ptrdiff_t>(i),
                        pairs.begin() + static_cast<std::ptrdiff_t>(best),
                        pairs.begin() + static_cast<std::ptrdiff_t>(best) + 1);
        }
    }
    std::array<Species, ids::kSpeciesCount> order{};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        order[i] = pairs[i].second;
    }
    return order;
}
