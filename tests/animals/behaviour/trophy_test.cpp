// Animals as trophies: the trophy word of a kill, animals rebuilt from
// stored words, their cards, and which of two is the better trophy.

#include "animals/scoring/trophy_text.h"
#include "animals/species/bear.h"
#include "animals/species/elk.h"
#include "animals/species/moose.h"
#include "animals/species/ram.h"
#include "ids/items.h"
#include "ids/weapons.h"
#include "tests/animals/animal_fixture.h"

namespace animaltest {
namespace {

using ids::Species;

// Each species is taken through the word at both ends of its score range: create, set the score,
// pack, rebuild, and pack again. The weight has no place in the word and travels as the separate
// last argument.
TEST_F(AnimalTest, CreateAnimalRoundTripsEveryScoreRangeEnd) {
    struct Case {
        Species species;
        double lowest, highest;
        const char* name;
    };
    const Case cases[] = {{Species::Bear, 12, 23, "Bear"},
                          {Species::Ram, 50, 209.875, "Ram"},
                          {Species::Elk, 100, 444.875, "Elk"},
                          {Species::Moose, 75, 209.875, "Moose"}};
    for (const Case& c : cases)
        for (double score : {c.lowest, c.highest}) {
            // The bare species number serves as a word with no score, and the weight of 0 lets the
            // animal keep its drawn one.
            auto original = CreateAnimal(animals, &map, std::uint32_t(c.species), 0);
            original->score = score;
            const std::uint32_t word = original->TrophyInfo();
            auto rebuilt = CreateAnimal(animals, &map, word, 777);
            EXPECT_EQ(rebuilt->Species(), ids::SpeciesIndex(c.species));
            EXPECT_EQ(rebuilt->Name(), c.name);
            // Exact equality is sound here, because the fractions are whole eighths, which both
            // the word and a double hold without rounding.
            EXPECT_EQ(rebuilt->score, score);
            EXPECT_EQ(rebuilt->weight, 777);
            EXPECT_EQ(rebuilt->TrophyInfo(), word);
        }
}

TEST_F(AnimalTest, AWordWithoutAScoreAndAZeroWeightKeepTheDrawnOnes) {
    // The generator is saved and put back, so both animals make the same draws and any difference
    // must come from the word.
    plat::Random copy = random;
    auto drawn = CreateAnimal(animals, &map, 2, 0);
    random = copy;
    // Sets the twelve bits between the species and the score. These describe the hunt, and filling
    // them must not be taken for a score.
    auto again = CreateAnimal(animals, &map, 2 | 0xFFF0, 0);
    EXPECT_EQ(again->score, drawn->score);
    EXPECT_EQ(again->weight, drawn->weight);
    // 9 is none of the four species numbers, so the result is the plain animal.
    auto plain = CreateAnimal(animals, &map, 9, 0);
    EXPECT_EQ(plain->Species(), GAnimal::kPlainSpecies);
    EXPECT_EQ(plain->Name(), "Animal");
}

TEST_F(AnimalTest, TheLargestTrophiesSwitchGivesEveryNewAnimalTheTop) {
    settings.largestAnimals = 1;
    struct Case {
        Species species;
        std::int32_t weight;
        double score;
    };
    const Case cases[] = {{Species::Bear, 589, 23},
                          {Species::Ram, 341, 209.875},
                          {Species::Elk, 1246, 444.875},
                          {Species::Moose, 1555, 209.875}};
    for (const Case& c : cases) {
        // Neither a score nor a weight is given, which would normally mean drawn values. The
        // switch must replace both with the top of the species' range.
        auto a = CreateAnimal(animals, &map, std::uint32_t(c.species), 0);
        EXPECT_EQ(a->weight, c.weight);
        EXPECT_EQ(a->score, c.score);
    }
}

TEST_F(AnimalTest, TheTrophyWordCarriesTheHuntAndTheAttractants) {
    settings.currentWeapon = weapon_id::Bow;
    settings.treeStandOption = 1;
    settings.baitOption = 1;
    // All four attractants are carried at once, so the differing codes below come from the species
    // and not from the items.
    settings.carriedItems = {item_id::CoverScent, item_id::BearPredatorCall, item_id::ElkScent,
                             item_id::MooseScent};
    map.alteredMap = true;
    GBear& bear = Make<GBear>({});
    bear.score = 23;
    // From the low end: species 0, weapon code 3 for the bow, a byte with the hunt's flags and the
    // attractant code 3, then the score. That gives 0x00173D30. Flag 2 of that byte is absent
    // because it belongs to the cheat checked at the end.
    EXPECT_EQ(bear.TrophyInfo(), 0u | 3u << 4 | (1u | 4u | 8u | 3u << 4) << 8 | 23u << 16);
    GElk& elk = Make<GElk>({});
    elk.score = 444.875;
    EXPECT_EQ(elk.TrophyInfo() >> 12 & 15, 4u) << "the elk scent";
    // The score takes the upper 16 bits as whole points times 16 plus eighths: 444.875 is 444 * 16
    // + 7 = 7111.
    EXPECT_EQ(elk.TrophyInfo() >> 16, 444u * 16 + 7);
    GMoose& moose = Make<GMoose>({});
    EXPECT_EQ(moose.TrophyInfo() >> 12 & 15, 2u) << "the moose scent";
    GRam& ram = Make<GRam>({});
    EXPECT_EQ(ram.TrophyInfo() >> 12 & 15, 0u);
    settings.cheated = 1;
    // The word keeps a four-bit code and not the weapon number itself, which would not fit: 27 is
    // stored as 6.
    settings.currentWeapon = 27;
    EXPECT_EQ(ram.TrophyInfo() >> 4 & 15, 6u);
    EXPECT_EQ(ram.TrophyInfo() >> 9 & 1, 1u);
}

TEST_F(AnimalTest, TheCardOfARebuiltTrophy) {
    // Species 2, the bow and a score of 120 and four eighths, which the card shows reduced to 1/2.
    const std::uint32_t word = 2u | 3u << 4 | (120u * 16 + 4) << 16;
    auto elk = CreateAnimal(animals, &map, word, 901);
    TrophyCard card{"Lonesome", "", 0, 0};
    EXPECT_EQ(elk->TrophyText(word, card),
              "Lonesome\n\rP&&Y score: 120 1/2\nWeight: 901 lbs.\n\rWeapon: Bow\n\r");
}

TEST_F(AnimalTest, BetterTrophyComparesOnlyTheSameSpecies) {
    struct Case {
        Species a, b;
        double scoreA, scoreB;
        bool better;
    };
    // One eighth of a point is enough to win, an equal score is not better, and across species the
    // answer is false even for 400 against 100.
    const Case cases[] = {
        {Species::Bear, Species::Bear, 20, 19, true},
        {Species::Bear, Species::Bear, 19, 19, false},
        {Species::Elk, Species::Elk, 300.125, 300, true},
        {Species::Elk, Species::Elk, 300, 300.125, false},
        {Species::Ram, Species::Ram, 100.5, 100, true},
        {Species::Moose, Species::Moose, 150, 149.875, true},
        {Species::Elk, Species::Moose, 400, 100, false},
        {Species::Bear, Species::Elk, 23, 100, false},
    };
    for (const Case& c : cases) {
        auto a = CreateAnimal(animals, &map, std::uint32_t(c.a), 0);
        auto b = CreateAnimal(animals, &map, std::uint32_t(c.b), 0);
        // Overwrites the drawn scores, so the outcome depends on the table alone.
        a->score = c.scoreA;
        b->score = c.scoreB;
        EXPECT_EQ(BetterTrophy(*a, *b), c.better) << int(c.a) << " " << c.scoreA << " " << c.scoreB;
    }
}

} // namespace
} // namespace animaltest
