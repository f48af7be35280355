/*
 * Supplies versions of the game's screens and services that do nothing or refuse, so that each of
 * these slots holds an object. Graphics start-up is the step that fails outright, with an error
 * code for the caller.
 */
#include "engine/graphics/graphics.h"
#include "game/screens/hunt_session.h"
#include "game/screens/unavailable_screens.h"
#include "game/subsystems.h"
#include "game/tamber_game.h"

// Each reset gives the game ownership and deletes the slot's previous object. GStartupSubsystems
// runs this first, then replaces all seven.
void GMissingSubsystems::CreateScreens(GTamberGame& game) {
    game.lodgeScreen.reset(new GUnavailableLodge);
    game.creditsScreen.reset(new GUnavailableScreen);
    game.mapView.reset(new GUnavailableScreen);
    game.huntingView.reset(new GUnavailableHuntingScreen);
    game.targetRange.reset(new GUnavailableScreen);
    game.trophyRoom.reset(new GUnavailableTrophyRoom);
    game.huntSession.reset(new GNoHuntSession);
}

bool GMissingSubsystems::InitGraphics(GTamberGame&, int& errorCode) {
    // No display device can be made: the "invalid graphics object" failure.
    errorCode = graphics_error::InvalidObject;
    return false;
}

std::unique_ptr<GGameSounds> GMissingSubsystems::CreateSounds(GTamberGame&) {
    return std::make_unique<GSilentSounds>();
}

std::unique_ptr<GTypedCodesInput> GMissingSubsystems::CreateTypedCodes(GTamberGame&) {
    return std::make_unique<GIgnoredTypedCodes>();
}

std::unique_ptr<GDesktopServices> GMissingSubsystems::CreateDesktopServices(GTamberGame&) {
    return std::make_unique<GNoDesktopServices>();
}
