// The overhead map's rules: the map scale both ways, the sighting ranges,
// the information picture's order of choice, the area of a spot and the
// typed codes.

#include "hunt/map/map_codes.h"
#include "hunt/map/map_rules.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace map_view;

TEST(MapScale, CornersAndCentreAndTheWayBack) {
    EXPECT_EQ(MapToScreen({0, 0}), (plat::Point{29, 402}));
    EXPECT_EQ(MapToScreen({5000, 5000}), (plat::Point{29 + 187, 28 + 187}));
    EXPECT_EQ(MapToScreen({10000, 10000}), (plat::Point{403, 28}));
    for (plat::Point p : {plat::Point{29, 402}, plat::Point{216, 215}, plat::Point{402, 29}}) {
        const GPoint m = ScreenToMap(p);
        EXPECT_LE(std::abs(MapToScreen(m).x - p.x), 1) << p.x;
        EXPECT_LE(std::abs(MapToScreen(m).y - p.y), 1) << p.y;
    }
}

TEST(SightingRange, HigherGroundSeesFartherIntoLowerAndAStandAddsATenth) {
    struct Case {
        int hunter, animal;
        bool stand;
        int range;
    };
    const Case cases[] = {
        {46, 46, false, 500},  {46, 49, false, 500},  {47, 46, false, 1000}, {47, 47, false, 500},
        {48, 46, false, 1500}, {48, 47, false, 1000}, {48, 49, false, 500},  {49, 46, false, 2000},
        {49, 47, false, 1500}, {49, 48, false, 1000}, {49, 49, false, 500},  {49, 47, true, 1650},
        {48, 47, true, 1100},  {46, 46, true, 550},   {49, 46, true, 2200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SightingRange(c.hunter, c.animal, c.stand), c.range)
            << c.hunter << " onto " << c.animal << (c.stand ? " in a stand" : "");
    // An animal 1600 units off on terrain 47 is seen from 49 only in a stand.
    EXPECT_LT(1600, SightingRange(49, 47, true));
    EXPECT_GT(1600, SightingRange(49, 47, false));
    EXPECT_GT(1600, SightingRange(48, 47, true));
}

TEST(InformationPicture, FirstMatchInOrder) {
    InformationFacts all;
    all.showAnimals = all.standRefused = all.baitRefused = true;
    all.deadAnimalPicture = 56;
    all.closestFeature = 32;
    EXPECT_EQ(InformationFrame(all), 62);
    all.showAnimals = false;
    EXPECT_EQ(InformationFrame(all), 49);
    all.standRefused = false;
    EXPECT_EQ(InformationFrame(all), 64);
    all.baitRefused = false;
    EXPECT_EQ(InformationFrame(all), 56);
    all.deadAnimalPicture = 0;
    EXPECT_EQ(InformationFrame(all), 41);

    struct Case {
        int feature, terrain, frame;
    };
    const Case features[] = {{13, 46, 47}, {14, 46, 46}, {17, 46, 58}, {21, 46, 44}, {22, 46, 42},
                             {26, 46, 42}, {23, 46, 51}, {24, 46, 55}, {27, 46, 55}, {25, 46, 59},
                             {30, 46, 60}, {31, 46, 48}, {32, 46, 41}, {33, 48, 45}, {33, 49, 45},
                             {33, 47, 53}, {33, 46, 53}, {29, 46, 54}, {15, 46, 54}, {34, 46, 54}};
    for (const Case& c : features) {
        InformationFacts f;
        f.closestFeature = c.feature;
        f.hunterTerrain = c.terrain;
        EXPECT_EQ(InformationFrame(f), c.frame) << c.feature << " on " << c.terrain;
    }
}

TEST(AreaOfASpot, TheRangeWinsOverTheTerrain) {
    EXPECT_EQ(AreaFor(30, 49), 5);
    EXPECT_EQ(AreaFor(29, 46), 1);
    EXPECT_EQ(AreaFor(32, 47), 2);
    EXPECT_EQ(AreaFor(31, 48), 3);
    EXPECT_EQ(AreaFor(29, 49), 4);
}

// Feeds a string; the codes completed, in order.
std::string Completed(GMapCodes& codes, const std::string& typed) {
    std::string out;
    for (char c : typed) {
        const int code = codes.Feed(static_cast<unsigned char>(c));
        if (code >= 0)
            out += static_cast<char>('0' + code);
    }
    return out;
}

TEST(MapCodes, EachCodeInAnyCaseAndWhatBreaksAMatch) {
    struct Case {
        const char* typed;
        const char* completed;
    };
    const Case cases[] = {
        {"QZPLUM", "0"},           {"qzfinch", "1"},      {"QzOcTaL", "2"}, {"QZGLACIER", "3"},
        {"QZPLUMQZGLACIER", "03"}, {"QZPLUXQZPLUM", "0"}, // a wrong letter starts again
        {"QZXQZPLUM", "0"},                               // a third letter of no code is used up
        {"QQZPLUM", ""},                                  // the breaking Q is not a new start
        {"QZGLACIE", ""},                                 // not yet
        {"QZPLUMQZPLUM", "00"},                           // each time
        {"QZ\xE9PLUM", ""}, // a character beyond ASCII breaks the match
    };
    for (const Case& c : cases) {
        GMapCodes codes;
        EXPECT_EQ(Completed(codes, c.typed), c.completed) << c.typed;
    }
}

} // namespace
