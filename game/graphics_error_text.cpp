/*
 * Turns the number of a failed graphics start into the text to report. Codes 1 to 7 add a second
 * line naming what failed; any other number, 0 included, gives the heading alone, without a line
 * break.
 */
#include "game/tamber_game.h"

std::string GTamberGame::GraphicsErrorText(int code) {
    const std::string first = "ERROR: Graphics initialization failed.\n";
    switch (code) {
    case 1:
        return first + " Invalid Graphics Object.";
    case 2:
        return first + "Unable to obtain DirectDraw2 Interface.";
    case 3:
        return first + "Unable to set cooperative level.";
    case 4:
        return first + "Unable to obtain device caps.";
    case 5:
        return first + "Unable to set Display Mode.";
    case 6:
        return first + "Unable to create surface(s).";
    case 7:
        return first + "Unable to create DirectDraw Object.";
    default:
        return "ERROR: Graphics initialization failed.";
    }
}
