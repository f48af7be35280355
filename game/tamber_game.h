#pragma once
// GTamberGame: the game's controller. It owns every long-lived object of the
// game, runs the state machine that decides which screen is active, runs the
// main loop and answers every message of the main window.
//
// Each full-screen state has a screen object (engine/screen/screen.h) that the
// game owns and the state machine enters, leaves and draws. The display
// device, the start-up and the hunting world are reached through GSubsystems
// (subsystems.h); the sounds, the typed codes and the desktop through the
// service objects the subsystems make (game/services). So the state machine
// below knows only what each call means, not how it is done.

#include "engine/base/object.h"
#include "engine/base/owned.h"
#include "game/game_state.h"
#include "game/hunt_log/hunt_log.h"
#include "game/run_options.h"
#include "game/screens/hunt_session.h"
#include "game/subsystems.h"
#include "game/timer.h"
#include "plat/geometry.h"
#include "plat/messages.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Random;
class Window;
} // namespace plat

class GHuntingMap;
class GHunter;
class GScene;
class GAnimal;
class GScreen;
class GHuntingScreen;
class GLodgeScreen;
class GTrophyRoomScreen;
class GKillReportDlg;
class GHuntSetupDlg;
class GLoadingDlg;
class GGraphics;
class GGraphicsInfo;
class GImage;
class GSurface;
class GButton;
class GSpriteList;
class GViewport;
class GSpriteMap;
class GDXSound;
class GSystem;
class GSnowfall;
class GRainfall;

// The engine's base for a game object.
class GGame : public GObject {};

class GTamberGame : public GGame {
    // Declared first so that it outlives every object it may have made.
    std::unique_ptr<GSubsystems> subsystems;
    // The game's services, made by the subsystems; they outlive every field
    // below, whose release may still stop a sound.
    std::unique_ptr<GGameSounds> sounds;
    std::unique_ptr<GTypedCodesInput> typedCodes;
    std::unique_ptr<GDesktopServices> desktop;

public:
    // The lodge and the credits screens live as long as the game object; the
    // screens of a hunt (fields below) go with the display on the destroy
    // message.
    GOwned<GLodgeScreen> lodgeScreen;
    GOwned<GScreen> creditsScreen;
    // The set-up, the loading window, the scene and the hunting map's turns
    // as the states drive them; lives as long as the game object.
    GOwned<GHuntSession> huntSession;

    // Without subsystems the game gets GMissingSubsystems: each reports that it is
    // not available, so start-up ends with the display failure. The random
    // generator is the run's one, seeded here (from the options' seed, or
    // the clock); everything in the game that draws is handed it.
    GTamberGame(std::unique_ptr<GSubsystems> subsystems, plat::Random& random,
                GRunOptions options = {});
    ~GTamberGame() override;
    GTamberGame(const GTamberGame&) = delete;
    GTamberGame& operator=(const GTamberGame&) = delete;

    // The main loop; returns the quit message's exit code.
    std::int32_t Run();
    // One turn of the main loop (dispatch at most one message, step, draw a
    // due frame). Run calls it while running; scenario tests call it directly.
    void Turn();
    // Runs the current state's step.
    void Step();
    // Applies the transition table to a requested state; always 1.
    std::int32_t SetState(GameState requested);
    // The main window's message handler.
    plat::LResult WndProc(plat::Window* window, std::uint32_t message, plat::WParam wParam,
                          plat::LParam lParam);

    void ClearScreen();
    void HideLodgeButtons();
    void EdgeScroll();

    // Reads the hunt settings and the weather settings from the profile store.
    void ReadSettings();
    // Writes the hunt settings.
    void SaveSettings();

    // The help action of the lodge's and the hunting view's help buttons.
    void OpenHelp();

    // Services the screens call on the game.
    void Speak(int kind, int chance) { sounds->Speak(kind, chance); }
    void RestartSound(int id) { sounds->Restart(id); }
    bool PlayAmbient(int id, int chance) { return sounds->PlayAmbient(id, chance); }
    void AdvanceLoading(int steps);
    void TakeScreenshot() { desktop->TakeScreenshot(); }
    // The game's sounds (also for the calls above).
    GGameSounds& Sounds() { return *sounds; }

