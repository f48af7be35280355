/*
 * Runs the steps around the start of a hunt on objects that the game object holds: the set-up
 * dialog, the hunting map, the loading window and the area's scenery. A loading window is opened
 * by ShowLoading, moved on by AdvanceLoading, which LoadScene also calls, and removed by
 * CloseLoading. Missing objects make most calls do nothing.
 */
#include "game/hunt_session/game_hunt_session.h"

#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/hunt/hunt_settings.h"
#include "game/tamber_game.h"
#include "hunt/dialogs/hunt_setup_dlg.h"
#include "hunt/dialogs/loading_dlg.h"
#include "ids/areas.h"
#include "plat/messages.h"
#include "world/map/hunting_map.h"

int GGameHuntSession::RunSetup() {
    if (!game.graphics) {
        return GDialog::resultCancel;
    }
    game.setupDialog.reset(new GHuntSetupDlg(game.graphics.get(), game.MainWnd(),
                                             game.controlSurface.get(), game.controlSprites.get(),
                                             game.sound.get(), GHuntSettings::Get()));
    // The dialog stays in the game's field while it runs, so ForwardActivationToSetup can reach it
    // during the modal loop; outside it the field is null.
    const int result = game.setupDialog->DoModal();
    game.setupDialog.reset();
    return result;
}

void GGameHuntSession::ForwardActivationToSetup(bool active) {
    if (game.setupDialog) {
        game.setupDialog->SendMessage(plat::msg::ActivateApp, active ? 1 : 0);
    }
}

void GGameHuntSession::PrepareHunter() {
    if (game.huntingMap) {
        game.huntingMap->Load();
    }
}

void GGameHuntSession::UpdateHuntingMap(bool mapShown) {
    if (game.huntingMap) {
        game.huntingMap->Update(mapShown ? 1 : 0);
    }
}

void GGameHuntSession::ShowLoading() {
    // Set even when there are no graphics and so no window, which is why AdvanceLoading tests
    // both.
    game.loadingShown = 1;
    if (!game.graphics) {
        return;
    }
    if (!game.loadingWindow) {
        game.loadingWindow.reset(new GLoadingDlg(game.graphics.get(), game.MainWnd(),
                                                 game.controlSurface.get(),
                                                 game.controlSprites.get(), game.sound.get()));
    }
    game.loadingWindow->Reset();
    game.loadingWindow->ShowWindow(plat::sw::Show);
    game.loadingWindow->UpdateWindow();
}

void GGameHuntSession::AdvanceLoading(int steps) {
    if (game.loadingShown && game.loadingWindow) {
        game.loadingWindow->Advance(steps);
    }
}

void GGameHuntSession::CloseLoading() {
    if (game.loadingWindow) {
        game.loadingWindow->ShowWindow(plat::sw::Hide);
        game.loadingWindow.reset();
    }
    game.loadingShown = 0;
}

// Returns true when the scenery surface is there for the current area. The same area with its
// surface still present is not loaded again.
bool GGameHuntSession::LoadScene() {
    const bool sameArea = game.area == game.loadedArea;
    if (!sameArea || !game.sceneSprites) {
        game.sceneSprites.reset(new GSpriteMap);
    }
    static constexpr const char* files[] = {"scene01.spf", "scene02.spf", "scene03.spf",
                                            "scene04.spf", "scene05.spf"};
    // The first area maps to index 0; an area outside the range gives null and makes the load fail
    // below.
    const char* file = game.area >= area_id::First && game.area <= area_id::Last
                           ? files[game.area - area_id::First]
                           : nullptr;
    AdvanceLoading(1);
    if (!sameArea || !game.sceneSurface) {
        if (file == nullptr || !game.sceneSprites->Load(file)) {
            game.sceneSprites.reset();
            return false;
        }
        game.sceneSprites->SetKeyIndex(1);
        game.sceneSurface.reset(new GSurface);
        if (!game.sceneSurface->CreateFromSpriteMap(game.graphics.get(), game.sceneSprites.get())) {
            // With the surface gone, the next call tries the load again even for the same area.
            game.sceneSurface.reset();
            return false;
        }
    }
    return true;
}
