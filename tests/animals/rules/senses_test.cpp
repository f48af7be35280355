/*
 * Checks the numbers behind an animal noticing the hunter and being drawn by a call or a scent.
 * DetectionValue grows with the square of the wariness passed in and with WarinessSizeFactor,
 * shrinks with distance, and gains an addition as cover scent wears off. ElkAttraction and
 * MooseAttraction adjust a base value, and DownwindOfHunter answers the wind question their scent
 * rule depends on.
 */
#include "animals/senses/attraction.h"
#include "animals/senses/detection.h"

#include <gtest/gtest.h>

namespace {

using ids::Species;

TEST(DetectionValue, SquareOfWarinessTimesSizeOverDistance) {
    struct Case {
        Species species;
        double score;
        std::uint32_t k;
    };
    // Bigger trophies are warier; a factor that comes out 0 is 1.
    const Case cases[] = {{Species::Bear, 12, 4},  {Species::Bear, 23, 26},
                          {Species::Ram, 50, 1},   {Species::Ram, 209.875, 13},
                          {Species::Elk, 100, 1},  {Species::Elk, 444.875, 22},
                          {Species::Moose, 75, 1}, {Species::Moose, 209.875, 14}};
    for (const Case& c : cases) {
        EXPECT_EQ(WarinessSizeFactor(c.species, c.score), c.k) << int(c.species) << c.score;
        // Fresh cover scent (30) adds nothing.
        EXPECT_EQ(DetectionValue(c.species, c.score, 200, 400, 30), 200 * 200 * c.k / 400);
    }
}

TEST(DetectionValue, WornCoverScentAddsUpToTheWholeValueOrHalfAgainForTheRam) {
    // The addition is 200 with the scent gone and 100 at 15, halfway to the fresh 30 that adds
    // nothing. The ram's share is smaller, 150 where the elk gets 200.
    EXPECT_EQ(DetectionValue(Species::Elk, 100, 200, 400, 0), 100u + 200);
    EXPECT_EQ(DetectionValue(Species::Elk, 100, 200, 400, 15), 100u + 100);
    EXPECT_EQ(DetectionValue(Species::Ram, 50, 200, 400, 0), 100u + 150);
}

TEST(DetectionValue, AHunterOnTheAnimalDoesNotDivideByZero) {
    for (Species s : ids::kAllSpecies) {
        EXPECT_EQ(DetectionValue(s, 100, 300, 0, 30), DetectionValue(s, 100, 300, 1, 30));
        // Distance 0 counts as 1, so the value peaks on top of the animal; a fallback of zero
        // would pass for an unaware animal and fail here.
        EXPECT_GT(DetectionValue(s, 100, 300, 0, 30), DetectionValue(s, 100, 300, 2, 30));
    }
}

TEST(Attraction, ElkAnswersABullCallUsedTwoToFiveTimes) {
    struct Case {
        std::int32_t counter;
        double score;
        std::uint32_t attraction;
    };
    // The counter works from 21 to 59, with 20 and 60 just outside. Inside it a score above 300
    // lifts 400 to 500, while 300 or less lowers it to 350.
    const Case cases[] = {{20, 301, 400}, {21, 301, 500}, {59, 301, 500},
                          {60, 301, 400}, {21, 300, 350}, {40, 150, 350}};
    for (const Case& c : cases) {
        ElkLure lure;
        lure.bullCall = c.counter;
        EXPECT_EQ(ElkAttraction(400, c.score, lure), c.attraction) << c.counter << " " << c.score;
    }
}

TEST(Attraction, ElkScentNeedsTheWindAndTheItemMooseScentOnlyTheWind) {
    for (bool downwind : {false, true})
        for (bool carried : {false, true}) {
            // The bull call is left unset, so any change from 400 comes from the scent.
            ElkLure lure;
            lure.downwind = downwind;
            lure.scentCarried = carried;
            lure.scent = 30;
            EXPECT_EQ(ElkAttraction(400, 200, lure), downwind && carried ? 520u : 400u)
                << downwind << carried;
        }
    EXPECT_EQ(MooseAttraction(400, true, 30), 520u);
    EXPECT_EQ(MooseAttraction(400, false, 30), 400u);
    EXPECT_EQ(MooseAttraction(400, true, 0), 400u);
}

TEST(Attraction, DownwindMeansTheWindBlowsFromTheHunterTowardsTheAnimal) {
    struct Case {
        bool calm;
        double wx, wy, dx, dy;
        bool downwind;
    };
    // The wind vector points where the air is going, and its length does not matter. The limit
    // lies between cosines 0.347 and 0.355: wind (0, 1) and offset (100, 38) give 38 / 106.98 =
    // 0.355. A zero offset has no direction and counts as not downwind.
    const Case cases[] = {
        {false, 0, 1, 0, 100, true},   // wind to the north, animal north
        {true, 0, 1, 0, 100, false},   // calm
        {false, 0, 1, 0, -100, false}, // animal upwind
        {false, 0, 1, 100, 0, false},  // across the wind
        {false, 1, 1, 100, 40, true},  // cosine 0.92
        {false, 0, 1, 100, 37, false}, // cosine 0.347
        {false, 0, 1, 100, 38, true},  // cosine 0.355
        {false, 0, 1, 0, 0, false},    // on the hunter
    };
    for (const Case& c : cases)
        EXPECT_EQ(DownwindOfHunter(c.calm, c.wx, c.wy, c.dx, c.dy), c.downwind)
            << c.dx << "," << c.dy;
}

} // namespace
