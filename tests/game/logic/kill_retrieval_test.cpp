/*
 * Runs KillFound over a table of sightings that bracket its limits: a finished death, a distance
 * of up to 300 units, and an angle off the facing that ends between 29 and 31 degrees.
 */
#include "game/kill_retrieval.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

struct SightingCase {
    const char* what;
    bool deathFinished;
    double animalX, animalY;
    // Measured from +x towards +y, so 90 faces what the table calls north.
    double facingDegrees;
    bool found;
};

// The hunter stands at (1000, 1000); the animal is placed around him.
TEST(KillRetrieval, NeedsTheDeadAnimalCloseAndInFront) {
    // In the south-west row the animal lies at (-100, -100), which atan2 calls -135 degrees, while
    // the facing is 225; angles a full turn apart must count as equal.
    const std::vector<SightingCase> cases = {
        {"straight ahead, close", true, 1100, 1000, 0, true},
        {"still in its death throes", false, 1100, 1000, 0, false},
        {"at 300 units", true, 1300, 1000, 0, true},
        {"just beyond 300 units", true, 1300.5, 1000, 0, false},
        {"29 degrees off the facing", true, 1000 + 200 * std::cos(29 * std::numbers::pi / 180),
         1000 + 200 * std::sin(29 * std::numbers::pi / 180), 0, true},
        {"31 degrees off the facing", true, 1000 + 200 * std::cos(31 * std::numbers::pi / 180),
         1000 + 200 * std::sin(31 * std::numbers::pi / 180), 0, false},
        {"behind the hunter", true, 900, 1000, 0, false},
        {"north, facing north", true, 1000, 1250, 90, true},
        {"north, facing east", true, 1000, 1250, 0, false},
        {"south-west, facing south-west", true, 900, 900, 225, true},
        {"under the hunter's feet", true, 1000, 1000, 0, true},
    };
    for (const SightingCase& c : cases) {
        SCOPED_TRACE(c.what);
        GKillSighting s;
        s.deathFinished = c.deathFinished;
        s.hunterX = 1000;
        s.hunterY = 1000;
        s.animalX = c.animalX;
        s.animalY = c.animalY;
        s.hunterFacing = c.facingDegrees * std::numbers::pi / 180;
        EXPECT_EQ(KillFound(s), c.found);
    }
}

} // namespace
