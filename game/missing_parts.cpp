#include "game/game_parts.h"

bool GMissingParts::InitGraphics(GTamberGame&, int& errorCode) {
    // No display device can be made: the "invalid graphics object" failure.
    errorCode = 1;
    return false;
}
