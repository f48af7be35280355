// The screens of the game, the buttons, the scenes and the display calls of
// the main loop.

#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "engine/ui/button.h"
#include "game/credits/credits.h"
#include "game/hunt_session/game_hunt_session.h"
#include "game/hunting/game_hunting_view.h"
#include "game/lodge/lodge.h"
#include "game/map/game_map_view.h"
#include "game/screens/unavailable_screens.h"
#include "game/startup_subsystems.h"
#include "game/tamber_game.h"
#include "game/target_range/game_target_range.h"
#include "game/trophy_room/game_trophy_room.h"
#include "plat/display.h"

void GStartupSubsystems::CreateScreens(GTamberGame& game) {
    // Must come first: it fills the same slots, so running it last would replace the screens made
    // below and delete the lodge that the lodge pointer still names.
    GMissingSubsystems::CreateScreens(game);
    // The game owns the lodge. This plain pointer is kept because Chimney is not part of
    // GLodgeScreen, and it is good only while game.lodgeScreen holds this object.
    lodge = new GLodge(game);
    game.lodgeScreen.reset(lodge);
    game.creditsScreen.reset(new GCredits(game));
    game.trophyRoom.reset(new GGameTrophyRoom(game));
    game.huntingView.reset(new GGameHuntingView(game, Animals(game)));
    game.targetRange.reset(new GGameTargetRange(game));
    game.huntSession.reset(new GGameHuntSession(game));
    game.mapView.reset(new GGameMapView(game));
}

// Also null while the lodge has not made its smoke yet, so callers must test the result.
GSprite* GStartupSubsystems::Chimney() const {
    return lodge != nullptr ? lodge->Chimney() : nullptr;
}

void GStartupSubsystems::SetButtonState(GButton& button, int state) {
    button.SetState(state);
}

void GStartupSubsystems::ShowButton(GButton& button, bool show) {
    button.ShowWindow(show ? plat::sw::Show : plat::sw::Hide);
}

plat::Window* GStartupSubsystems::ButtonWindow(GButton& button) {
    return &button;
}

// Like the other calls here that go straight to game.graphics, needs the graphics object to exist.
void GStartupSubsystems::SuspendDisplay(GTamberGame& game) {
    game.graphics->Suspend();
}

void GStartupSubsystems::ResumeDisplay(GTamberGame& game) {
    game.graphics->Resume();
}

void GStartupSubsystems::RestoreSystemColours(GTamberGame& game) {
    game.graphics->RestoreSystemColours();
}

// Both pages are filled, since after filling just one a flip would bring up the other's old
// picture. A page that is missing is skipped.
void GStartupSubsystems::FillScreens(GTamberGame& game, int colour) {
    if (GSurface* primary = game.graphics->Primary()) {
        primary->Fill(nullptr, colour);
    }
    if (GSurface* back = game.graphics->Back()) {
        back->Fill(nullptr, colour);
    }
}

void GStartupSubsystems::AddDirtyAfterNext(GTamberGame& game, const plat::Rect& rect) {
    game.graphics->AddDirtyAfterNext(&rect);
}

void GStartupSubsystems::RedrawDirty(GTamberGame& game) {
    game.graphics->RedrawDirty();
}

// Comes last in a frame, once RedrawDirty and the screen's DrawFrame have finished the back page.
void GStartupSubsystems::FlipPrimary(GTamberGame& game) {
    if (GSurface* primary = game.graphics->Primary()) {
        primary->Flip();
    }
}

// Reads the left edge back after scrolling instead of adding dx itself, so the caller gets the
// position the viewport really took.
int GStartupSubsystems::ScrollFullViewport(GTamberGame& game, int dx, int dy) {
    game.fullViewport->Scroll(dx, dy);
    plat::Rect view{};
    game.fullViewport->GetViewRect(&view);
    return view.left;
}

void GStartupSubsystems::ShiftFullViewport(GTamberGame& game, int dx) {
    game.fullViewport->Scroll(dx, 0);
}
