// Where a hunt started straight into an area puts the hunter: on that area's
// terrain, preferring a place with scenery, the range's post for the range.

#include "world/map/area_place.h"
#include "world_fixtures.h"

namespace {

using namespace worldtest;

class AreaPlace : public WorldTest {
protected:
    void LoadMap() {
        WriteMap({
            Area(46, 0, 0, 10000, 10000),
            // Timber near the start but bare, and farther off with a rock by it.
            Area(48, 5200, 5200, 5400, 5400),
            Area(48, 8000, 8000, 8200, 8200),
            Point(5, 8150, 8100),
            // Foothills whose middle lies on the timber drawn over it.
            Area(47, 7900, 7900, 8300, 8300),
            Point(30, 2000, 3000),
        });
        SetTreeDensity(100);
        map.Load();
    }
};

TEST_F(AreaPlace, ChoosesTheNearestPlaceOfTheAreaWithSceneryCloseBy) {
    LoadMap();
    const GPoint start(5000, 5000);
    struct Case {
        std::int32_t area;
        std::optional<GPoint> place;
    };
    const Case cases[] = {
        {1, GPoint(5000, 5000)}, // the low ground's middle, with nothing better
        {3, GPoint(8100, 8100)}, // the timber with the rock, not the bare one
        {5, GPoint(2000, 3000)}, // the range's post
        {2, std::nullopt},       // the foothills' only middle lies on timber
        {4, std::nullopt},       // the map has no high ground
        {0, std::nullopt},       {6, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto place = world::PlaceInArea(map, start, c.area);
        ASSERT_EQ(place.has_value(), c.place.has_value()) << "area " << c.area;
        if (place) {
            EXPECT_EQ(*place, *c.place) << "area " << c.area;
        }
    }
}

} // namespace
