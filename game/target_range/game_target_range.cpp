/*
 * Connects the target range window to the game object. The window asks its host for devices,
 * screen changes and scrolling, and this class is that host, answering from the game's fields and
 * methods.
 */
#include "game/target_range/game_target_range.h"

#include "engine/graphics/graphics.h"
#include "game/game_state.h"
#include "game/tamber_game.h"

// The base receives this object as its host before game is bound, so the base constructor must not
// call back through it.
GGameTargetRange::GGameTargetRange(GTamberGame& owner)
    : GTargetRangeWnd(static_cast<GTargetRangeHost&>(*this)), game(owner) {}

GTargetRangeDevices GGameTargetRange::RangeDevices() {
    // The pointers are borrowed from the game's owners and can be null, so they hold only until
    // the game releases those objects.
    GTargetRangeDevices d;
    d.graphics = game.graphics.get();
    d.sound = game.sound.get();
    d.controlSurface = game.controlSurface.get();
    d.controlSprites = game.controlSprites.get();
    d.sceneSurface = game.sceneSurface.get();
    d.sceneSprites = game.sceneSprites.get();
    d.fullViewport = game.fullViewport.get();
    d.backgroundSprites = game.backgroundSprites.get();
    d.hunter = game.hunter.get();
    d.scene = game.scene.get();
    d.random = &game.random;
    d.parent = game.MainWnd();
    return d;
}

void GGameTargetRange::RequestMap() {
    game.SetState(game_state::Map);
}

void GGameTargetRange::RequestLodge() {
    game.SetState(game_state::Lodge);
}

void GGameTargetRange::ScrollView(int dx, int dy) {
    // Requests add up until EdgeScroll applies and clears them: 3 and then 2 give 5.
    game.pendingScrollX += dx;
    game.pendingScrollY += dy;
}

bool GGameTargetRange::ScrollPending() const {
    return game.pendingScrollX != 0 || game.pendingScrollY != 0;
}

void GGameTargetRange::AdvanceLoading(int steps) {
    game.AdvanceLoading(steps);
}

void GGameTargetRange::ForwardToMainWindow(std::uint32_t message, plat::WParam wParam,
                                           plat::LParam lParam) {
    if (plat::Window* main = game.MainWnd()) {
        main->SendMessage(message, wParam, lParam);
    }
}
