// Keeping company: elk draw towards the nearest elk ahead of them and follow
// another elk's choice of spot one time in four; other animals keep apart.

#include "animals/species/bear.h"
#include "animals/species/elk.h"
#include "tests/animals/animal_fixture.h"

#include <cmath>

namespace animaltest {
namespace {

class Herd : public AnimalTest {
protected:
    // A map of low ground peopled by elk alone, the first two placed side by
    // side and the rest far off.
    void SetUp() override {
        AnimalTest::SetUp();
        WriteMap({Point(0, 100, 100)});
        settings.speciesOverride = ids::SpeciesIndex(ids::Species::Elk);
        ASSERT_EQ(map.Load(), 1);
        ASSERT_GE(map.Animals().size(), 3u);
        for (std::size_t i = 0; i < map.Animals().size(); ++i)
            map.Animals()[i]->position = {1000.0 + 10 * i, 9000};
        first = dynamic_cast<GElk*>(map.Animals()[0].get());
        second = dynamic_cast<GElk*>(map.Animals()[1].get());
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        first->position = {5000, 5000};
        second->position = {5100, 5000};
        second->destination = {7777, 3333};
    }
    GElk* first = nullptr;
    GElk* second = nullptr;
};

TEST_F(Herd, AnElkIsDrawnTowardsTheNearestElkAheadOfIt) {
    struct Case {
        GVector toDestination;
        GVector offset;
    };
    const Case cases[] = {
        {{130, 0}, {100, 0}},                                         // straight at it
        {{5, 130}, {std::hypot(5.0, 130.0) * 0.7692307692307692, 0}}, // just ahead
        {{0, 130}, {0, 0}},                                           // a right angle is not ahead
        {{-130, 10}, {0, 0}},                                         // behind
        {{0, 0}, {0, 0}},                                             // going nowhere
    };
    for (const Case& c : cases) {
        const GVector o = first->HerdOffset(c.toDestination);
        EXPECT_NEAR(o.x, c.offset.x, 1e-9) << c.toDestination.x << "," << c.toDestination.y;
        EXPECT_NEAR(o.y, c.offset.y, 1e-9) << c.toDestination.x << "," << c.toDestination.y;
    }
}

TEST_F(Herd, OneSpotChoiceInFourFollowsAnotherElk) {
    int followed = 0;
    const int n = 400;
    for (int i = 0; i < n; ++i) {
        first->PickSpotDestination();
        followed += first->destination == second->destination;
    }
    EXPECT_NEAR(followed, n / 4, 40);
}

TEST_F(Herd, OtherAnimalsKeepApart) {
    GBear& bear = Make<GBear>({5040, 5050});
    // Its nearest animal is the first elk, 64 units off at (-40, -50): the
    // bear is pushed the other way by |toDestination| / 2.7.
    const GVector o = bear.HerdOffset({270, 0});
    const double d = std::hypot(40.0, 50.0);
    EXPECT_NEAR(o.x, 100 * 40 / d, 1e-6);
    EXPECT_NEAR(o.y, 100 * 50 / d, 1e-6);
}

} // namespace
} // namespace animaltest
