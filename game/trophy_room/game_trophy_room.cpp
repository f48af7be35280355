/*
 * Makes the trophy room its own host: the base class asks through the host interface, and each
 * answer is fetched from the game, the settings or the clock at that moment, with nothing cached
 * here.
 */
#include "game/trophy_room/game_trophy_room.h"

#include "engine/graphics/graphics.h"
#include "engine/hunt/hunt_settings.h"
#include "game/game_state.h"
#include "game/tamber_game.h"
#include "plat/clock.h"
#include "plat/profile.h"

// game is bound only after the base constructor returns, so the base may keep the host reference
// but must not call through it while constructing.
GGameTrophyRoom::GGameTrophyRoom(GTamberGame& owner)
    : GTrophyRoomWnd(static_cast<GTrophyRoomHost&>(*this)), game(owner) {}

// The pointers are borrowed: the game keeps ownership, and an empty holder is passed on as null.
GTrophyRoomDevices GGameTrophyRoom::RoomDevices() {
    GTrophyRoomDevices d;
    d.graphics = game.graphics.get();
    d.sound = game.sound.get();
    d.controlSurface = game.controlSurface.get();
    d.controlSprites = game.controlSprites.get();
    d.fullViewport = game.fullViewport.get();
    d.parent = game.MainWnd();
    d.profile = &plat::ApplicationProfile();
    d.random = &game.random;
    return d;
}

void GGameTrophyRoom::RequestLodge() {
    game.SetState(game_state::Lodge);
}

void GGameTrophyRoom::ClearScreen() {
    game.ClearScreen();
}

void GGameTrophyRoom::ForwardToMainWindow(std::uint32_t message, plat::WParam wParam,
                                          plat::LParam lParam) {
    if (plat::Window* main = game.MainWnd()) {
        main->SendMessage(message, wParam, lParam);
    }
}

std::string GGameTrophyRoom::HunterName() const {
    return GHuntSettings::Get().hunterName;
}

std::int64_t GGameTrophyRoom::Now() const {
    return plat::Time();
}
