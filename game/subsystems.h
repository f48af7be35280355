#pragma once
// GSubsystems: the calls the game object makes into the subsystems around it
// (start-up, display device, sound system, dialogs, the hunting world, typed
// codes, screenshots, help). The state machine, the main loop and the message
// handler decide when each call happens; an implementation of this interface
// decides what it does, working on the game object's fields. The screens are
// objects of their own (engine/screen/screen.h), made here once per game.
//
// GMissingSubsystems answers as a build without those subsystems does: the
// display device cannot be created, every screen refuses to open, every other
// call does nothing.

#include "engine/hunt/kill_sighting.h"
#include "plat/geometry.h"

#include <cstdint>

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
    // The kill report for the pending kill, modal.
    virtual void RunKillReport(GTamberGame& game) = 0;
    // Rebuilds the control bar's equipment buttons if the hunting view has one.
    virtual void RefreshControlBar(GTamberGame& game) = 0;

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
    virtual void SetHunterFacing(GTamberGame& game, int panoramaX) = 0;
    virtual void PauseHuntingClock(GTamberGame& game) = 0;
    // Draws the three layers of flakes or drops, then moves them.
    virtual void DrawSnowfall(GTamberGame& game, GSnowfall& snowfall) = 0;
    virtual void DrawRainfall(GTamberGame& game, GRainfall& rainfall) = 0;
    // What the kill retrieval needs about game.pendingKill.
    virtual GKillSighting SightPendingKill(GTamberGame& game) = 0;
    // Releases the animals' shared sprite data. This and the next run also when
    // the game ends without ever having made those objects.
    virtual void ReleaseAnimalSprites(GTamberGame& game) = 0;
    // Empties the background sprite list, deleting the sprites left in it.
    virtual void EmptyBackgroundSprites(GTamberGame& game) = 0;

    // ---- sound (called only while the game has a sound system) ----
    virtual void StopSound(GTamberGame& game, int id) = 0;
    virtual void SetSoundPosition(GTamberGame& game, int id, int position) = 0;
    virtual void PlaySound(GTamberGame& game, int id) = 0;
    virtual void LoadSound(GTamberGame& game, int id) = 0;
    virtual void UnloadSound(GTamberGame& game, int id) = 0;
    virtual void EnableSound(GTamberGame& game, bool on) = 0;
    // Stop, rewind and play once; nothing without a sound system.
    virtual void RestartSound(GTamberGame& game, int id) = 0;
    // A spoken remark of a kind with a chance in percent.
    virtual void Speak(GTamberGame& game, int kind, int chance) = 0;
    // One turn of the area's ambient sounds.
    virtual void AmbientTurn(GTamberGame& game) = 0;
    // One randomly placed ambient sound with a chance in percent; true when played.
    virtual bool PlayAmbient(GTamberGame& game, int id, int chance) = 0;

    // ---- typed codes, screenshots, help ----
    virtual void MatchKeyCode(GTamberGame& game, int key) = 0;
    virtual void MatchCreditsCode(GTamberGame& game, int character) = 0;
    virtual void TakeScreenshot(GTamberGame& game) = 0;
    // Opens the help document; CloseHelp tells the viewer it is no longer needed.
    virtual void OpenHelpViewer(GTamberGame& game) = 0;
    virtual void CloseHelpViewer(GTamberGame& game) = 0;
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
    void RunKillReport(GTamberGame&) override {}
    void RefreshControlBar(GTamberGame&) override {}
    void SuspendDisplay(GTamberGame&) override {}
    void ResumeDisplay(GTamberGame&) override {}
    void RestoreSystemColours(GTamberGame&) override {}
    void FillScreens(GTamberGame&, int) override {}
    void AddDirtyAfterNext(GTamberGame&, const plat::Rect&) override {}
    void RedrawDirty(GTamberGame&) override {}
    void FlipPrimary(GTamberGame&) override {}
    int ScrollFullViewport(GTamberGame&, int, int) override { return 0; }
    void ShiftFullViewport(GTamberGame&, int) override {}
    void SetHunterFacing(GTamberGame&, int) override {}
    void PauseHuntingClock(GTamberGame&) override {}
    void DrawSnowfall(GTamberGame&, GSnowfall&) override {}
    void DrawRainfall(GTamberGame&, GRainfall&) override {}
    GKillSighting SightPendingKill(GTamberGame&) override { return {}; }
    void ReleaseAnimalSprites(GTamberGame&) override {}
    void EmptyBackgroundSprites(GTamberGame&) override {}
    void StopSound(GTamberGame&, int) override {}
    void SetSoundPosition(GTamberGame&, int, int) override {}
    void PlaySound(GTamberGame&, int) override {}
    void LoadSound(GTamberGame&, int) override {}
    void UnloadSound(GTamberGame&, int) override {}
    void EnableSound(GTamberGame&, bool) override {}
    void RestartSound(GTamberGame&, int) override {}
    void Speak(GTamberGame&, int, int) override {}
    void AmbientTurn(GTamberGame&) override {}
    bool PlayAmbient(GTamberGame&, int, int) override { return false; }
    void MatchKeyCode(GTamberGame&, int) override {}
    void MatchCreditsCode(GTamberGame&, int) override {}
    void TakeScreenshot(GTamberGame&) override {}
    void OpenHelpViewer(GTamberGame&) override {}
    void CloseHelpViewer(GTamberGame&) override {}
};
