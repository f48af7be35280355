// Loading the hunting map: what goes into which list, the spots kept one time
// in four with the game's generator, the tree density, the marker, and what a
// load resets.

#include "world_fixtures.h"

namespace {

using namespace worldtest;

// Each Load() case writes a map file of chosen records, or leaves it missing, loads it and reads
// back the lists, flags and fakes. Where chance decides, a second generator started from the same
// state repeats the expected draws, so the order and number of draws are tested along with the
// results. A load carries on from the generator's current state, so repeated loads in one test
// differ. The habitat share test stands apart: it needs no file and passes items straight to
// ComputeHabitatShares().
class MapLoad : public WorldTest {};

TEST_F(MapLoad, MissingFileLoadsNothing) {
    map.AddMapItem({1, 1}, 5);
    EXPECT_EQ(map.Load(), 0);
    EXPECT_TRUE(map.Scenery().empty());
    EXPECT_EQ(map.loaded, 1);
    EXPECT_EQ(host.pendingKillCleared, 1);
}

TEST_F(MapLoad, RecordsGoToTheirListsWithSpotsRetypedByTheGeneratorInFileOrder) {
    const std::vector<world::MapRecord> records = {
        Area(47, 0, 0, 100, 100), Point(14, 1, 1),   Point(3, 2, 2),    Point(19, 3, 3),
        Point(22, 4, 4),          Point(28, 5, 5),   Point(30, 6, 6),   Point(40, 7, 7),
        Point(29, 8, 8),          Point(50, 9, 9),   Point(-1, 10, 10), Point(16, 11, 11),
        Area(49, 5, 5, 6, 6),     Point(25, 12, 12), Point(21, 13, 13), Point(13, 14, 14),
    };
    WriteMap(records);
    SetTreeDensity(100);
    // The expectation walks the same generator: one draw for a kept scenery
    // record, one for a spot's survival and one more for a surviving spot's
    // type (ram spots have one type and draw none), none for the rest.
    plat::Random replay{12345};
    // The replay seed has to equal the state of the fixture's generator when Load() begins, or no
    // later comparison holds.
    std::vector<std::int32_t> features, scenery;
    for (const auto& r : records) {
        const int t = r.type;
        if (t >= 46 && t <= 49)
            continue;
        if (t >= 13 && t <= 28) {
            // A draw that is not a multiple of 4 ends the matter for this spot, so a lost spot
            // costs one draw and moves every later result by one less than a kept one.
            if (replay.Next() % 4 != 0)
                continue;
            if (t <= 16)
                features.push_back(13 + replay.Next() % 2);
            else if (t <= 20)
                features.push_back(17);
            else if (t <= 24)
                features.push_back(21 + replay.Next() % 4);
            else
                features.push_back(25 + replay.Next() % 3);
        } else if (t >= 29 && t <= 45) {
            features.push_back(t);
        } else {
            replay.Next();
            scenery.push_back(t);
        }
    }
    // The wind is drawn once, after all records, and has nine outcomes from 0 to 8, one more than
    // the eight octants.
    const int wind = replay.Next() % 9;

    ASSERT_EQ(map.Load(), 1);
    EXPECT_EQ(Types(map.Areas()), (std::vector<std::int32_t>{47, 49}));
    EXPECT_EQ(Types(map.Scenery()), (std::vector<std::int32_t>{3, 50, -1}));
    EXPECT_EQ(Types(map.Features()), features);
    EXPECT_EQ(map.windDirection, wind);
    // Equal end states show that Load() made exactly as many draws as the replay, which equal
    // lists alone would not prove.
    EXPECT_EQ(random.State(), replay.State());
    EXPECT_EQ(map.Areas()[0]->area.x2, 100);
    EXPECT_EQ(map.Scenery()[0]->centre, GPoint(2, 2));
    EXPECT_FALSE(map.alteredMap);
}

TEST_F(MapLoad, SpotsSurviveAboutOneLoadInFour) {
    std::vector<world::MapRecord> records;
    // The types run through 13 to 28, 25 records of each, and x is the index, so a centre tells
    // which record survived.
    for (int i = 0; i < 400; ++i)
        records.push_back(Point(13 + i % 16, static_cast<float>(i), 0));
    WriteMap(records);
    ASSERT_EQ(map.Load(), 1);
    std::vector<GPoint> first;
    for (const auto& f : map.Features()) {
        first.push_back(f->centre);
        const int t = f->type;
        EXPECT_TRUE(t == 13 || t == 14 || t == 17 || (t >= 21 && t <= 24) || (t >= 25 && t <= 27))
            << t;
    }
    // A quarter of 400 is 100; the limits leave room for chance on either side.
    EXPECT_GT(first.size(), 70u);
    EXPECT_LT(first.size(), 130u);
    ASSERT_EQ(map.Load(), 1);
    std::vector<GPoint> second;
    for (const auto& f : map.Features())
        second.push_back(f->centre);
    // The second load goes on from where the first left the generator, so it picks other spots
    // from the same file.
    EXPECT_NE(first, second);
}

TEST_F(MapLoad, TreeDensityDecidesHowMuchSceneryStays) {
    std::vector<world::MapRecord> records;
    for (int i = 0; i < 2000; ++i)
        records.push_back(Point(i % 13, static_cast<float>(i), 0));
    WriteMap(records);
    struct Case {
        int density;
        std::size_t least, most;
    };
    // A record stays when its draw modulo 100 is at most the density. Density 0 therefore still
    // keeps about 1 in 100, some 20 of 2000, density 50 keeps 51 in 100, about 1020, and density
    // 100 keeps all.
    const Case cases[] = {{0, 5, 40}, {50, 900, 1140}, {100, 2000, 2000}};
    for (const Case& c : cases) {
        SetTreeDensity(c.density);
        // Earlier loads have moved the generator on, so the replay copies its state anew just
        // before each load.
        plat::Random replay{random.State()};
        std::size_t expected = 0;
        for (int i = 0; i < 2000; ++i)
            expected += replay.Next() % 100 <= c.density ? 1 : 0;
        ASSERT_EQ(map.Load(), 1);
        EXPECT_EQ(map.Scenery().size(), expected) << c.density;
        EXPECT_GE(map.Scenery().size(), c.least) << c.density;
        EXPECT_LE(map.Scenery().size(), c.most) << c.density;
    }
}

TEST_F(MapLoad, AnotherMarkerMarksTheMapAlteredButIsStillRead) {
    struct Case {
        std::uint16_t marker;
        bool altered;
    };
    for (const Case& c : {Case{map_file::kMarker, false}, Case{0x1997, true}, Case{0, true}}) {
        WriteMap({Point(35, 1, 1)}, c.marker);
        ASSERT_EQ(map.Load(), 1);
        EXPECT_EQ(map.alteredMap, c.altered) << c.marker;
        EXPECT_EQ(map.Features().size(), 1u);
    }
    WriteBytes({0, 1, 2}); // too short for a marker
    // A file that exists but holds no marker still loads with result 1, unlike a missing file, and
    // counts as altered.
    ASSERT_EQ(map.Load(), 1);
    EXPECT_TRUE(map.alteredMap);
}

TEST_F(MapLoad, ShortLastRecordAndBadValuesAreIgnored) {
    WriteMap({Point(35, 1, 1), Point(36, std::nanf(""), 1), Point(37, 3, 3)}, map_file::kMarker,
             19);
    ASSERT_EQ(map.Load(), 1);
    // The record with a NaN coordinate is left out without ending the read, so type 37 behind it
    // still arrives.
    EXPECT_EQ(Types(map.Features()), (std::vector<std::int32_t>{35, 37}));
}

TEST_F(MapLoad, ResetsTheHuntAndTheHunter) {
    WriteMap({Point(35, 1, 1)});
    // Everything is first set to the opposite of its expected value, so a reset that Load()
    // skipped would show.
    map.showAllAnimals = map.showTracks = map.showAnimals = map.animalNear = true;
    map.PauseClock();
    hunter.position = {10, 10};
    hunter.teleportSwitch = true;
    clock->SetClock(777777);
    ASSERT_EQ(map.Load(), 1);
    EXPECT_FALSE(map.showAllAnimals || map.showTracks || map.showAnimals || map.animalNear ||
                 map.paused);
    EXPECT_EQ(map.clock, 30000u);
    EXPECT_EQ(map.frameTime, 777777u);
    // The previous time is set one behind the current one, so the two differ straight after a
    // load.
    EXPECT_EQ(map.previousFrameTime, 777776u);
    EXPECT_EQ(map.wind, GVector(0, 1));
    EXPECT_EQ(hunter.map, &map);
    EXPECT_EQ(hunter.position, GPoint(5000, 5000));
    EXPECT_FALSE(hunter.teleportSwitch);
    EXPECT_EQ(host.pendingKillCleared, 1);
    EXPECT_EQ(wildlife.timeRestarts, 1);
    EXPECT_EQ(wildlife.callClears, 1);
    EXPECT_EQ(wildlife.populationResets, 1);
}

TEST_F(MapLoad, AnimalsArePlacedAtLeast2000UnitsFromTheHunter) {
    WriteMap({Area(47, 0, 0, 1000, 1000)});
    // Each inner list holds the places tried in turn for one animal. From the hunter at (5000,
    // 5000) the first three lie 100, about 1414 and exactly 2000 away, so the limit itself is far
    // enough.
    wildlife.population = {
        {{5100, 5000}, {6000, 6000}, {7000, 5000}}, // tried near, then far enough
        {{5000, 5000}},                             // never far enough: left out
        {{1000, 1000}},
        {}, // cannot be placed at all: left out
    };
    ASSERT_EQ(map.Load(), 1);
    ASSERT_EQ(map.Animals().size(), 2u);
    EXPECT_EQ(map.Animals()[0]->position, GPoint(7000, 5000));
    // Animals that are left out leave no gap: the third entry becomes index 1.
    EXPECT_EQ(map.Animals()[1]->position, GPoint(1000, 1000));
    // The rectangle covers 1,000,000 of the map's 100,000,000 square units, which is 1 percent;
    // low ground gets the other 99.
    EXPECT_NEAR(wildlife.shares.Of(47), 1.0, 1e-9);
    EXPECT_NEAR(wildlife.shares.Of(46), 99.0, 1e-9);
}

TEST(HabitatShares, LowGroundTakesTheRestAtLeastTenAndAllAddUpTo100) {
    struct Case {
        std::vector<std::array<double, 5>> areas; // type, x1, y1, x2, y2
        std::array<double, 4> shares;
    };
    // Rectangles of type 46 are not counted: in the second case 47 has 4 percent and 49 has 1, so
    // low ground gets 95 whatever its own rectangle says. In the last case 48 and 49 overlap and
    // give 100 and 50; low ground is raised to 10, and dividing by the sum of 160 gives 6.25, 62.5
    // and 31.25.
    const Case cases[] = {
        {{}, {100, 0, 0, 0}},
        {{{47, 0, 0, 2000, 2000}, {49, 0, 0, 1000, 1000}, {46, 0, 0, 5000, 5000}}, {95, 4, 0, 1}},
        {{{48, 0, 0, 10000, 9500}}, {10 * 100 / 105.0, 0, 95 * 100 / 105.0, 0}},
        {{{48, 0, 0, 10000, 10000}, {49, 0, 0, 10000, 5000}},
         {10 * 100 / 160.0, 0, 100 * 100 / 160.0, 50 * 100 / 160.0}},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<GMapItem>> items;
        // The list only borrows its pointers; items owns the objects and must outlive the call.
        std::vector<const GMapItem*> list;
        for (const auto& a : c.areas) {
            auto item = std::make_unique<GMapItem>();
            item->type = static_cast<int>(a[0]);
            item->area = GRect(a[1], a[2], a[3], a[4]);
            list.push_back(item.get());
            items.push_back(std::move(item));
        }
        const GHabitatShares s = ComputeHabitatShares(list);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(s.share[i], c.shares[i], 1e-9) << "terrain " << 46 + i;
    }
}

} // namespace