    // The game object published for code that is not handed it (the display
    // set-up publishes it); null before that and after the game is gone.
    static GTamberGame* Published();
    void Publish();

    // Sound calls; each does nothing without a sound system.
    void StopSound(int id);
    void RewindSound(int id);
    void PlaySound(int id);
    void LoadSound(int id);
    void UnloadSound(int id);
    void EnableSound(bool on);

    // The text of a display set-up failure.
    static std::string GraphicsErrorText(int code);
    // The caption of the start-up failure boxes.
    static constexpr const char* MessageBoxCaption = "Tallowmere";

    // When the main loop may next have work without a message arriving: the
    // tick of the next due frame, stamp or animation step; nothing when work
    // is waiting now (an entry action, for instance).
    struct IdleWait {
        bool now = false;      // there is work: do not wait
        bool deadline = false; // wait at most until tick
        std::uint32_t tick = 0;
    };
    IdleWait NextWork() const;

    // The main window as a platform window (null before the application links it).
    plat::Window* MainWnd() const;

    // The subsystems' seam.
    GSubsystems& Subsystems() { return *subsystems; }

    // The run's one random generator, and how the run was asked to go.
    plat::Random& random;
    const GRunOptions options;

    // ---- fields, in the order of the game object's record ----
    GOwned<GHuntingMap> huntingMap;
    GOwned<GHunter> hunter;
    GOwned<GScene> scene;
    GAnimal* pendingKill = nullptr;
    GameState state = game_state::Start;
    std::int32_t resumeState = game_state::Inactive;
    std::int32_t area = -2;
    std::int32_t loadedArea = -1;
    std::int32_t running = 1;
    std::int32_t framesEnabled = 0;
    std::int32_t exitCode = 0;
    // The start-up failed (its message was shown): the run ends with status 1.
    bool startFailed = false;
    std::int32_t huntViewOpened = 0;
    std::int32_t startEntered = 0;
    std::int32_t splashEntered = 0;
    std::int32_t lodgeEntered = 0;
    std::int32_t trophyRoomEntered = 0;
    std::int32_t creditsEntered = 0;
    std::int32_t mapEntered = 0;
    std::int32_t inSetupDialog = 0;
    std::int32_t targetRangeEntered = 0;
    std::int32_t greetPending = 1;
    plat::Window* focusedControl = nullptr;
    GOwned<GHuntingScreen> huntingView;
    GOwned<GScreen> targetRange;
    GOwned<GScreen> mapView;
    // The main window (the application's GTamberWnd), linked by the application.
    plat::Window* mainWindow = nullptr;
    GOwned<GTrophyRoomScreen> trophyRoom;
    GOwned<GKillReportDlg> killReport;
    GOwned<GHuntSetupDlg> setupDialog;
    GOwned<GLoadingDlg> loadingWindow;
    std::int32_t loadingShown = 0;
    GOwned<GGraphics> graphics;
    std::int32_t graphicsReady = 0;
    GOwned<GGraphicsInfo> graphicsInfo;
    GOwned<GImage> lodgeImage;
    GOwned<GSurface> lodgeSurface;
    GOwned<GImage> creditsImage;
    GOwned<GSurface> creditsSurface;
    GOwned<GButton> creditsButton;
    GOwned<GImage> splashImage;
    GOwned<GSurface> sceneSurface;
    GOwned<GSurface> controlSurface;
    GOwned<GSpriteList> backgroundSprites;
    GOwned<GSpriteList> overlaySprites;
    std::vector<GButton*> lodgeButtons;
    GOwned<GViewport> fullViewport;
    GOwned<GViewport> upperViewport;
    GOwned<GSpriteMap> sceneSprites;
    GOwned<GSpriteMap> controlSprites;
    GOwned<GDXSound> sound;
    std::int32_t ambientLoopOn = 0;
    GOwned<GSystem> system;
    GOwned<GButton> creditsSignButton;
    GOwned<GButton> huntButton;
    GOwned<GButton> trophyButton;
    GOwned<GButton> helpButton;
    GOwned<GButton> quitButton;
    GTimer timer;
    std::uint32_t framesPerSecond = 36;
    std::uint32_t stamp = 0;
    std::uint32_t ambientStamp = 0;
    std::int32_t edgeScrollOn = 0;
    std::int32_t pendingScrollX = 0;
    std::int32_t pendingScrollY = 0;
    std::int32_t creditsCodeIndex = 0;
    std::int32_t altCredits = 0;
    GOwned<GSnowfall> snowfall;
    GOwned<GRainfall> rainfall;
    std::int32_t snowing = 1;
    std::int32_t raining = 1;

