/*
 * Pins down how a trophy's score is drawn, packed, printed and remarked on. DrawTrophy makes a
 * score and a weight from plat::Random, ScoreCodeOf and ScoreOfWord carry the score into and out
 * of the upper half of a 32-bit word, and FormatScore, ScoreText and TrophyRemarkFor turn it into
 * text or a remark. The cases share no state: a test that draws makes its own generator from a
 * fixed seed, so its results repeat. The scores written here are whole numbers or eighths, which a
 * double holds exactly, so they are compared with no tolerance.
 */
#include "animals/scoring/format_score.h"
#include "animals/scoring/score_code.h"
#include "animals/scoring/score_text.h"
#include "animals/scoring/trophy_draw.h"
#include "animals/scoring/trophy_remark.h"
#include "ids/animal_sounds.h"
#include "plat/random.h"

#include <gtest/gtest.h>

namespace {

using ids::Species;

TEST(FormatScore, WholeNumbersAndReducedEighths) {
    struct Case {
        double score;
        const char* text;
    };
    // All seven eighths appear, so the reduction is visible: .25 is 2/8 and prints as 1/4, .5 is
    // 4/8 and prints as 1/2. A whole score prints with no fraction and no trailing space.
    const Case cases[] = {
        {23, "23"},           {120.125, "120 1/8"}, {120.25, "120 1/4"}, {120.375, "120 3/8"},
        {120.5, "120 1/2"},   {120.625, "120 5/8"}, {120.75, "120 3/4"}, {120.875, "120 7/8"},
        {444.875, "444 7/8"}, {50, "50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatScore(c.score), c.text) << c.score;
}

TEST(ScoreText, BowKillsGoToPopeAndYoungTheRestToBooneAndCrockett) {
    EXPECT_EQ(ScoreText(120.5, 3), "P&&Y score: 120 1/2\n");
    for (int weaponIndex : {0, 1, 2, 4, 5, 6})
        EXPECT_EQ(ScoreText(23, weaponIndex), "B&&C score: 23\n") << weaponIndex;
}

struct RangeCase {
    Species species;
    double lowest, highest;
    // The bear's code is the score itself. The others store whole * 16 + eighths, so 209.875
    // becomes 209 * 16 + 7 = 3351, with the eighths in the low four bits.
    std::int32_t lowestCode, highestCode;
};

const RangeCase kRanges[] = {
    {Species::Bear, 12, 23, 12, 23},
    {Species::Ram, 50, 209.875, 50 * 16, 209 * 16 + 7},
    {Species::Elk, 100, 444.875, 100 * 16, 444 * 16 + 7},
    {Species::Moose, 75, 209.875, 75 * 16, 209 * 16 + 7},
};

TEST(ScoreCode, RoundTripsAtBothEndsOfEveryRange) {
    for (const RangeCase& r : kRanges) {
        EXPECT_EQ(ScoreCodeOf(r.species, r.lowest), r.lowestCode);
        EXPECT_EQ(ScoreCodeOf(r.species, r.highest), r.highestCode);
        for (double score : {r.lowest, r.highest}) {
            const auto word = static_cast<std::uint32_t>(ScoreCodeOf(r.species, score)) << 16;
            // The low half of the word is filled with ones to show that the bits below the score
            // code do not leak into the decoded score.
            EXPECT_EQ(ScoreOfWord(r.species, word | 0xFFFF), score)
                << int(r.species) << " " << score;
        }
    }
}

TEST(TrophyDraw, LargestSwitchGivesEverySpeciesItsTopWithoutDrawing) {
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
        plat::Random random(7);
        const TrophyDraw d = DrawTrophy(c.species, random, true);
        EXPECT_EQ(d.weight, c.weight) << int(c.species);
        EXPECT_EQ(d.score, c.score) << int(c.species);
        // The state still equals the seed, so the largest switch took no number from the
        // generator.
        EXPECT_EQ(random.State(), 7u);
    }
}

TEST(TrophyDraw, DrawsStayInTheSpeciesRangesAndLargeOnesAreRare) {
    struct Limits {
        Species species;
        double lowScore, highScore;
        std::int32_t lowWeight, highWeight;
    };
    // The weight limits include a spread of 95 to 104 percent: the bear's 190 is 200 * 0.95, and
    // its 589 is 566 * 1.04 rounded.
    const Limits limits[] = {{Species::Bear, 12, 23, 190, 589},
                             {Species::Ram, 50, 209.875, 105, 341},
                             {Species::Elk, 100, 444.875, 570, 1246},
                             {Species::Moose, 75, 209.875, 855, 1555}};
    for (const Limits& l : limits) {
        plat::Random random(12345);
        int upperHalf = 0;
        const int n = 4000;
        for (int i = 0; i < n; ++i) {
            const TrophyDraw d = DrawTrophy(l.species, random, false);
            ASSERT_GE(d.score, l.lowScore);
            ASSERT_LE(d.score, l.highScore);
            ASSERT_GE(d.weight, l.lowWeight);
            ASSERT_LE(d.weight, l.highWeight);
            if (d.score > (l.lowScore + l.highScore) / 2)
                ++upperHalf;
        }
        // d = base + b * a / 100 with two uniform draws: some 15 % of the
        // animals lie in the upper half of the range (a single uniform draw
        // would put half of them there).
        EXPECT_GT(upperHalf, n / 20) << int(l.species);
        // For n = 4000 the two bounds are 200 and 1000. The expected share is about 600, while a
        // single uniform draw would give about 2000 and fail.
        EXPECT_LT(upperHalf, n / 4) << int(l.species);
    }
}

TEST(TrophyDraw, DrawsFourNumbersInOrder) {
    // b, a, the weight's spread, the eighths: the bear from a known seed.
    plat::Random expected(99);
    // The declarators are evaluated left to right, so b takes the first number and a the second.
    // With b from 0 to 11 and a from 1 to 100, d runs from 12 to 23.
    const int b = expected.Next() % 12, a = expected.Next() % 100 + 1;
    const int spread = expected.Next() % 10;
    // The bear's score has no eighths, yet the fourth number is still drawn; without this step the
    // two states compared below would differ.
    expected.Next();
    const double d = 12 + b * (a * 0.01);
    const auto weight = static_cast<std::int32_t>(200 + (d - 12) * 0.08333333333333333 * 400);

    plat::Random random(99);
    const TrophyDraw draw = DrawTrophy(Species::Bear, random, false);
    EXPECT_EQ(random.State(), expected.State());
    // Adding 50 before dividing by 100 rounds to the nearest pound: a weight of 566 with spread 9
    // gives (566 * 104 + 50) / 100 = 589.
    EXPECT_EQ(draw.weight, (weight * (95 + spread) + 50) / 100);
    EXPECT_EQ(draw.score, static_cast<int>(d));
}

TEST(TrophyRemark, EachSpeciesAtItsBoundaries) {
    using namespace trophy_remark;
    struct Case {
        Species species;
        double score;
        std::int32_t remark;
    };
    // Neighbouring rows sit on either side of a threshold, and the threshold itself belongs to the
    // higher remark. The bear moves in whole points, the others in eighths, so the ram changes
    // between 74.875 and 75.
    const Case cases[] = {
        {Species::Bear, 12, SmallSide},           {Species::Bear, 13, NotBadBear},
        {Species::Bear, 14, NotBadBear},          {Species::Bear, 15, TopNotchBear},
        {Species::Bear, 18, TopNotchBear},        {Species::Bear, 19, RealMonster},
        {Species::Ram, 74.875, SmallSide},        {Species::Ram, 75, NotBadRam},
        {Species::Ram, 124.875, NotBadRam},       {Species::Ram, 125, TopNotchRam},
        {Species::Ram, 174.875, TopNotchRam},     {Species::Ram, 175, RealMonster},
        {Species::Elk, 199.875, SmallSide},       {Species::Elk, 200, NotBadElk},
        {Species::Elk, 299.875, NotBadElk},       {Species::Elk, 300, TopNotchElk},
        {Species::Elk, 399.875, TopNotchElk},     {Species::Elk, 400, RealMonster},
        {Species::Moose, 99.875, SmallSide},      {Species::Moose, 100, NotBadMoose},
        {Species::Moose, 124.875, NotBadMoose},   {Species::Moose, 125, TopNotchMoose},
        {Species::Moose, 174.875, TopNotchMoose}, {Species::Moose, 175, RealMonster},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrophyRemarkFor(c.species, c.score), c.remark)
            << int(c.species) << " " << c.score;
}

} // namespace
