// The population of a hunting map: planned counts from the habitat, one of
// each species first, the cap of one and a half times the plan, and the
// species switches of the hunt settings.

#include "animals/population/population.h"
#include "tests/animals/animal_fixture.h"

#include <map>

namespace animaltest {
namespace {

using ids::Species;

// Fills the four shares in array order. The fourth is the high ground, and a zero there leaves the
// plan without rams.
GHabitatShares Shares(double s46, double s47, double s48, double s49) {
    GHabitatShares s;
    s.share = {s46, s47, s48, s49};
    return s;
}

// Draws animals until the population offers no more and counts them by species. Both `p` and
// `random` are changed, so the caller can compare the counts with the plan afterwards. The limit
// of 1000 ends the loop for a population that would not stop, and the totals then fail.
std::map<Species, int> Populate(GPopulation& p, const GHabitatShares& shares,
                                const GHuntSettings& settings, plat::Random& random) {
    std::map<Species, int> made;
    for (int i = 0; i < 1000; ++i) {
        const auto s = p.Next(shares, settings, random);
        if (!s)
            break;
        ++made[*s];
    }
    return made;
}

TEST(Population, PlansFromTheHabitatAndStopsAtOneAndAHalfTimesThePlan) {
    GHuntSettings settings;
    // The targets are partly drawn, hence ranges for bear and elk and several seeds, while ram and
    // moose come out the same for each.
    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
        plat::Random random(seed);
        GPopulation p;
        const auto made = Populate(p, Shares(40, 30, 20, 10), settings, random);
        // Bear 90, ram 10, elk 70, moose 40 of habitat.
        EXPECT_GE(p.Of(Species::Bear).target, 3);
        EXPECT_LE(p.Of(Species::Bear).target, 4);
        EXPECT_EQ(p.Of(Species::Ram).target, 1) << "at least one with any habitat";
        EXPECT_GE(p.Of(Species::Elk).target, 4);
        EXPECT_LE(p.Of(Species::Elk).target, 7);
        EXPECT_EQ(p.Of(Species::Moose).target, 2);
        int total = 0;
        for (const auto& [s, n] : made) {
            total += n;
            EXPECT_EQ(n, p.Of(s).created);
            EXPECT_GE(n, 1) << "one of each species first";
        }
        // A species enters the map only when it is first made, so four entries show that none was
        // left out.
        EXPECT_EQ(made.size(), 4u);
        // One and a half times the plan, rounded up: a plan of 11 gives (33 + 1) / 2 = 17, and a
        // plan of 12 gives 37 / 2 = 18.
        EXPECT_EQ(total, (p.Total() * 3 + 1) / 2) << seed;
        EXPECT_EQ(p.Capacity(), (p.Total() * 3 + 1) / 2);
    }
}

TEST(Population, NoHighGroundNoRamsAndTheDoublingSwitch) {
    GHuntSettings settings;
    plat::Random random(7);
    GPopulation p;
    const auto made = Populate(p, Shares(50, 30, 20, 0), settings, random);
    EXPECT_EQ(made.count(Species::Ram), 0u);
    EXPECT_EQ(p.Of(Species::Ram).target, 0);
    const int normal = p.Capacity();

    settings.doubleAnimals = 1;
    // The same seed as the first population repeats its draws, so the capacity can be compared as
    // an exact double and not as a range.
    plat::Random again(7);
    GPopulation doubled;
    const auto twice = Populate(doubled, Shares(50, 30, 20, 0), settings, again);
    EXPECT_EQ(doubled.Capacity(), 2 * normal);
    int total = 0;
    for (const auto& [s, n] : twice)
        total += n;
    EXPECT_EQ(total, 2 * normal);
}

TEST(Population, TheSingleSpeciesSwitchMakesOnlyThatSpecies) {
    GHuntSettings settings;
    settings.speciesOverride = ids::SpeciesIndex(Species::Moose);
    plat::Random random(3);
    GPopulation p;
    const auto made = Populate(p, Shares(40, 30, 20, 10), settings, random);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.begin()->first, Species::Moose);
    // The whole capacity goes to the one species, including the places the others would have had.
    EXPECT_EQ(made.begin()->second, p.Capacity());
}

TEST_F(AnimalTest, AMapWithoutHighGroundIsPopulatedWithoutRams) {
    // Low ground everywhere but a band of foothills and one of timber.
    WriteMap({Area(map_item::Foothills, 0, 0, 10000, 3000),
              Area(map_item::Timber, 0, 7000, 10000, 10000), Point(0, 100, 100)});
    ASSERT_EQ(map.Load(), 1);
    const GPopulation& p = animals.Population();
    std::map<ids::Species, int> counts;
    for (const auto& a : map.Animals()) {
        ++counts[a->SpeciesOf()];
        // The map's list holds a more general type, so the cast is needed to reach `CanWalkOn` and
        // the position.
        auto* animal = dynamic_cast<GAnimal*>(a.get());
        ASSERT_NE(animal, nullptr);
        EXPECT_TRUE(animal->CanWalkOn(map.TerrainAt(animal->position)));
        EXPECT_GE(Distance(animal->position, hunter.position), 2000);
    }
    // Asked with `count`, since indexing a map with a missing key would insert it with a zero.
    EXPECT_EQ(counts.count(ids::Species::Ram), 0u);
    EXPECT_GE(counts[ids::Species::Bear], 1);
    EXPECT_GE(counts[ids::Species::Elk], 1);
    EXPECT_GE(counts[ids::Species::Moose], 1);
    EXPECT_EQ(static_cast<int>(map.Animals().size()), p.Capacity());

    // A second hunt starts its population again.
    ASSERT_EQ(map.Load(), 1);
    // The first hunt used up its capacity, so a full map here means the created counts began at
    // zero again.
    EXPECT_EQ(static_cast<int>(map.Animals().size()), animals.Population().Capacity());
}

} // namespace
} // namespace animaltest
