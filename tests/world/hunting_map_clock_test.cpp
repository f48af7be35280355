// The game clock, the game-time factor and the wind, frame by frame.

#include "world/geometry/angles.h"
#include "world_fixtures.h"

#include <set>

namespace {

using namespace worldtest;

class MapClock : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        WriteMap({Area(47, 0, 0, 100, 100)});
        ASSERT_EQ(map.Load(), 1);
    }
};

TEST_F(MapClock, FirstFrameRunsAt100ThenTenTimesRealTime) {
    Frame(27);
    EXPECT_EQ(map.elapsed, 27u);
    EXPECT_EQ(map.clock, 30000u + 2700u);
    EXPECT_EQ(map.timeFactor, 10);
    Frame(27);
    EXPECT_EQ(map.clock, 30000u + 2700u + 270u);
}

TEST_F(MapClock, FactorByWhatIsHappening) {
    wildlife.population = {{{9000, 9000}}};
    ASSERT_EQ(map.Load(), 1);
    auto* animal = static_cast<FakeAnimal*>(map.Animals()[0].get());
    struct Case {
        bool animalNear;
        bool walking;
        int mapShown;
        double factor;
    };
    const Case cases[] = {
        {false, false, 0, 10}, {true, false, 0, 1},   {false, true, 0, 10}, {false, true, 1, 125},
        {true, true, 1, 125},  {false, false, 1, 10}, {true, false, 1, 1},
    };
    for (const Case& c : cases) {
        animal->nearHunter = c.animalNear;
        hunter.position = {5000, 5000};
        hunter.destination = c.walking ? GPoint(8000, 5000) : GPoint(5000, 5000);
        Frame(27, c.mapShown);
        EXPECT_EQ(map.timeFactor, c.factor)
            << c.animalNear << " " << c.walking << " " << c.mapShown;
        EXPECT_EQ(map.animalNear, c.animalNear);
    }
    EXPECT_EQ(animal->updates, 7);
    EXPECT_EQ(wildlife.moodSteps, 7);
}

TEST_F(MapClock, PausedClockStandsAndResumingSetsItBackByThePause) {
    Frame(27);
    const std::uint32_t before = map.clock;
    map.PauseClock();
    Frame(1000);
    Frame(1000);
    EXPECT_EQ(map.clock, before);
    clock->AdvanceClock(1000);
    map.ResumeClock();
    EXPECT_FALSE(map.paused);
    EXPECT_EQ(map.clock, before - 3000);
    Frame(27);
    EXPECT_EQ(map.clock, before - 3000 + 270);
}

TEST_F(MapClock, ResumingARunningClockLeavesIt) {
    Frame(27);
    map.PauseClock();
    clock->AdvanceClock(500);
    map.ResumeClock();
    const std::uint32_t after = map.clock;
    // Much later, resumed again without a pause (coming back from another
    // program): the clock must not go back by the time since the old pause.
    Frame(100);
    clock->AdvanceClock(600000);
    const std::uint32_t running = map.clock;
    map.ResumeClock();
    EXPECT_EQ(map.clock, running);
    EXPECT_GT(running, after);
}

TEST_F(MapClock, AStalledFrameCountsForAQuarterSecondAtMost) {
    Frame(27);
    const std::uint32_t before = map.clock;
    Frame(60000);
    EXPECT_EQ(map.elapsed, GHuntingMap::kMaxFrameElapsed);
    EXPECT_EQ(map.clock, before + 2500);
    Frame(250);
    EXPECT_EQ(map.clock, before + 5000);
}

TEST_F(MapClock, ShowAnimalsBrieflyEndsAfterFiveSeconds) {
    Frame(27);
    map.ShowAnimalsBriefly();
    EXPECT_TRUE(map.showAnimals);
    EXPECT_EQ(map.showAnimalsUntil, map.frameTime + 5000);
    for (int i = 0; i < 20; ++i)
        Frame(250);
    EXPECT_TRUE(map.showAnimals); // exactly 5000 later: not yet past
    Frame(1);
    EXPECT_FALSE(map.showAnimals);
}

// The wind turns one octant at a time, by a 1-in-1000 chance checked once per
// game second; a calm wind only ever becomes 0 or 7.
TEST_F(MapClock, WindTurnsOneOctantAtATimeAndCalmBecomesZeroOrSeven) {
    std::set<int> fromCalm;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        random.Seed(seed);
        map.windDirection = world::kNoOctant;
        int changes = 0;
        for (int frame = 0; frame < 40000 && changes < 6; ++frame) {
            const int before = map.windDirection;
            Frame(250); // 2500 game ms: one check per frame
            const int after = map.windDirection;
            EXPECT_EQ(map.wind, OctantVector(after));
            if (after == before)
                continue;
            ++changes;
            if (before == world::kNoOctant) {
                EXPECT_TRUE(after == 0 || after == 7) << after;
                fromCalm.insert(after);
            } else {
                const int step = (after - before + 8) % 8;
                EXPECT_TRUE(step == 1 || step == 7) << before << " -> " << after;
            }
        }
        EXPECT_GT(changes, 0) << "seed " << seed;
    }
    EXPECT_EQ(fromCalm, (std::set<int>{0, 7}));
}

TEST_F(MapClock, WindIsCheckedOnlyOnceAGameSecond) {
    // Frames of 27 ms at factor 10 pass 270 game ms: one check in four frames,
    // each check drawing one number (two when the wind turns).
    Frame(27); // at factor 100: one check
    map.windCheckTime = map.clock;
    const std::uint32_t state = random.State();
    for (int i = 0; i < 3; ++i)
        Frame(27);
    EXPECT_EQ(random.State(), state);
    Frame(27);
    EXPECT_NE(random.State(), state);
}

} // namespace
