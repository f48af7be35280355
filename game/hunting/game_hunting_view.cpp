/*
 * Connects the hunting view to the game object by being both the window and the host the window
 * asks. Requests from the view become reads of the game's fields, state changes or calls to the
 * game, so the view needs no knowledge of the game class. The objects handed out stay the game's
 * own.
 */
#include "game/hunting/game_hunting_view.h"

#include "animals/animal.h"
#include "engine/graphics/graphics.h"
#include "game/game_state.h"
#include "game/tamber_game.h"
#include "plat/clock.h"
#include "plat/messages.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

// The window base is constructed before the host part and the game reference, so its constructor
// may keep the host reference but must not call through it.
GGameHuntingView::GGameHuntingView(GTamberGame& owner, GAnimalWorld* world)
    : GHuntingWnd(static_cast<GHuntingHost&>(*this)), game(owner), animals(world) {}

// These work on the game's objects, not the view's: the target range turns
// the hunter too, also before the hunting view was first made.
void GGameHuntingView::SetHunterFacing(int panoramaX) {
    if (game.hunter) {
        game.hunter->SetHeading(panoramaX);
    }
}

void GGameHuntingView::PauseHuntingClock() {
    if (game.huntingMap) {
        game.huntingMap->PauseClock();
    }
}

GKillSighting GGameHuntingView::SightPendingKill(GAnimal* kill) {
    return kill != nullptr ? kill->Sighting() : GKillSighting{};
}

GHuntingDevices GGameHuntingView::HuntDevices() {
    // Plain pointers as they stand at this moment, any of which may be null. When the game
    // replaces an object, such as the scene surface for a new area, an earlier copy is out of
    // date.
    GHuntingDevices d;
    d.graphics = game.graphics.get();
    d.graphicsInfo = game.graphicsInfo.get();
    d.sound = game.sound.get();
    d.controlSurface = game.controlSurface.get();
    d.controlSprites = game.controlSprites.get();
    d.sceneSprites = game.sceneSprites.get();
    d.sceneSurface = game.sceneSurface.get();
    d.fullViewport = game.fullViewport.get();
    d.backgroundSprites = game.backgroundSprites.get();
    d.hunter = game.hunter.get();
    d.huntingMap = game.huntingMap.get();
    d.scene = game.scene.get();
    d.animals = animals;
    d.mainWindow = game.MainWnd();
    d.random = &game.random;
    return d;
}

int GGameHuntingView::Area() const {
    return game.area;
}

void GGameHuntingView::RequestMap() {
    game.SetState(game_state::Map);
}

void GGameHuntingView::QuitHunt() {
    game.SetState(game_state::Lodge);
    game.snowfall.reset();
    game.rainfall.reset();
}

void GGameHuntingView::Speak(int kind, int chance) {
    game.Speak(kind, chance);
}

void GGameHuntingView::AdvanceLoading(int steps) {
    game.AdvanceLoading(steps);
}

void GGameHuntingView::OpenHelp() {
    game.OpenHelp();
}

void GGameHuntingView::SystemKey(plat::WParam key, plat::LParam lParam) {
    // The main window's handler takes the screenshot.
    if (plat::Window* main = game.MainWnd()) {
        main->SendMessage(plat::msg::SysKeyDown, key, lParam);
    }
}

void GGameHuntingView::AddPendingScroll(int dx, int dy) {
    // Steps add up until the scroll is used; 4 followed by -4 leaves nothing pending.
    game.pendingScrollX += dx;
    game.pendingScrollY += dy;
}

bool GGameHuntingView::ScrollPending() const {
    return game.pendingScrollX != 0 || game.pendingScrollY != 0;
}

bool GGameHuntingView::RainingAllowed() const {
    // The weather setting, as opposed to game.rainfall, which is the running effect.
    return game.raining != 0;
}

bool GGameHuntingView::SnowingAllowed() const {
    return game.snowing != 0;
}

// Returns the owning pointer by reference, so the view can create or release the effect in the
// game's own field.
GOwned<GSnowfall>& GGameHuntingView::Snowfall() {
    return game.snowfall;
}

GOwned<GRainfall>& GGameHuntingView::Rainfall() {
    return game.rainfall;
}

void GGameHuntingView::RestartSound(std::int32_t id) {
    game.RestartSound(id);
}

std::uint32_t GGameHuntingView::EffectSeed() {
    // A seed from the options makes the effects repeatable; otherwise the clock varies them.
    return game.options.seed ? *game.options.seed : plat::GetTickCount();
}
