#include "game/subsystems.h"

bool GMissingSubsystems::InitGraphics(GTamberGame&, int& errorCode) {
    // No display device can be made: the "invalid graphics object" failure.
    errorCode = 1;
    return false;
}
