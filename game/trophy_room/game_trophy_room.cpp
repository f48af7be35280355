/*
 * Answers the trophy room's requests by lending it the game object's devices and passing state
 * changes, screen clearing and messages back to the game. The kill report is built and run here,
 * as a modal dialog over the room.
 */
#include "game/trophy_room/game_trophy_room.h"

#include "engine/graphics/graphics.h"
#include "engine/hunt/hunt_settings.h"
#include "game/game_state.h"
#include "game/tamber_game.h"
#include "hunt/dialogs/kill_report_dlg.h"
#include "plat/clock.h"
#include "plat/profile.h"

// The window base is built before the host base, so its constructor may keep this reference but
// must not call through it.
GGameTrophyRoom::GGameTrophyRoom(GTamberGame& owner)
    : GTrophyRoomWnd(static_cast<GTrophyRoomHost&>(*this)), game(owner) {}

void GGameTrophyRoom::ShowKillReport(GAnimal& kill) {
    // The game keeps the report while it is open, as it keeps the set-up.
    auto* report = new GKillReportDlg(game.graphics.get(), this, game.controlSurface.get(),
                                      game.controlSprites.get(), game.sound.get(), kill,
                                      GHuntSettings::Get(), static_cast<std::time_t>(Now()));
    // The game takes ownership before the modal loop starts; the reset after DoModal destroys the
    // dialog.
    game.killReport.reset(report);
    report->DoModal();
    game.killReport.reset();
}

GTrophyRoomDevices GGameTrophyRoom::RoomDevices() {
    // The device pointers are borrowed: the game keeps ownership, so the room must not delete
    // them.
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
    // Does nothing unless the transition table has a row from the current state to the lodge.
    game.SetState(game_state::Lodge);
}

void GGameTrophyRoom::ClearScreen() {
    game.ClearScreen();
}

void GGameTrophyRoom::ForwardToMainWindow(std::uint32_t message, plat::WParam wParam,
                                          plat::LParam lParam) {
    // Without a main window the message is dropped.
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
