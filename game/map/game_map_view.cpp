/*
 * Joins the overhead map window to the game object. The view is its own host, so requests made by
 * the map arrive at these overrides, which lend it the game's objects, change the game state or
 * pass the call on.
 */
#include "game/map/game_map_view.h"

#include "engine/hunt/hunt_settings.h"
#include "game/game_state.h"
#include "game/tamber_game.h"
#include "plat/clock.h"

// GMapViewWnd is constructed before the host part and game, so its constructor may keep this
// reference but must not call through it.
GGameMapView::GGameMapView(GTamberGame& owner)
    : GMapViewWnd(static_cast<GMapViewHost&>(*this)), game(owner) {}

GMapViewDevices GGameMapView::MapDevices() {
    GMapViewDevices d;
    d.graphics = game.graphics.get();
    d.sound = game.sound.get();
    d.controlSurface = game.controlSurface.get();
    d.controlSprites = game.controlSprites.get();
    d.parent = game.MainWnd();
    d.map = game.huntingMap.get();
    d.random = &game.random;
    d.settings = &GHuntSettings::Get();
    return d;
}

void GGameMapView::StartHunt(std::int32_t area) {
    // Set before the state change, so EnterHunt finds the chosen area.
    game.area = area;
    game.SetState(game_state::EnterHunt);
}

void GGameMapView::RequestLodge(bool endWeather) {
    game.SetState(game_state::Lodge);
    if (endWeather) {
        game.snowfall.reset();
        game.rainfall.reset();
    }
}

void GGameMapView::OpenHelp() {
    game.OpenHelp();
}

void GGameMapView::Speak(int kind, int chance) {
    game.Speak(kind, chance);
}

// The main loop leaves the timer alone in the map state, so the map restarts it through here.
void GGameMapView::RestartFrameTimer() {
    game.timer.Restart(plat::TimeGetTime());
}

void GGameMapView::ForwardToMainWindow(std::uint32_t message, plat::WParam wParam,
                                       plat::LParam lParam) {
    if (plat::Window* main = game.MainWnd()) {
        main->SendMessage(message, wParam, lParam);
    }
}