    // Not of the record: what --verbose says about the hunts.
    GHuntLog huntLog;

private:
    // Entry actions and steps of the states (game/steps.cpp).
    void StepStart();
    void StepSplash();
    void StepInitialise();
    void StepLodge();
    void StepTrophyRoom();
    void StepCredits();
    void StepMap();
    void StepHunting();
    void StepTargetRange();
    void StepEnterHunt();
    void EnterTrophyRoomSequence();
    void CheckKillRetrieval();
    void FailInitialise(const std::string& text);

    // The transition table (game/transitions.cpp): one row per accepted
    // request, naming what the change does on arrival.
    struct Transition;
    static const Transition kTransitions[];
    static const Transition* FindTransition(GameState from, GameState requested);

public:
    // Whether a state accepts a request (a row of the table exists).
    static bool Accepts(GameState from, GameState requested);

private:
    // What leaving each state does, whatever the request.
    void LeaveState(GameState left);
    void LeaveScreen(GScreen* screen);
    void LeaveLodge();
    void LeaveTrophyRoom();
    void StopHuntFrames();
    // What a change does on arrival, one per kind of row.
    void ShowScreen(GameState screen);
    void ClearAndShowScreen(GameState screen);
    void BackToLodge(GameState);
    void ClearAndBackToLodge(GameState);
    void CreditsToLodge(GameState);
    void RangeToMap(GameState);
    void ShowHunt(GameState);
    void ResumeHunt(GameState);
    void ResumeRange(GameState);
    void Suspend(GameState);
    void SuspendMap(GameState);
    void SuspendHunt(GameState);
    void Quit(GameState);
    void ClearAndQuit(GameState);
    void StartHunt(GameState);
    // The command line's hunt: a new hunt with the saved settings, in the
    // area named or the one the hunter starts in, without the lodge or the map.
    void StartHuntAtOnce();

    // Moves to a screen state with its entered flag cleared.
    void EnterScreenState(int screen);
    void LodgeAgain();
    void ResetCheats();
    void QuitAction();
    void CloseLoading();
    // Makes the screen on its first use and shows it; false when it cannot be
    // shown.
    static bool EnterScreen(GScreen* screen);

    // Message handling pieces (game/wndproc.cpp).
    plat::LResult OnActivateApp(bool active);
    plat::LResult OnNotify(const plat::NotifyHeader* header, plat::WParam id);
    void OnKeyDown(int key);
    void GoHunting();
    plat::LResult DefaultProcessing(plat::Window* window, std::uint32_t message,
                                    plat::WParam wParam, plat::LParam lParam);
    void SendKillFocus(plat::Window* target);
    void FocusMainWindow();
    void ShowMainWindow(int command);

    // The main loop's pieces (game/main_loop.cpp).
    void DispatchOneMessage();
    void DrawDueFrame();
    void LodgeAnimation();

    // Release of every game object on the destroy message (game/release.cpp).
    void ReleaseObjects();
    void DeleteGameObjects();

    // The lodge's animated corner.
    bool lodgeAnimationStarted = false;
    std::uint32_t lodgeRedrawTick = 0;
    std::uint32_t chimneyFrameTick = 0;
    // Passes still needed to bring the current smoke frame onto both pages.
    int lodgePassesToShow = 0;
};
