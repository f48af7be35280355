// Sensing the hunter: the distance it works at, how often it runs, and the
// wariness that alarms at every check.

#include "animals/species/elk.h"
#include "animals/species/moose.h"
#include "ids/items.h"
#include "ids/map_items.h"
#include "tests/animals/animal_fixture.h"
#include "world/geometry/angles.h"

namespace animaltest {
namespace {

using namespace animal_action;

class Senses : public AnimalTest {
protected:
    GElk& ElkAt(double distance) {
        hunter.position = {5000, 5000};
        GElk& elk = Make<GElk>({5000, 5000 + distance});
        elk.score = 100;
        elk.now = 40000;
        return elk;
    }
};

TEST_F(Senses, At599UnitsTheHunterIsSensedAt600Not) {
    animals.Moods().Of(ids::Species::Elk).wariness = 1000;
    for (double d : {599.0, 600.0, 5000.0}) {
        GElk& elk = ElkAt(d);
        elk.Sense();
        EXPECT_EQ(elk.nextAction == Running, d < 600) << d;
        EXPECT_EQ(elk.mood == GAnimal::kAlarmed, d < 600) << d;
        EXPECT_EQ(elk.lastSense == elk.now, d < 600) << d;
    }
}

TEST_F(Senses, OnceARealSecondAtEitherTimeFactor) {
    for (double factor : {1.0, 10.0}) {
        map.timeFactor = factor;
        GElk& elk = ElkAt(599);
        const std::uint32_t second = static_cast<std::uint32_t>(1000 * factor);
        elk.Sense();
        const std::uint32_t first = elk.lastSense;
        elk.now = first + second;
        elk.Sense();
        EXPECT_EQ(elk.lastSense, first) << factor;
        elk.now = first + second + 1;
        elk.Sense();
        EXPECT_EQ(elk.lastSense, first + second + 1) << factor;
    }
}

TEST_F(Senses, WarinessAbove750AlarmsAtEveryCheck) {
    struct Case {
        std::uint32_t wariness;
        int minAlarms, maxAlarms;
    };
    // 750 alarms only by the detection draw: 750^2 / 599 / 3 in 32767, about 1 %.
    const Case cases[] = {{751, 50, 50}, {750, 0, 5}};
    for (const Case& c : cases) {
        animals.Moods().Of(ids::Species::Elk).wariness = c.wariness;
        GElk& elk = ElkAt(599);
        int alarms = 0;
        for (int i = 0; i < 50; ++i) {
            elk.now += 10001;
            elk.nextAction = Standing;
            elk.mood = GAnimal::kCalm;
            elk.Sense();
            alarms += elk.mood == GAnimal::kAlarmed;
        }
        EXPECT_GE(alarms, c.minAlarms) << c.wariness;
        EXPECT_LE(alarms, c.maxAlarms) << c.wariness;
    }
}

TEST_F(Senses, ATreeStandHidesAQuarterOfTheHunter) {
    // With the wariness at 750 an elk of score 100 at 100 units detects
    // 5625: a chance of 1875 in 32767 in the open, 1406 in a stand.
    animals.Moods().Of(ids::Species::Elk).wariness = 750;
    auto alarmsOver = [&](int checks) {
        GElk& elk = ElkAt(100);
        int alarms = 0;
        for (int i = 0; i < checks; ++i) {
            elk.now += 10001;
            elk.nextAction = Standing;
            elk.mood = GAnimal::kCalm;
            elk.Sense();
            alarms += elk.mood == GAnimal::kAlarmed;
        }
        return alarms;
    };
    const int open = alarmsOver(4000);
    map.AddMapItem({5000, 5050}, map_item::TreeStand);
    const int stand = alarmsOver(4000);
    EXPECT_NEAR(open, 4000 * 1875 / 32767, 60);
    EXPECT_NEAR(stand, 4000 * 1406 / 32767, 60);
}

TEST_F(Senses, ElkScentNeedsTheWindAndTheItemMooseScentOnlyTheWind) {
    hunter.position = {5000, 5000};
    GElk& elk = Make<GElk>({5000, 5200});
    GMoose& moose = Make<GMoose>({5000, 5200});
    elk.score = 200;
    animals.Moods().Of(ids::Species::Elk).attraction = 400;
    animals.Moods().Of(ids::Species::Moose).attraction = 400;
    animals.Moods().PutOutElkScent();
    animals.Moods().PutOutMooseScent();
    struct Case {
        int windDirection; // octant the wind blows to; 8 calm
        bool elkScent;
        std::uint32_t elk, moose;
    };
    const Case cases[] = {
        {2, true, 520, 520},  // blowing north, from the hunter to the animals
        {2, false, 400, 520}, // the elk scent left at the lodge
        {6, true, 400, 400},  // blowing south: the animals are upwind
        {0, true, 400, 400},  // across
        {8, true, 400, 400},  // calm
    };
    for (const Case& c : cases) {
        map.windDirection = c.windDirection;
        map.wind = OctantVector(c.windDirection);
        settings.carriedItems = {c.elkScent ? item_id::ElkScent : 0, 0, 0, 0};
        EXPECT_EQ(elk.Attraction(), c.elk) << c.windDirection << c.elkScent;
        EXPECT_EQ(moose.Attraction(), c.moose) << c.windDirection << c.elkScent;
    }
}

} // namespace
} // namespace animaltest
