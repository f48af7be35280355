#pragma once
// GTrophyRoomScreen: the trophy room, with the calls the game makes into it
// beyond those of every screen: offering the hunt's kill, the report of a kill
// too small for the room, and the room's buttons while that report is open.

#include "engine/screen/screen.h"

class GAnimal;

class GTrophyRoomScreen : public GScreen {
public:
    // Offers a kill for the room; true when it was taken as a trophy.
    virtual bool OfferKill(GAnimal& kill) = 0;
    // The room's two buttons: their button state, then shown or hidden.
    virtual void SetButtons(int state, bool show) = 0;
    // Shows the kill report of a kill that was not taken over the room, modal.
    virtual void ShowKillReport(GAnimal& kill) = 0;
};
