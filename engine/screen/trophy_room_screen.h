#pragma once
// GTrophyRoomScreen: the trophy room, with the two calls the game makes into
// it beyond those of every screen: offering the hunt's kill, and its buttons
// while the kill report is open over it.

#include "engine/screen/screen.h"

class GAnimal;

class GTrophyRoomScreen : public GScreen {
public:
    // Offers a kill for the room; true when it was taken as a trophy.
    virtual bool OfferKill(GAnimal& kill) = 0;
    // The room's two buttons: their button state, then shown or hidden.
    virtual void SetButtons(int state, bool show) = 0;
};
