#pragma once
// GPopulation: how many animals of each species a hunting map gets. On the
// first step the habitat shares of the four terrains give each species a
// weight and a planned count; the map then gets first one animal of each
// species that has a habitat, then animals drawn by the planned counts, up to
// one and a half times the plan (twice that with the population-doubling
// switch).

#include "ids/species.h"

#include <array>
#include <cstdint>
#include <optional>

namespace plat {
class Random;
}
struct GHabitatShares;
class GHuntSettings;

class GPopulation {
public:
    // Back to the state before a map is populated.
    void Reset() { *this = GPopulation(); }
    // The species of the next animal, or none when the map is full.
    std::optional<ids::Species> Next(const GHabitatShares& shares, const GHuntSettings& settings,
                                     plat::Random& random);

    struct Counts {
        double weight = 0;
        std::int32_t target = 0;
        std::int32_t created = 0;
    };
    const Counts& Of(ids::Species s) const { return counts[ids::SpeciesIndex(s)]; }
    std::int32_t Total() const { return total; }
    std::int32_t Capacity() const { return capacity; }
    std::int32_t Calls() const { return calls; }

private:
    void Plan(const GHabitatShares& shares, const GHuntSettings& settings, plat::Random& random);

    std::array<Counts, ids::kSpeciesCount> counts{};
    std::int32_t total = 0;
    std::int32_t capacity = 0;
    std::int32_t calls = 0;
    bool planned = false;
};
