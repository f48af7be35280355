// The game's hunting world: start-up makes the hunter, the hunting map and the
// scene, tied to each other and to the game; preparing a hunt loads the
// generated map and forgets the pending kill; the map's frames and the view's
// heading reach them.

#include "engine/graphics/sprite_list.h"
#include "engine/screen/hunting_screen.h"
#include "startup_fixture.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"
#include "world/scene/scene.h"

namespace startup_test {
namespace {

TEST_F(StartupFixture, StartUpMakesTheHuntingWorldAndPreparingAHuntLoadsTheMap) {
    StartToLodge();
    GTamberGame& g = game();
    ASSERT_TRUE(g.hunter);
    ASSERT_TRUE(g.huntingMap);
    ASSERT_TRUE(g.scene);
    EXPECT_EQ(g.huntingMap->Hunter(), g.hunter.get());
    EXPECT_EQ(g.hunter->map, g.huntingMap.get());
    EXPECT_EQ(g.scene->map, g.huntingMap.get());
    EXPECT_EQ(g.scene->spriteList, g.backgroundSprites.get());
    EXPECT_EQ(&g.huntingMap->Random(), &g.random);

    g.pendingKill = reinterpret_cast<GAnimal*>(&g); // any old animal
    g.huntSession->PrepareHunter();
    EXPECT_EQ(g.pendingKill, nullptr);
    EXPECT_FALSE(g.huntingMap->Scenery().empty());
    EXPECT_FALSE(g.huntingMap->Areas().empty());
    EXPECT_FALSE(g.huntingMap->alteredMap);
    EXPECT_EQ(g.huntingMap->clock, 30000u);
    EXPECT_EQ(g.hunter->position, GPoint(5000, 5000));

    backend->AdvanceClock(27);
    g.huntSession->UpdateHuntingMap(true);
    EXPECT_EQ(g.huntingMap->clock, 30000u + 27 * 100);
    g.huntingView->PauseHuntingClock();
    EXPECT_TRUE(g.huntingMap->paused);
    g.huntingView->SetHunterFacing(161);
    EXPECT_EQ(g.hunter->facingOctant, 7);
}

} // namespace
} // namespace startup_test
