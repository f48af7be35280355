// An hour of game time on the real map, headless and seeded: the animals
// move between their spots, flee from a hunter walking in the open and come
// to his calls.

#include "tests/animals/animal_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace animaltest {
namespace {

using namespace animal_action;

constexpr std::uint32_t kMinute = 60 * 1000;

class RealMap : public AnimalTest {
protected:
    void SetUp() override {
        AnimalTest::SetUp();
        const char* data = std::getenv("KVRN_DATA_DIR");
        if (data == nullptr ||
            !std::filesystem::exists(std::filesystem::path(data) / "Colorado.map"))
            GTEST_SKIP() << "no generated map";
        map.SetMapFile("Colorado.map", data);
        ASSERT_EQ(map.Load(), 1);
        ASSERT_GE(map.Animals().size(), 8u);
        n = map.Animals().size();
        last.resize(n);
        path.assign(n, 0);
        arrivals.assign(n, 0);
        previous.assign(n, Standing);
        for (std::size_t i = 0; i < n; ++i)
            last[i] = Animal(i).position;
    }

    GAnimal& Animal(std::size_t i) { return dynamic_cast<GAnimal&>(*map.Animals()[i]); }

    bool NearOwnSpot(const GAnimal& a, double within) const {
        for (const auto& f : map.Features())
            if (a.IsOwnSpot(f->type) && Distance(f->centre, a.position) < within)
                return true;
        return false;
    }
    bool Open(const GPoint& p) const {
        const GMapItem* tree = map.NearestCover(p);
        return tree != nullptr && Distance(tree->centre, p) > 300;
    }

    // One frame of 28 real milliseconds (36 frames a second), keeping count
    // of each animal's path and of its stops at its own spots.
    void Frame(int mapShown = 0) {
        clock->AdvanceClock(28);
        map.Update(mapShown);
        ++frames;
        for (std::size_t i = 0; i < n; ++i) {
            GAnimal& a = Animal(i);
            path[i] += Distance(a.position, last[i]);
            last[i] = a.position;
            if (previous[i] == Walking && a.action == Standing && NearOwnSpot(a, 100))
                ++arrivals[i];
            previous[i] = a.action;
        }
    }
    // Frames until `done` holds or `gameTime` has passed on the map's clock.
    template <class Done> bool RunFor(std::uint32_t gameTime, Done done, int mapShown = 0) {
        const std::uint32_t start = map.clock;
        while (map.clock - start < gameTime) {
            Frame(mapShown);
            if (done())
                return true;
        }
        return false;
    }

    std::size_t n = 0;
    std::vector<GPoint> last;
    std::vector<double> path;
    std::vector<int> arrivals;
    std::vector<std::int32_t> previous;
    long frames = 0;
};

TEST_F(RealMap, AnHourOfMovingBetweenSpotsFleeingTheHunterAndComingToCalls) {
    const std::uint32_t hourStart = map.clock;
    // Half an hour with the hunter standing still: every animal walks from
    // spot to spot of its own species.
    RunFor(30 * kMinute, [] { return false; });
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(testing::Message() << "animal " << i << " species " << Animal(i).Species());
        EXPECT_GT(path[i], 1500) << "walks about";
        EXPECT_LT(path[i], 30 * 60 * 3 * 1.2) << "at a walk";
    }
    const int stops = std::count_if(arrivals.begin(), arrivals.end(), [](int a) { return a > 0; });
    EXPECT_GE(stops, static_cast<int>(n) * 3 / 4) << "most stopped at a spot of their own";

