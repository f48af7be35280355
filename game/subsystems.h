#pragma once
// GSubsystems: the calls the game object makes into the subsystems around it
// (start-up, display device, dialogs, the hunting world), and the makers of
// the game's services (game/services: sounds, typed codes, desktop). The state machine, the main
// loop and the message handler decide when each call happens; an implementation of this interface
// decides what it does, working on the game object's fields. The screens are
// objects of their own (engine/screen/screen.h), made here once per game.
//
// GMissingSubsystems answers as a build without those subsystems does: the
// display device cannot be created, every screen refuses to open, the
// services are silent, every other call does nothing.

#include "game/services/desktop_services.h"
#include "game/services/game_sounds.h"
#include "game/services/typed_codes_input.h"
#include "plat/geometry.h"

#include <cstdint>
#include <memory>

namespace plat {
class Window;
}

class GTamberGame;
class GButton;
class GSnowfall;
class GRainfall;

class GSubsystems {
public:
    virtual ~GSubsystems() = default;

    // ---- construction ----
    // The two sprite lists and the empty scene sprite map of a new game object.
    virtual void CreateSpriteLists(GTamberGame& game) = 0;
    // The game's screens (lodgeScreen, creditsScreen, mapView, huntingView,
    // targetRange, trophyRoom) and its hunt session, each made once for the
    // whole run.
    virtual void CreateScreens(GTamberGame& game) = 0;

    // ---- start-up ----
    // Replaces the system-information object and fills it.
    virtual void GatherSystemInfo(GTamberGame& game) = 0;
    // Draws the splash and starts its sound.
    virtual void ShowSplash(GTamberGame& game) = 0;
    // Creates and initialises the display device, the viewports and the
    // graphics information; on failure sets errorCode for GraphicsErrorText.
    virtual bool InitGraphics(GTamberGame& game, int& errorCode) = 0;
    // The sound system and the sound table.
    virtual bool InitSound(GTamberGame& game) = 0;
    // The control sprite file, its surface and the lodge buttons.
    virtual bool InitControls(GTamberGame& game) = 0;
    // The hunter, the hunting map and the scene, after a successful start-up.
    virtual void CreateHuntObjects(GTamberGame& game) = 0;

    // ---- controls ----
    virtual void SetButtonState(GButton& button, int state) = 0;
    virtual void ShowButton(GButton& button, bool show) = 0;
    // The button's window (for focus messages); null if it has none.
    virtual plat::Window* ButtonWindow(GButton& button) = 0;

    // ---- dialogs ----

    // ---- display device ----
    virtual void SuspendDisplay(GTamberGame& game) = 0;
    virtual void ResumeDisplay(GTamberGame& game) = 0;
    virtual void RestoreSystemColours(GTamberGame& game) = 0;
    // Fills the primary and the back surface with one colour index.
    virtual void FillScreens(GTamberGame& game, int colour) = 0;
    virtual void AddDirtyAfterNext(GTamberGame& game, const plat::Rect& rect) = 0;
    virtual void RedrawDirty(GTamberGame& game) = 0;
    virtual void FlipPrimary(GTamberGame& game) = 0;
    // Scrolls the full-screen viewport and returns its view rectangle's left edge.
    virtual int ScrollFullViewport(GTamberGame& game, int dx, int dy) = 0;
    // Moves the full-screen viewport's view rectangle horizontally.
    virtual void ShiftFullViewport(GTamberGame& game, int dx) = 0;

    // ---- the hunting world ----
    // Releases the animals' shared sprite data. This also runs when the game
    // ends without ever having made those objects.
    virtual void ReleaseAnimalSprites(GTamberGame& game) = 0;

    // ---- the game's services, each made once with the game object ----
    // Its sounds, its typed codes and what it asks of the desktop.
    virtual std::unique_ptr<GGameSounds> CreateSounds(GTamberGame& game) = 0;
    virtual std::unique_ptr<GTypedCodesInput> CreateTypedCodes(GTamberGame& game) = 0;
    virtual std::unique_ptr<GDesktopServices> CreateDesktopServices(GTamberGame& game) = 0;
};

// The subsystems of a build without the display device, the sound system and the
// screens.
class GMissingSubsystems : public GSubsystems {
public:
    void CreateSpriteLists(GTamberGame&) override {}
    void CreateScreens(GTamberGame& game) override;
    void GatherSystemInfo(GTamberGame&) override {}
    void ShowSplash(GTamberGame&) override {}
    bool InitGraphics(GTamberGame&, int& errorCode) override;
    bool InitSound(GTamberGame&) override { return false; }
    bool InitControls(GTamberGame&) override { return false; }
    void CreateHuntObjects(GTamberGame&) override {}
    void SetButtonState(GButton&, int) override {}
    void ShowButton(GButton&, bool) override {}
    plat::Window* ButtonWindow(GButton&) override { return nullptr; }
    void SuspendDisplay(GTamberGame&) override {}
    void ResumeDisplay(GTamberGame&) override {}
    void RestoreSystemColours(GTamberGame&) override {}
    void FillScreens(GTamberGame&, int) override {}
    void AddDirtyAfterNext(GTamberGame&, const plat::Rect&) override {}
    void RedrawDirty(GTamberGame&) override {}
    void FlipPrimary(GTamberGame&) override {}
    int ScrollFullViewport(GTamberGame&, int, int) override { return 0; }
    void ShiftFullViewport(GTamberGame&, int) override {}
    void ReleaseAnimalSprites(GTamberGame&) override {}
    std::unique_ptr<GGameSounds> CreateSounds(GTamberGame& game) override;
    std::unique_ptr<GTypedCodesInput> CreateTypedCodes(GTamberGame& game) override;
    std::unique_ptr<GDesktopServices> CreateDesktopServices(GTamberGame& game) override;
};
