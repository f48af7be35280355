// The game's hunting map is peopled by the animals, and the game sees the
// pending kill through them.

#include "animals/animal.h"
#include "engine/hunt/kill_sighting.h"
#include "engine/screen/hunting_screen.h"
#include "startup_fixture.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

namespace startup_test {
namespace {

TEST_F(StartupFixture, TheHuntingMapHasItsAnimalsAndTheirKillIsSighted) {
    MakeApp();
    StartToLodge();
    ASSERT_TRUE(game().huntingMap);
    ASSERT_EQ(game().huntingMap->Load(), 1);
    const auto& animals = game().huntingMap->Animals();
    ASSERT_GE(animals.size(), 4u);
    auto* animal = dynamic_cast<GAnimal*>(animals.front().get());
    ASSERT_NE(animal, nullptr);

    EXPECT_EQ(game().huntingView->SightPendingKill(game().pendingKill).deathFinished, false);
    animal->Die();
    EXPECT_EQ(game().pendingKill, animal);
    for (int i = 0; i < 10; ++i)
        game().huntingMap->Update(0);
    const GKillSighting s = game().huntingView->SightPendingKill(game().pendingKill);
    EXPECT_TRUE(s.deathFinished) << "dead out of sight: nothing left to play";
    EXPECT_FALSE(s.seenDying) << "the lodge is not the hunting view";
    EXPECT_EQ(s.animalX, animal->position.x);
    EXPECT_EQ(s.animalY, animal->position.y);
    EXPECT_EQ(s.hunterX, game().hunter->position.x);

    // The next hunt's map forgets the kill with the animals it deletes.
    ASSERT_EQ(game().huntingMap->Load(), 1);
    EXPECT_EQ(game().pendingKill, nullptr);
}

} // namespace
} // namespace startup_test
