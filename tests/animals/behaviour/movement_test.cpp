// Walking, approaching, running and standing, and where the animals go.

#include "animals/species/bear.h"
#include "animals/species/elk.h"
#include "animals/species/moose.h"
#include "animals/species/ram.h"
#include "ids/map_items.h"
#include "tests/animals/animal_fixture.h"

#include <algorithm>

namespace animaltest {
namespace {

using namespace animal_action;

// The elk's straight path from y 5200 to y 4700 runs through the hunter at y 5000, so the walk has
// to bring it within reach. The `approached` flag is followed through three phases: set at the
// stop, kept during the walk away, and cleared once the gap has passed 100 units.
TEST_F(AnimalTest, AWalkerStopsAt36UnitsWalksAwayAndApproachesAgainOnlyBeyond100) {
    hunter.position = {5000, 5000};
    GElk& elk = Make<GElk>({5000, 5200});
    elk.destination = {5000, 4700};
    elk.action = elk.nextAction = Walking;
    elk.view = elk.targetView = animal_view::Towards;
    elk.nextDecision = 0;

    ASSERT_TRUE(RunUntil(
        elk, [&] { return elk.approached; }, 2000))
        << elk.position.y << " " << elk.action << elk.nextAction << " " << elk.speed;
    const double stoppedAt = elk.DistanceToHunter();
    // The elk moves in steps, so the stop is checked to within one unit either side of 36.
    EXPECT_LT(stoppedAt, 37);
    EXPECT_GT(stoppedAt, 35);
    EXPECT_EQ(elk.nextAction, Standing);

    // It stands, then turns and walks away.
    ASSERT_TRUE(RunUntil(
        elk, [&] { return elk.action == Standing; }, 100));
    ASSERT_TRUE(RunUntil(
        elk, [&] { return elk.action == Walking; }, 1000));
    EXPECT_TRUE(elk.approached);
    // 70 units is well outside the stopping distance but short of the 100 that clears the flag, so
    // `approached` must still be set here.
    ASSERT_TRUE(RunUntil(
        elk, [&] { return elk.DistanceToHunter() > 70; }, 2000))
        << elk.position.x << "," << elk.position.y << " " << elk.action << elk.nextAction << " "
        << elk.speed << " dest " << elk.destination.x << "," << elk.destination.y;
    EXPECT_TRUE(elk.approached);

    // Turned back before it was 100 units away, it walks on past the hunter.
    elk.destination = {5000, 4700};
    elk.nextAction = elk.action = Walking;
    // The velocity left from the walk away is cleared, so the turn back starts from the new
    // destination alone.
    elk.velocity = {};
    // Starts above any distance on the map, so the first sample replaces it.
    double nearest = 1e9;
    // The result is not asserted because the run has two ways to end. If the elk stopped walking
    // instead of passing the hunter, the check on `nextAction` below fails.
    RunUntil(
        elk,
        [&] {
            nearest = std::min(nearest, elk.DistanceToHunter());
            // y 4880 is 120 units beyond the hunter, past the 100 at which the flag is cleared.
            return elk.position.y < 4880 || elk.nextAction != Walking;
        },
        3000);
    EXPECT_LT(nearest, 36) << "came within reach again";
    EXPECT_EQ(elk.nextAction, Walking);
    EXPECT_FALSE(elk.approached) << "more than 100 units away again";
}

// The elk starts 950 units from the hunter and gets a single frame, so both the action and the
// speed must change in that frame and not at the goal 550 units further on.
TEST_F(AnimalTest, RunningBeyond900SlowsToAWalkAtOnce) {
    hunter.position = {5000, 5000};
    GElk& elk = Make<GElk>({5000, 5950});
    elk.destination = {5000, 6500};
    elk.action = elk.nextAction = Running;
    elk.speed = elk.RunSpeed();
    Frame(elk);
    EXPECT_EQ(elk.action, Walking);
    EXPECT_EQ(elk.speed, elk.WalkSpeed());
}

// Start and goal lie 500 and 560 units from the hunter, so the whole run stays inside the 300 to
// 900 band and neither limit cuts it short.
TEST_F(AnimalTest, RunningBetween300And900RunsToItsGoalThenStandsFiveSeconds) {
    hunter.position = {5000, 5000};
    GElk& elk = Make<GElk>({5000, 5500});
    elk.destination = {5000, 5560};
    elk.action = elk.nextAction = Running;
    elk.view = elk.targetView = animal_view::Away;
    elk.speed = elk.RunSpeed();
    ASSERT_TRUE(RunUntil(
        elk, [&] { return elk.nextAction == Standing; }, 1000));
    EXPECT_LT(Distance(elk.position, elk.destination), 10);
    const GPoint stood = elk.position;
    // Arrival shows in `nextAction` first. `action` still reads Running while the elk stands, so
    // the pause is timed from here until `action` changes.
    const std::uint32_t arrived = map.clock;
    ASSERT_TRUE(RunUntil(
        elk, [&] { return elk.action != Running; }, 1000));
    EXPECT_GE(map.clock - arrived, 5000u);
    // The clock counts 1000 to the second. The 300 on top leaves room for the frame in which the
    // change is noticed.
    EXPECT_LT(map.clock - arrived, 5000u + 300);
    EXPECT_EQ(elk.position, stood);
}

TEST_F(AnimalTest, HealthAbove50HealsBelowBleedsOut) {
    // The hunter is more than 5600 units away, so healing and bleeding go on without an alarm.
    hunter.position = {1000, 1000};
    GElk& healing = Make<GElk>({5000, 5000});
    healing.health = 97;
    ASSERT_TRUE(RunUntil(
        healing, [&] { return healing.health == 100; }, 2000));
    EXPECT_LE(map.clock - 30000, 30000u) << "within a few game seconds";
    // The condition is never met, so the run uses up its whole limit. This shows that healing
    // stops at 100 and does not climb past it.
    RunUntil(
        healing, [] { return false; }, 500);
    EXPECT_EQ(healing.health, 100u);

    GElk& wounded = Make<GElk>({5000, 5000});
    // Exactly 50 belongs to the bleeding side, so this is the highest health that still ends in
    // death.
    wounded.health = 50;
    std::uint32_t highest = 0;
    ASSERT_TRUE(RunUntil(
        wounded,
        [&] {
            // Sampled inside the condition, so a brief rise during the run is caught as well as
            // the final value.
            highest = std::max(highest, wounded.health);
            return wounded.action == Dead;
        },
        100000));
    EXPECT_LE(highest, 50u);
    EXPECT_EQ(wounded.health, 0u);
    // The kill is handed to the host even though nobody saw the animal fall.
    EXPECT_EQ(host.pendingKill, &wounded);
    EXPECT_FALSE(wounded.SeenDying()) << "died out of sight";
}

TEST_F(AnimalTest, SpotDestinationIsOneOfTheNearerSpotsForAnyCount) {
    // 1 to 20 spots in a row; with any count and any draw the destination is
    // one of them (within the 50-unit scatter), and never the nearest while
    // there are two or more.
    GMoose& moose = Make<GMoose>({5000, 5000});
    for (int n = 1; n <= 20; ++n) {
        map.Load(); // empties the lists (no map file: nothing read)
        std::vector<GPoint> spots;
        for (int i = 0; i < n; ++i) {
            // The spots lie 300 units apart, at x 5300, 5600 and so on. With a scatter of 50 a
            // destination can match one spot at most, which makes the index found below
            // unambiguous.
            spots.push_back({5000.0 + 300 * (i + 1), 5000});
            map.AddMapItem(spots.back(), map_item::FirstMooseSpot);
        }
        for (int draw = 0; draw < 40; ++draw) {
            moose.PickSpotDestination();
            int at = -1;
            for (int i = 0; i < n; ++i)
                if (std::abs(moose.destination.x - spots[i].x) <= 50 &&
                    std::abs(moose.destination.y - spots[i].y) <= 50)
                    at = i;
            ASSERT_GE(at, 0) << n << " spots: " << moose.destination.x;
            // Index 0 is the spot nearest the moose. With a single spot it is the only choice, so
            // the check starts at two.
            if (n >= 2) {
                EXPECT_GT(at, 0) << n;
            }
        }
    }
}

// The hunter at 4800 stands between the two animals on the diagonal: the ram at 4900 must flee
// towards larger x and y, the bear at 4700 towards smaller. Each must gain ground on both axes,
// about 400 units for the ram and 200 for the bear.
TEST_F(AnimalTest, FleeingGoesAwayFromTheHunterAndTheRamToTheHighGround) {
    map.AddMapItem({}, map_item::Timber)->area = {4000, 4000, 6000, 6000};
    GMapItem* high = map.AddMapItem({}, map_item::HighGround);
    // The high ground is a square 400 to 500 units from the ram on each axis, just where its
    // flight can reach.
    high->area = {5300, 5300, 5400, 5400};
    hunter.position = {4800, 4800};
    GRam& ram = Make<GRam>({4900, 4900});
    GBear& bear = Make<GBear>({4700, 4700});
    for (int i = 0; i < 50; ++i) {
        ram.PickDestinationAway();
        EXPECT_GT(ram.destination.x, 4900 + 399);
        EXPECT_GT(ram.destination.y, 4900 + 399);
        bear.PickDestinationAway();
        EXPECT_LT(bear.destination.x, 4700 - 199);
        EXPECT_LT(bear.destination.y, 4700 - 199);
    }
    int high49 = 0;
    for (int i = 0; i < 50; ++i) {
        ram.PickDestinationAway();
        // The comparison adds 1 for a destination on high ground. More than 40 of 50 must land
        // there, so a few picks elsewhere are allowed.
        high49 += map.TerrainAt(ram.destination) == map_item::HighGround;
    }
    EXPECT_GT(high49, 40);
}

TEST_F(AnimalTest, PlacedOnlyWhereTheSpeciesWalks) {
    GMapItem* high = map.AddMapItem({}, map_item::HighGround);
    high->area = {1000, 1000, 3000, 9000};
    for (int i = 0; i < 30; ++i) {
        // Created at the origin, outside the band of high ground, so only a successful placement
        // can satisfy the terrain check.
        GRam& ram = Make<GRam>({});
        ASSERT_TRUE(ram.PlaceRandomly());
        EXPECT_EQ(map.TerrainAt(ram.position), map_item::HighGround);
        EXPECT_EQ(ram.destination, ram.position);
        EXPECT_EQ(ram.nextAction, Walking);
        GBear& bear = Make<GBear>({});
        ASSERT_TRUE(bear.PlaceRandomly());
        EXPECT_NE(map.TerrainAt(bear.position), map_item::HighGround);
    }
    map.Load();
    // Loading has emptied the map items, so no spot suits a ram. The search must give up and
    // report false instead of going on without end.
    GRam& homeless = Make<GRam>({});
    EXPECT_FALSE(homeless.PlaceRandomly()) << "no high ground or timber anywhere";
}

} // namespace
} // namespace animaltest
