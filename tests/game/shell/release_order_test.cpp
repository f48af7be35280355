// The destroy message releases the game's objects in one fixed order: the
// sprites and screens before the surfaces and viewports they use, the
// display device last; the sound system stays until the game object goes.

#include "tests/game/shell/game_fixture.h"

#include <algorithm>

namespace test {
namespace {

namespace gs = game_state;

TEST_F(GameFixture, DestroyReleasesEverythingInOrder) {
    StartUpTo(gs::Lodge);
    GTamberGame& g = game();
    PutFake(g.creditsButton, "creditsButton");
    PutFake(g.sceneSurface, "sceneSurface");
    // The hunting view is the recording one: it logs its own deletion.
    PutFake(g.targetRange, "targetRange");
    PutFake(g.mapView, "mapView");
    PutFake(g.trophyRoom, "trophyRoom");
    PutFake(g.loadingWindow, "loadingWindow");
    PutFake(g.splashImage, "splashImage");
    PutFake(g.lodgeSurface, "lodgeSurface");
    PutFake(g.lodgeImage, "lodgeImage");
    PutFake(g.creditsImage, "creditsImage");
    PutFake(g.creditsSurface, "creditsSurface");
    PutFake(g.snowfall, "snowfall");
    PutFake(g.system, "system");
    FakeTag kill{"the pending kill"};
    g.pendingKill = reinterpret_cast<GAnimal*>(&kill); // owned by the hunting map
    EventLog().clear();

    mainWindow().SendMessage(plat::msg::Destroy);

    const std::vector<std::string> expected = {
        "CloseHelpViewer",
        "EnableSound 0",
        "ReleaseAnimalSprites",
        "delete controlSprites",
        "delete huntingMap",
        "delete hunter",
        "delete scene",
        "EmptyBackgroundSprites",
        // the lodge buttons in the order they were made
        "delete huntButton",
        "delete creditsSignButton",
        "delete trophyButton",
        "delete helpButton",
        "delete quitButton",
        "delete creditsButton",
        "delete sceneSurface",
        "delete controlSurface",
        "delete huntingView",
        "delete targetRange",
        "delete mapView",
        "delete trophyRoom",
        "delete loadingWindow",
        "delete graphicsInfo",
        "delete fullViewport",
        "delete upperViewport",
        "delete sceneSprites",
        "delete splashImage",
        "delete lodgeSurface",
        "delete lodgeImage",
        "delete creditsImage",
        "delete creditsSurface",
        "delete graphics",
    };
    EXPECT_EQ(EventLog(), expected);
    EXPECT_TRUE(g.lodgeButtons.empty());
    EXPECT_EQ(g.pendingKill, nullptr); // it went with the hunting map
    EXPECT_EQ(g.graphicsReady, 0);

    // A second destroy (the window closed as well) finds nothing to release.
    EventLog().clear();
    mainWindow().SendMessage(plat::msg::Destroy);
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"CloseHelpViewer", "EnableSound 0"}));

    // The rest goes with the game object.
    EventLog().clear();
    app.reset();
    const auto& log = EventLog();
    for (const char* name : {"delete sound", "delete system", "delete snowfall",
                             "delete backgroundSprites", "delete overlaySprites"}) {
        EXPECT_NE(std::find(log.begin(), log.end(), name), log.end()) << name;
    }
}

TEST_F(GameFixture, WithoutADisplayTheDestroyReleasesNothing) {
    GTamberGame& g = game();
    PutFake(g.splashImage, "splashImage");
    EventLog().clear();
    mainWindow().SendMessage(plat::msg::Destroy);
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"CloseHelpViewer"})); // no sound system yet
    EXPECT_NE(g.splashImage, nullptr);
}

} // namespace
} // namespace test
