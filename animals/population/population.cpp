/*
 * Plans the species counts on the first request, then hands out one species per call until the
 * capacity is used up. The plan stays fixed until a reset, so later habitat shares have no effect.
 */
#include "animals/population/population.h"

#include "engine/hunt/hunt_settings.h"
#include "ids/map_items.h"
#include "plat/mul_div.h"
#include "plat/random.h"
#include "world/map/habitat_shares.h"

void GPopulation::Plan(const GHabitatShares& shares, const GHuntSettings& settings,
                       plat::Random& random) {
    const double s46 = shares.Of(map_item::LowGround), s47 = shares.Of(map_item::Foothills),
                 s48 = shares.Of(map_item::Timber), s49 = shares.Of(map_item::HighGround);
    struct Rule {
        ids::Species species;
        double weight;
        int least, spread; // planned (least + rand() mod spread) per 100 of weight
    };
    const Rule rules[] = {{ids::Species::Bear, s46 + s47 + s48, 4, 2},
                          {ids::Species::Ram, s49, 2, 2},
                          {ids::Species::Elk, s46 + s47, 6, 5},
                          {ids::Species::Moose, s46, 5, 2}};
    total = 0;
    for (const Rule& r : rules) {
        Counts& c = counts[ids::SpeciesIndex(r.species)];
        c.weight = r.weight;
        // An elk weight of 50 gives 6 to 10 times 0.5, so 3 to 5 animals after truncation.
        c.target =
            static_cast<std::int32_t>((r.least + random.Next() % r.spread) * r.weight * 0.01);
        // Even a sliver of habitat plans one animal, so the total is positive whenever some
        // species can live here.
        if (r.weight > 0 && c.target < 1)
            c.target = 1;
        total += c.target;
    }
    capacity = plat::MulDiv(total, 3, 2);
    if (settings.doubleAnimals)
        capacity *= 2;
    planned = true;
}

std::optional<ids::Species> GPopulation::Next(const GHabitatShares& shares,
                                              const GHuntSettings& settings, plat::Random& random) {
    if (!planned)
        Plan(shares, settings, random);
    const std::int32_t before = calls++;
    // With no habitat the capacity is 0, so this return also keeps the modulo by total below from
    // dividing by zero.
    if (before >= capacity)
        return std::nullopt;

    std::optional<ids::Species> species;
    if (settings.speciesOverride >= 0 && settings.speciesOverride < ids::kSpeciesCount) {
        species = static_cast<ids::Species>(settings.speciesOverride);
    } else {
        // There is no break, so the last species in the list that has habitat but no animal yet
        // wins.
        for (ids::Species s : ids::kAllSpecies)
            if (Of(s).weight > 0 && Of(s).created == 0)
                species = s;
    }
    if (!species) {
        // A draw weighted by target: with targets 2 and 3 first, r of 2 passes over the first sum
        // of 2 and stops at 5, the second species.
        const int r = random.Next() % total;
        int sum = 0;
        for (ids::Species s : ids::kAllSpecies) {
            sum += Of(s).target;
            if (sum > r) {
                species = s;
                break;
            }
        }
    }
    if (!species)
        return std::nullopt;
    ++counts[ids::SpeciesIndex(*species)].created;
    return species;
}
