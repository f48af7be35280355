// What the hunting map answers about its lists: terrain, the lists items are
// added to, nearest objects, the most centred animal, shots, the closest
// feature the overhead map reports and the wind relative to the view.

#include "ids/map_items.h"
#include "world_fixtures.h"

#include <cmath>

namespace {

using namespace worldtest;

// Fills the map's lists through AddMapItem() or a load with placed animals, then asks one question
// at a time and compares the answer. Tests that reload between cases do so to start from empty
// lists. Distances are chosen on and just beside each limit, and equal candidates are included,
// because list order decides ties. After a load the hunter stands at (5000, 5000), the point from
// which the distances to the hunter are counted.
class MapSearch : public WorldTest {
protected:
    // Loads an empty map with animals at the given points.
    std::vector<FakeAnimal*> LoadAnimals(const std::vector<GPoint>& points) {
        WriteMap({});
        wildlife.population.clear();
        // Each animal gets a single place to try, so a point less than 2000 from the hunter would
        // leave it out and shift the indices of those after it.
        for (const GPoint& p : points)
            wildlife.population.push_back({p});
        EXPECT_EQ(map.Load(), 1);
        std::vector<FakeAnimal*> out;
        // The map keeps ownership; the pointers are meant for use until the next load replaces the
        // animals.
        for (const auto& a : map.Animals())
            out.push_back(static_cast<FakeAnimal*>(a.get()));
        return out;
    }
};

TEST_F(MapSearch, TerrainIsTheHighestAreaContainingThePoint) {
    WriteMap({Area(47, 0, 0, 1000, 1000), Area(48, 1000, 0, 2000, 1000),
              Area(49, 200, 200, 300, 300), Area(47, 0, 1000, 1000, 2000)});
    ASSERT_EQ(map.Load(), 1);
    struct Case {
        GPoint p;
        std::int32_t terrain;
    };
    // Edges belong to an area, and where areas meet the higher type wins: (1000, 500) lies on the
    // edge of 47 and 48 and gives 48, while 999.999 gives 47. A point in no area is low ground,
    // 46, even outside the map.
    const Case cases[] = {
        {{500, 500}, 47},  {{1000, 500}, 48}, {{1000.001, 500}, 48}, {{999.999, 500}, 47},
        {{250, 250}, 49},  {{200, 300}, 49},  {{500, 1000}, 47},     {{1000, 1000}, 48},
        {{2000.1, 0}, 46}, {{-1, -1}, 46},    {{5000, 5000}, 46},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map.TerrainAt(c.p), c.terrain) << c.p.x << "," << c.p.y;
}

TEST_F(MapSearch, AddedItemsGoToTheListOfTheirType) {
    struct Case {
        std::int32_t type;
        const std::vector<std::unique_ptr<GMapItem>>* list;
    };
    // The types sit on both sides of each boundary, 12 and 13, 45 and 46, 49 and 50. Scenery takes
    // whatever lies outside 13 to 49, negative types included.
    const Case cases[] = {{-3, &map.Scenery()},  {0, &map.Scenery()},   {12, &map.Scenery()},
                          {13, &map.Features()}, {31, &map.Features()}, {45, &map.Features()},
                          {46, &map.Areas()},    {49, &map.Areas()},    {50, &map.Scenery()}};
    for (const Case& c : cases) {
        GMapItem* item = map.AddMapItem({10, 20}, c.type);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(c.list->back().get(), item) << c.type;
        EXPECT_EQ(item->centre, GPoint(10, 20));
    }
    EXPECT_EQ(map.AddMapItem({std::nan(""), 1}, 33), nullptr);
    EXPECT_EQ(map.AddMapItem({1, INFINITY}, 33), nullptr);
}

TEST_F(MapSearch, CursorsWalkEachListOnItsOwn) {
    map.AddMapItem({1, 0}, 33);
    map.AddMapItem({2, 0}, 34);
    map.AddMapItem({3, 0}, 5);
    EXPECT_EQ(map.FirstFeature()->centre.x, 1);
    // Starting the scenery walk in the middle of the feature walk must not move the feature
    // cursor, which still gives the second feature next.
    EXPECT_EQ(map.FirstScenery()->centre.x, 3);
    EXPECT_EQ(map.NextFeature()->centre.x, 2);
    EXPECT_EQ(map.NextScenery(), nullptr);
    EXPECT_EQ(map.NextFeature(), nullptr);
    EXPECT_EQ(map.FirstArea(), nullptr);
    EXPECT_EQ(map.FirstAnimal(), nullptr);
}

TEST_F(MapSearch, NearestSearchesTakeTheFirstOfEqualsAndNothingPast100000) {
    // All three animals are exactly 3000 from the hunter, so the first in the list has to win.
    auto animals = LoadAnimals({{8000, 5000}, {2000, 5000}, {5000, 8000}});
    ASSERT_EQ(animals.size(), 3u);
    EXPECT_EQ(map.NearestAnimal(), animals[0]);
    EXPECT_EQ(map.NearestAnimalTo({2100, 5000}), animals[1]);
    // The closest animal is 492000 away, beyond the search limit, so the answer is null although
    // animals exist.
    EXPECT_EQ(map.NearestAnimalTo({500000, 5000}), nullptr);

    map.AddMapItem({5100, 5000}, 5); // not a tree
    map.AddMapItem({5300, 5000}, 2);
    map.AddMapItem({4700, 5000}, 4);  // as near: the first stays
    map.AddMapItem({5250, 5000}, 13); // a feature
    // The items at 100 and 250 are nearer but do not count as cover; of the two trees at 300, the
    // one added first is returned.
    EXPECT_EQ(map.NearestCover({5000, 5000})->centre, GPoint(5300, 5000));
    EXPECT_EQ(map.NearestCover({5000, 150000}), nullptr);
}

TEST_F(MapSearch, MostCentredAnimalNeedsACosineAbove0866) {
    struct Case {
        std::vector<double> cosines;
        int expected; // index, -1 none
    };
    // In the first case index 2 and index 3 tie at 0.95 and the earlier one stays. A cosine of
    // exactly 0.866 is not enough.
    const Case cases[] = {
        {{0.5, 0.9, 0.95, 0.95}, 2}, {{0.866, -5}, -1}, {{0.8661, 0.2}, 0}, {{}, -1}};
    for (const Case& c : cases) {
        std::vector<GPoint> points(c.cosines.size(), GPoint{9000, 9000});
        auto animals = LoadAnimals(points);
        // The cosines can only be set after the load, since the load creates the animals.
        for (std::size_t i = 0; i < animals.size(); ++i)
            animals[i]->centredCosine = c.cosines[i];
        EXPECT_EQ(map.MostCentredAnimal(), c.expected < 0 ? nullptr : animals[c.expected]);
    }
}

TEST_F(MapSearch, ShotsAreOfferedInOrderUntilOneAnimalTakesIt) {
    auto animals = LoadAnimals({{9000, 9000}, {9000, 9000}, {9000, 9000}});
    EXPECT_EQ(map.HitAnimal(nullptr, 1, 2), 0);
    EXPECT_EQ(animals[2]->shots, 1);
    animals[1]->takesShot = 1;
    EXPECT_EQ(map.HitAnimal(nullptr, 1, 2), 1);
    // The first animal is offered both shots, but the second takes the later one, so the third
    // never sees it and keeps its count of 1.
    EXPECT_EQ(animals[0]->shots, 2);
    EXPECT_EQ(animals[2]->shots, 1);
    map.AnimalsLeaveView();
    for (auto* a : animals)
        EXPECT_EQ(a->spritesRemoved, 1);
}

TEST_F(MapSearch, KillAnimalNearKillsWithinFiftyAndRemarksByAnEvenDraw) {
    auto animals = LoadAnimals({{9000, 9000}, {1000, 1000}});
    const std::uint32_t state = random.State();
    map.KillAnimalNear({9000, 9050}); // 50 away: nothing, no draw
    EXPECT_EQ(animals[0]->deaths, 0);
    EXPECT_TRUE(host.sounds.empty());
    // An unchanged state proves that a miss draws nothing, so misses do not disturb later random
    // results.
    EXPECT_EQ(random.State(), state);

    plat::Random replay{state};
    // An even draw gives sound 230, an odd one 232.
    const int expected = replay.Next() % 2 == 0 ? 230 : 232; // the two remarks on a rocket's kill
    map.KillAnimalNear({9000, 9049});
    EXPECT_EQ(animals[0]->deaths, 1);
    EXPECT_EQ(animals[1]->deaths, 0);
    EXPECT_EQ(host.sounds, std::vector<int>{expected});
}

TEST_F(MapSearch, BaitIsTheFirstOfItsType) {
    EXPECT_EQ(map.FindBait(), nullptr);
    map.AddMapItem({1, 1}, 32);
    GMapItem* bait = map.AddMapItem({2, 2}, 31);
    map.AddMapItem({3, 3}, 31);
    EXPECT_EQ(map.FindBait(), bait);
}

TEST_F(MapSearch, ClosestFeatureTypeByItsRules) {
    struct Feature {
        std::int32_t type;
        double distance; // east of the hunter
    };
    struct Case {
        std::vector<Feature> features;
        std::int32_t expected;
    };
    // Limits are strict: other features and track marks count below 100, bait and stands below
    // 200, a range below 500, and 29 is the answer when nothing qualifies. The features are
    // visited in the order given, so swapping a pair can change the result: a stand at 150 holds
    // against later bait at 100, but bait at 100 also holds against a later stand at 150.
    const Case cases[] = {
        {{}, 29},
        {{{35, 99}}, 35},
        {{{35, 100}}, 29},
        {{{33, 50}, {35, 40}}, 33}, // a track mark is not replaced by another feature
        {{{35, 50}, {33, 40}}, 33}, // but takes a farther other feature's place
        {{{35, 50}, {33, 60}}, 35}, // only when nearer
        {{{33, 50}, {33, 40}}, 33},
        {{{31, 150}, {33, 10}}, 31}, // a track never replaces bait
        {{{33, 10}, {31, 150}}, 33}, // bait replaces a track only when nearer
        {{{33, 90}, {31, 80}}, 31},
        {{{32, 150}, {31, 100}}, 32}, // a stand outranks bait
        {{{31, 100}, {32, 150}}, 31},
        {{{31, 100}, {32, 100}}, 32}, // a stand takes an equal distance
        {{{32, 150}, {32, 150}}, 32},
        {{{31, 199}}, 31},
        {{{31, 200}}, 29},
        {{{32, 10}, {30, 499}}, 30}, // the range answers at once
        {{{30, 500}, {35, 10}}, 35},
        {{{13, 20}, {21, 10}}, 21},
    };
    for (const Case& c : cases) {
        // Loading an empty map clears the features of the previous case.
        WriteMap({});
        ASSERT_EQ(map.Load(), 1);
        std::string description;
        for (const Feature& f : c.features) {
            map.AddMapItem({5000 + f.distance, 5000}, f.type);
            description += std::to_string(f.type) + "@" + std::to_string(f.distance) + " ";
        }
        EXPECT_EQ(map.ClosestFeatureType(), c.expected) << description;
    }
}

TEST_F(MapSearch, WindRelativeToTheView) {
    struct Case {
        int wind, facing, expected;
    };
    // The answer is wind minus facing plus 2, modulo 8: wind 0 and facing 7 give -5, which becomes
    // 3. Wind 8 is outside the eight octants and is passed through unchanged, whatever the facing.
    const Case cases[] = {{8, 3, 8}, {0, 0, 2}, {2, 0, 4}, {6, 0, 0}, {7, 0, 1},
                          {0, 7, 3}, {1, 3, 0}, {0, 2, 0}, {0, 3, 7}, {5, 1, 6}};
    for (const Case& c : cases) {
        map.windDirection = c.wind;
        hunter.facingOctant = c.facing;
        EXPECT_EQ(map.WindRelative(), c.expected) << c.wind << " " << c.facing;
    }
}

} // namespace
