/*
 * Checks how each species' wariness and attraction move with the game clock, with no map and no
 * animals. Each test feeds its own clock to the step, after RestartClock has set the time from
 * which the next step is measured. Noise changes wariness at once, while fading, drift and the
 * upper limits come with a step. Several tests start from Settled, so that what they measure is
 * not mixed with the first rise to the hunter's visibility.
 */
#include "animals/moods/moods.h"

#include <gtest/gtest.h>

namespace {

using ids::Species;

constexpr std::int32_t kVisibility = 170;

// Runs `steps` mood steps, each a little over a game second after the last.
void RunSteps(GMoods& moods, std::uint32_t& clock, int steps, std::int32_t vis = kVisibility) {
    for (int i = 0; i < steps; ++i) {
        // The clock moves before the step, and by 1001 because a gap of exactly 1000 does not
        // step. It is the caller's variable, so a later run goes on from there.
        clock += 1001;
        moods.Step(clock, vis, false);
    }
}

GMoods Settled(std::uint32_t& clock) {
    GMoods moods;
    clock = 30000;
    moods.RestartClock(clock);
    RunSteps(moods, clock, 3);
    return moods;
}

TEST(Moods, StepsOnlyOnceAGameSecond) {
    std::uint32_t clock = 30000;
    GMoods moods;
    moods.RestartClock(clock);
    moods.Of(Species::Elk).wariness = 900;
    moods.Step(clock + 1000, kVisibility, false);
    EXPECT_EQ(moods.Of(Species::Elk).wariness, 900u);
    // 31001 is the first time more than 1000 past 30000, so the elk drifts down by 1; at 31500
    // only 499 have passed since that step.
    moods.Step(clock + 1001, kVisibility, false);
    EXPECT_EQ(moods.Of(Species::Elk).wariness, 899u);
    moods.Step(clock + 1500, kVisibility, false);
    EXPECT_EQ(moods.Of(Species::Elk).wariness, 899u);
}

TEST(Moods, WarinessSettlesOnTheHuntersVisibility) {
    std::uint32_t clock = 0;
    GMoods moods = Settled(clock);
    for (Species s : ids::kAllSpecies) {
        EXPECT_GE(moods.Of(s).wariness + 2, std::uint32_t(kVisibility)) << int(s);
        EXPECT_LE(moods.Of(s).wariness, std::uint32_t(kVisibility)) << int(s);
    }
    moods.ShotNoise(1000);
    // A shot counts double for the elk, so its wariness is far above 1000 before this step. The
    // limit has the last word and leaves exactly 1000, with no drift taken off; the next hundred
    // steps take 1 each.
    RunSteps(moods, clock, 1);
    EXPECT_EQ(moods.Of(Species::Elk).wariness, 1000u) << "held at 1000";
    RunSteps(moods, clock, 100);
    EXPECT_EQ(moods.Of(Species::Elk).wariness, 900u);
}

TEST(Moods, BearCallOnceThreeTimesSevenTimes) {
    struct Case {
        int uses;
        int attractionChange, warinessChange; // per step, against a drift of 3
    };
    // Once (counter 10) changes nothing; three uses (about 28) add 5 to the
    // attraction a second; seven uses (60 or more) add 10 to the wariness.
    const Case cases[] = {{0, -3, -3}, {1, -3, -3}, {3, 5 - 3, -3}, {7, -3, 10 - 3}};
    for (const Case& c : cases) {
        std::uint32_t clock = 0;
        GMoods moods = Settled(clock);
        GMood& bear = moods.Of(Species::Bear);
        bear.attraction = 500;
        bear.wariness = 500;
        for (int i = 0; i < c.uses; ++i)
            moods.AddCall(GCall::BearPredator);
        // Two steps fade the counters of 10, 30 and 70 to 8, 28 and 68 before the measured step.
        RunSteps(moods, clock, 2);
        const auto attraction = std::int32_t(bear.attraction),
                   wariness = std::int32_t(bear.wariness);
        RunSteps(moods, clock, 1);
        // Compared as signed numbers, since a fall of 3 in unsigned ones would come out as a huge
        // positive value.
        EXPECT_EQ(std::int32_t(bear.attraction) - attraction, c.attractionChange) << c.uses;
        EXPECT_EQ(std::int32_t(bear.wariness) - wariness, c.warinessChange) << c.uses;
    }
}

TEST(Moods, CallsFadeOneASecondHeldAtEightyAndClearedForANewHunt) {
    std::uint32_t clock = 0;
    GMoods moods = Settled(clock);
    for (int i = 0; i < 10; ++i)
        moods.AddCall(GCall::ElkBull);
    moods.AddCall(GCall::ElkCow);
    // Ten uses make 100, and the step ends at 80 and not 79, so the limit applies after the
    // fading.
    RunSteps(moods, clock, 1);
    EXPECT_EQ(moods.Counter(GCall::ElkBull), 80);
    EXPECT_EQ(moods.Counter(GCall::ElkCow), 9);
    moods.ClearCalls();
    EXPECT_EQ(moods.Counter(GCall::ElkBull), 0);
    EXPECT_EQ(moods.Counter(GCall::ElkCow), 0);
}

TEST(Moods, ScentsFadeAPointAMinuteAndRestartWithTheHuntClock) {
    std::uint32_t clock = 0;
    GMoods moods = Settled(clock);
    moods.PutOutElkScent();
    moods.PutOutMooseScent();
    RunSteps(moods, clock, 121);
    EXPECT_EQ(moods.ElkScent(), 28);
    EXPECT_EQ(moods.MooseScent(), 28);

    // A new hunt's clock starts at 30000 again, far below the last step:
    // the moods go on stepping at once.
    clock = 30000;
    // The last step was at 33003 + 121 * 1001 = 154124, so the next time, 31001, would lie before
    // it without this call.
    moods.RestartClock(clock);
    moods.Of(Species::Ram).wariness = 900;
    RunSteps(moods, clock, 1);
    EXPECT_EQ(moods.Of(Species::Ram).wariness, 898u);
}

TEST(Moods, ExposureSwitchHoldsFullAttractionAndNoWariness) {
    std::uint32_t clock = 0;
    GMoods moods = Settled(clock);
    moods.ShotNoise(1000);
    // Only a millisecond after the last step: the switch does not wait for the game second.
    moods.Step(clock + 1, kVisibility, true);
    for (Species s : ids::kAllSpecies) {
        EXPECT_EQ(moods.Of(s).wariness, 0u);
        EXPECT_EQ(moods.Of(s).attraction, 1000u);
    }
}

TEST(Moods, NoiseReachesEachSpeciesByItsShare) {
    GMoods moods;
    moods.HunterNoise(50);
    EXPECT_EQ(moods.Of(Species::Bear).wariness, 25u);
    EXPECT_EQ(moods.Of(Species::Moose).wariness, 25u);
    EXPECT_EQ(moods.Of(Species::Elk).wariness, 50u);
    EXPECT_EQ(moods.Of(Species::Ram).wariness, 100u);
    moods.ShotNoise(750);
    // 1525 is above 1000 because no step has run yet to apply the limit.
    EXPECT_EQ(moods.Of(Species::Bear).wariness, 25u + 1500);
    EXPECT_EQ(moods.Of(Species::Moose).wariness, 25u + 1500);
    EXPECT_EQ(moods.Of(Species::Elk).wariness, 50u + 1500);
    EXPECT_EQ(moods.Of(Species::Ram).wariness, 100u + 750);
}

TEST(Moods, ANegativeVisibilityCountsAsNone) {
    std::uint32_t clock = 30000;
    GMoods moods;
    moods.RestartClock(clock);
    // Read as unsigned, -30 would be 4294967266, so it has to be taken as zero first.
    RunSteps(moods, clock, 5, -30);
    for (Species s : ids::kAllSpecies)
        EXPECT_EQ(moods.Of(s).wariness, 0u) << int(s);
}

TEST(Moods, TheRamsDriftNeverWrapsBelowZero) {
    std::uint32_t clock = 30000;
    GMoods moods;
    moods.RestartClock(clock);
    // The ram drifts by 2, more than a visibility of 1 gives it; unsigned, 1 - 2 would wrap to
    // 4294967295.
    RunSteps(moods, clock, 1, 1);
    EXPECT_EQ(moods.Of(Species::Ram).wariness, 0u);
    RunSteps(moods, clock, 3, 1);
    EXPECT_LE(moods.Of(Species::Ram).wariness, 1u);
}

} // namespace
