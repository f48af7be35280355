#pragma once
// GLodgeScreen: the lodge, with the one call the main loop makes into it
// beyond those of every screen: its chimney smoke moving on.

#include "engine/screen/screen.h"

class GLodgeScreen : public GScreen {
public:
    // Shows the smoke's next frame; false when the lodge has no smoke.
    virtual bool AdvanceSmoke() = 0;
};
