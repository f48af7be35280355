/*
 * Turns a graphics start-up error code into the message for the player. A known code gives a
 * common first line and a second line naming the step that failed; an unknown code gives the first
 * line alone.
 */
#include "engine/graphics/graphics.h"
#include "game/tamber_game.h"

std::string GTamberGame::GraphicsErrorText(int code) {
    const std::string first = "ERROR: Graphics initialization failed.\n";
    switch (code) {
    case graphics_error::InvalidObject:
        return first + " Invalid Graphics Object.";
    case graphics_error::NoInterface:
        return first + "Unable to obtain DirectDraw2 Interface.";
    case graphics_error::CooperativeLevel:
        return first + "Unable to set cooperative level.";
    case graphics_error::DeviceCaps:
        return first + "Unable to obtain device caps.";
    case graphics_error::DisplayMode:
        return first + "Unable to set Display Mode.";
    case graphics_error::Surfaces:
        return first + "Unable to create surface(s).";
    case graphics_error::NoDirectDraw:
        return first + "Unable to create DirectDraw Object.";
    // Written out again because the shared text ends in a line break, which is not wanted without
    // a second line.
    default:
        return "ERROR: Graphics initialization failed.";
    }
}
