#pragma once
// GHuntingScreen: the hunting view, with the calls the game makes into it
// beyond those of every screen: the hunter's facing as the view turns, the
// hunt's clock while a scene loads, the pending kill for the retrieval check,
// the control bar after a new set-up, and the background sprite list when
// the game ends.

#include "engine/hunt/kill_sighting.h"
#include "engine/screen/screen.h"

class GAnimal;
class GSpriteList;

class GHuntingScreen : public GScreen {
public:
    // The hunter faces the view whose centre is at panorama x.
    virtual void SetHunterFacing(int panoramaX) = 0;
    // Stops the hunt's clock while the scene loads; Enter resumes it.
    virtual void PauseHuntingClock() = 0;
    // What the kill retrieval check needs about the pending kill.
    virtual GKillSighting SightPendingKill(GAnimal* kill) = 0;
    // Rebuilds the control bar's item buttons for new settings, if it has them.
    virtual void RefreshControlBar() = 0;
    // Empties the list, deleting its sprites, but not the sprites the view
    // owns itself (the lightning).
    virtual void EmptyBackgroundSprites(GSpriteList* list) = 0;
};
