/*
 * Implements the screen interfaces with no state and almost no effect: Enter fails, the window is
 * null, and drawing and leaving do nothing. The exception is EmptyBackgroundSprites, which really
 * empties the list it is given, because the release of the game's objects goes through it.
 */
#pragma once
// Screens of a build that cannot show them: each is made, and refuses every
// Enter, so the game stays at (or goes back to) the lodge.

#include "engine/graphics/sprite_list.h"
#include "engine/screen/hunting_screen.h"
#include "engine/screen/trophy_room_screen.h"
#include "game/screens/lodge_screen.h"

class GUnavailableScreen : public GScreen {
public:
    bool Enter() override { return false; }
    void Leave() override {}
    void DrawFrame() override {}
    plat::Window* Window() override { return nullptr; }

protected:
    bool Create() override { return true; }
};

class GUnavailableHuntingScreen : public GHuntingScreen {
public:
    bool Enter() override { return false; }
    void Leave() override {}
    void DrawFrame() override {}
    plat::Window* Window() override { return nullptr; }
    void SetHunterFacing(int) override {}
    void PauseHuntingClock() override {}
    GKillSighting SightPendingKill(GAnimal*) override { return {}; }
    void RefreshControlBar() override {}
    // DeleteGameObjects calls this on whichever hunting view the game holds, before the surfaces
    // go, so the sprites must be deleted even though this view never shows any. The list may be
    // null.
    void EmptyBackgroundSprites(GSpriteList* list) override {
        if (list != nullptr) {
            list->DeleteAll();
        }
    }

protected:
    bool Create() override { return true; }
};

class GUnavailableLodge : public GLodgeScreen {
public:
    bool Enter() override { return false; }
    void Leave() override {}
    void DrawFrame() override {}
    plat::Window* Window() override { return nullptr; }
    // On false the main loop neither restamps the smoke frame nor asks for new passes to show it.
    bool AdvanceSmoke() override { return false; }

protected:
    bool Create() override { return true; }
};

class GUnavailableTrophyRoom : public GTrophyRoomScreen {
public:
    bool Enter() override { return false; }
    void Leave() override {}
    void DrawFrame() override {}
    plat::Window* Window() override { return nullptr; }
    bool OfferKill(GAnimal&) override { return false; }
    void SetButtons(int, bool) override {}
    void ShowKillReport(GAnimal&) override {}

protected:
    bool Create() override { return true; }
};
