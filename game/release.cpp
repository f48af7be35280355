// Release of the game's objects when the main window is destroyed, in an
// order where nothing is deleted before the objects that still refer to it:
// the sprites and the screens before the surfaces and viewports they draw
// on, and the display device last.

#include "engine/graphics/sprite_list.h"
#include "engine/screen/hunting_screen.h"
#include "engine/screen/trophy_room_screen.h"
#include "game/tamber_game.h"

void GTamberGame::ReleaseObjects() {
    if (!graphicsReady) {
        return;
    }
    DeleteGameObjects();
    graphicsReady = 0;
}

void GTamberGame::DeleteGameObjects() {
    // A trophy room still shown has lent its mounts to the background sprite
    // list emptied below: it leaves first and takes them back, as when the
    // window is closed there.
    if (state == game_state::TrophyRoom && trophyRoomEntered && trophyRoom) {
        trophyRoom->Leave();
        trophyRoomEntered = 0;
    }
    subsystems->ReleaseAnimalSprites(*this);
    controlSprites.reset();
    huntingMap.reset();
    // The hunting map owned the pending kill.
    pendingKill = nullptr;
    hunter.reset();
    scene.reset();
    // The hunting view keeps its own sprites (the lightning) out of it.
    if (huntingView) {
        huntingView->EmptyBackgroundSprites(backgroundSprites.get());
    }
    for (GOwned<GButton>* button :
         {&huntButton, &creditsSignButton, &trophyButton, &helpButton, &quitButton}) {
        button->reset();
    }
    lodgeButtons.clear();
    focusedControl = nullptr;
    creditsButton.reset();
    sceneSurface.reset();
    controlSurface.reset();
    huntingView.reset();
    targetRange.reset();
    mapView.reset();
    trophyRoom.reset();
    loadingWindow.reset();
    loadingShown = 0;
    graphicsInfo.reset();
    fullViewport.reset();
    upperViewport.reset();
    sceneSprites.reset();
    splashImage.reset();
    lodgeSurface.reset();
    lodgeImage.reset();
    creditsImage.reset();
    creditsSurface.reset();
    graphics.reset();
}