    // The bear predator call, used whenever it has faded below two uses:
    // five minutes of calling raise the bears' attraction, then the hunter
    // keeps 400 units beside the nearest bear until it answers.
    auto keepCalling = [&] {
        if (animals.Moods().Counter(GCall::BearPredator) < 20)
            animals.Moods().AddCall(GCall::BearPredator);
    };
    RunFor(5 * kMinute, [&] {
        keepCalling();
        return false;
    });
    EXPECT_GT(animals.Moods().Of(ids::Species::Bear).attraction, 400u);
    std::optional<std::size_t> bear;
    for (std::size_t i = 0; i < n; ++i)
        if (Animal(i).SpeciesOf() == ids::Species::Bear &&
            (!bear || Animal(i).DistanceToHunter() < Animal(*bear).DistanceToHunter()))
            bear = i;
    ASSERT_TRUE(bear);
    GAnimal& b = Animal(*bear);
    double attractedAt = 0, closest = 1e9;
    const bool came = RunFor(10 * kMinute, [&] {
        keepCalling();
        if (attractedAt == 0 && b.DistanceToHunter() > 550)
            hunter.position = hunter.destination = b.position.Plus({400, 0});
        if (b.mood == GAnimal::kAttracted && attractedAt == 0)
            attractedAt = b.DistanceToHunter();
        if (attractedAt > 0)
            closest = std::min(closest, b.DistanceToHunter());
        return attractedAt > 0 && closest < attractedAt - 150;
    });
    EXPECT_TRUE(came) << "attracted at " << attractedAt << ", closest " << closest;

    // The hunter walks to and fro across a clearing next to an animal:
    // every animal within 600 units runs.
    // A stretch of 200 units without a tree within 300 of it, with an animal
    // 150 to 450 units from its start; the animals move on until there is one.
    auto openStretch = [&](const GPoint& p) {
        for (int k = 0; k <= 8; ++k)
            if (!Open(p.Plus({25.0 * k, 0})))
                return false;
        return true;
    };
    std::vector<GPoint> stretches;
    for (int x = 500; x < 9300; x += 100)
        for (int y = 500; y < 9500; y += 100)
            if (openStretch({double(x), double(y)}))
                stretches.push_back({double(x), double(y)});
    ASSERT_FALSE(stretches.empty());
    std::optional<GPoint> clearing;
    std::size_t target = 0;
    for (int minute = 0; minute < 20 && !clearing; ++minute) {
        for (const GPoint& p : stretches)
            for (std::size_t i = 0; i < n && !clearing; ++i) {
                const double d = Distance(Animal(i).position, p);
                if (Animal(i).action != Dead && d < 450 && d > 150) {
                    clearing = p;
                    target = i;
                }
            }
        if (!clearing)
            RunFor(kMinute, [] { return false; });
    }
    ASSERT_TRUE(clearing) << "an animal came by a clearing within 20 minutes";
    hunter.position = hunter.destination = *clearing;
    std::vector<std::size_t> within;
    for (std::size_t i = 0; i < n; ++i)
        if (Animal(i).DistanceToHunter() < 550 && Animal(i).action != Dead)
            within.push_back(i);
    ASSERT_FALSE(within.empty());
    bool there = false;
    const bool fled = RunFor(
        10 * kMinute,
        [&] {
            if (hunter.AtDestination()) {
                hunter.WalkTo(there ? *clearing : clearing->Plus({200, 0}));
                there = !there;
            }
            return std::all_of(within.begin(), within.end(), [&](std::size_t i) {
                return Animal(i).mood == GAnimal::kAlarmed && Animal(i).action == Running;
            });
        },
        1);
    EXPECT_TRUE(fled) << "animal " << target;
    // They get away, and the hunter leaves for the corner of the map farthest
    // from every animal for the rest of the hour.
    hunter.destination = hunter.position;
    const bool away = RunFor(5 * kMinute, [&] {
        return std::all_of(within.begin(), within.end(),
                           [&](std::size_t i) { return Animal(i).DistanceToHunter() > 600; });
    });
    EXPECT_TRUE(away) << "the animals near the walk got away";
    GPoint corner;
    double farthest = 0;
    for (GPoint c : {GPoint{200, 200}, GPoint{200, 9800}, GPoint{9800, 200}, GPoint{9800, 9800}}) {
        double nearest = 1e9;
        for (std::size_t i = 0; i < n; ++i)
            nearest = std::min(nearest, Distance(Animal(i).position, c));
        if (nearest > farthest) {
            farthest = nearest;
            corner = c;
        }
    }
    hunter.position = hunter.destination = corner;
    const std::uint32_t elapsed = map.clock - hourStart;
    RunFor(elapsed < 60 * kMinute ? 60 * kMinute - elapsed : 0, [] { return false; });
    EXPECT_GE(map.clock - hourStart, 60 * kMinute);
}

} // namespace
} // namespace animaltest
