/*
 * Builds a game whose collaborators only record: screens, hunt session, sounds, typed codes and
 * desktop services append lines to one process-wide log and give answers that a test can partly
 * set. Objects that the game merely owns are name tags placed in its owning fields, so their
 * deletion shows up in the log as well. SetUp passes ownership of the recording subsystems to the
 * application and keeps a plain pointer for changing the answers. StartUpTo calls the init
 * functions directly and forces a state, skipping the start-up steps. Both end by dispatching
 * waiting messages and clearing the log, so a test sees what it caused itself.
 */
#include "tests/game/shell/game_fixture.h"

#include "plat/message_loop.h"
#include "plat/profile.h"

#include <cstdlib>
#include <random>

namespace test {

// The log is built on first use and handed out by reference, so callers append to it and clear it
// in place. It outlives a single test, which is why SetUp has to empty it. An iterator into it may
// go stale with the next logged event.
std::vector<std::string>& EventLog() {
    static std::vector<std::string> log;
    return log;
}

// The line is written before the default processing, so anything that processing causes comes
// later in the log. Focus messages are passed on like the others.
plat::LResult ProbeWnd::WindowProc(std::uint32_t message, plat::WParam wParam,
                                   plat::LParam lParam) {
    if (message == plat::msg::KillFocus) {
        EventLog().push_back(name_ + " loses focus");
    } else if (message == plat::msg::SetFocus) {
        EventLog().push_back(name_ + " gets focus");
    }
    return DefWindowProc(message, wParam, lParam);
}

// The creation itself leaves no line; these lists show up only as "delete sceneSprites" and the
// like when the game lets go of them.
void RecordingSubsystems::CreateSpriteLists(GTamberGame& game) {
    PutFake(game.backgroundSprites, "backgroundSprites");
    PutFake(game.overlaySprites, "overlaySprites");
    PutFake(game.sceneSprites, "sceneSprites");
}

namespace {

// The lodge and the credits always show; the lodge's smoke always moves.
class RecordingLodge : public RecordingScreen<GLodgeScreen> {
public:
    using RecordingScreen::RecordingScreen;
    // Replaces the base's Enter, so enterOk has no influence on the lodge. The hook runs after the
    // line is written, so events a test causes in it come after "ShowLodge".
    bool Enter() override {
        subsystems.Log("ShowLodge");
        if (subsystems.onShowLodge) {
            subsystems.onShowLodge();
        }
        return true;
    }
    bool AdvanceSmoke() override {
        subsystems.Log("AdvanceChimney");
        return true;
    }
};

class RecordingCredits : public RecordingScreen<GScreen> {
public:
    using RecordingScreen::RecordingScreen;
    bool Enter() override {
        subsystems.Log("ShowCredits");
        return true;
    }
};

// The hunting view logs the game's calls into it under their names.
class RecordingHuntingView : public RecordingScreen<GHuntingScreen> {
public:
    RecordingHuntingView(RecordingSubsystems& owner, GTamberGame& game)
        : RecordingScreen(owner, {"", "EnterHuntingView", "LeaveHuntingView", "DrawHuntingView"}),
          game(game) {}
    // This is a real object and not a name tag, so it has to write its own "delete" line in the
    // form DeleteFake uses. The subsystems must still be alive at that point.
    ~RecordingHuntingView() override { subsystems.Log("delete huntingView"); }
    void SetHunterFacing(int x) override { subsystems.Log("SetHunterFacing " + std::to_string(x)); }
    void PauseHuntingClock() override { subsystems.Log("PauseHuntingClock"); }
    // The animal is not read, because a test may pass a name tag cast to that type. The answer
    // comes from the subsystems, which also count the question.
    GKillSighting SightPendingKill(GAnimal*) override { return subsystems.SightPendingKill(game); }
    void RefreshControlBar() override { subsystems.Log("RefreshControlBar"); }
    void EmptyBackgroundSprites(GSpriteList*) override { subsystems.Log("EmptyBackgroundSprites"); }
    // Logs the frame itself instead of leaving it to the base, because the hook must run on the
    // same call; a test can clear the game's running flag there to end the loop.
    void DrawFrame() override {
        subsystems.Log("DrawHuntingView");
        if (subsystems.onHuntingFrame) {
            subsystems.onHuntingFrame(game);
        }
    }

private:
    GTamberGame& game;
};

class RecordingTrophyRoom : public RecordingScreen<GTrophyRoomScreen> {
public:
    using RecordingScreen::RecordingScreen;
    bool OfferKill(GAnimal&) override {
        subsystems.Log(subsystems.offerTaken ? "OfferKill (taken)" : "OfferKill (not taken)");
        return subsystems.offerTaken;
    }
    void SetButtons(int state, bool show) override {
        subsystems.Log("trophy buttons state " + std::to_string(state) +
                       (show ? " shown" : " hidden"));
    }
    void ShowKillReport(GAnimal&) override { subsystems.Log("ShowKillReport"); }
};

// The hunt session's calls, logged; the set-up ends as setupResult says.
class RecordingHuntSession : public GHuntSession {
public:
    RecordingHuntSession(RecordingSubsystems& owner, GTamberGame& game)
        : subsystems(owner), game(game) {}
    // The result is both logged and returned. The tests use 1, the default, for an accepted set-up
    // and 2 for a cancelled one.
    int RunSetup() override {
        subsystems.LogId("RunHuntSetup", subsystems.setupResult);
        return subsystems.setupResult;
    }
    void ForwardActivationToSetup(bool active) override {
        subsystems.LogId("ForwardActivationToSetup", active ? 1 : 0);
    }
    void PrepareHunter() override { subsystems.Log("PrepareHunter"); }
    void UpdateHuntingMap(bool mapShown) override {
        subsystems.LogId("UpdateHuntingMap", mapShown ? 1 : 0);
    }
    void ShowLoading() override { subsystems.Log("ShowLoading"); }
    void AdvanceLoading(int steps) override { subsystems.LogId("AdvanceLoading", steps); }
    void CloseLoading() override { subsystems.Log("CloseLoading"); }
    bool LoadScene() override {
        // Logs the area as it stands at this call, so a test can tell whether the game had chosen
        // it before loading.
        subsystems.LogId("LoadScene", game.area);
        return true;
    }

private:
    RecordingSubsystems& subsystems;
    GTamberGame& game;
};

} // namespace

// The names are given in the order create, enter, leave, draw; the map, for example, logs
// "EnterMapView" when entered. The screens and the session keep a reference to this object, so it
// must outlive them.
void RecordingSubsystems::CreateScreens(GTamberGame& game) {
    game.lodgeScreen.reset(new RecordingLodge(*this, {"", "", "", "DrawChimney"}));
    game.creditsScreen.reset(new RecordingCredits(*this, {}));
    game.mapView.reset(
        new RecordingScreen<GScreen>(*this, {"", "EnterMapView", "LeaveMapView", "DrawMapView"}));
    game.huntingView.reset(new RecordingHuntingView(*this, game));
    game.targetRange.reset(new RecordingScreen<GScreen>(
        *this, {"", "EnterTargetRange", "LeaveTargetRange", "DrawTargetRange"}));
    game.trophyRoom.reset(new RecordingTrophyRoom(
        *this, {"CreateTrophyRoom", "EnterTrophyRoom", "LeaveTrophyRoom", ""}));
    game.huntSession.reset(new RecordingHuntSession(*this, game));
}

// The graphics object is stored before the result is decided, so a failed start still leaves the
// game something to release. The viewports, the info object and the ready flag come only with
// success, and errorCode is written only on failure.
bool RecordingSubsystems::InitGraphics(GTamberGame& game, int& errorCode) {
    Log("InitGraphics");
    PutFake(game.graphics, "graphics");
    if (!graphicsOk) {
        errorCode = graphicsError;
        return false;
    }
    PutFake(game.fullViewport, "fullViewport");
    PutFake(game.upperViewport, "upperViewport");
    PutFake(game.graphicsInfo, "graphicsInfo");
    game.graphicsReady = 1;
    return true;
}

// The sound object is stored even when soundOk is false, so a failure here also leaves an object
// to delete.
bool RecordingSubsystems::InitSound(GTamberGame& game) {
    Log("InitSound");
    PutFake(game.sound, "sound");
    return soundOk;
}

// Unlike graphics and sound, a failure here leaves the control fields untouched.
bool RecordingSubsystems::InitControls(GTamberGame& game) {
    Log("InitControls");
    if (!controlsOk) {
        return false;
    }
    PutFake(game.controlSprites, "controlSprites");
    PutFake(game.controlSurface, "controlSurface");
    PutFake(game.huntButton, "huntButton");
    PutFake(game.creditsSignButton, "creditsSignButton");
    PutFake(game.trophyButton, "trophyButton");
    PutFake(game.helpButton, "helpButton");
    PutFake(game.quitButton, "quitButton");
    // These are borrowed pointers, so the five owning fields must be filled first. When StartUpTo
    // runs twice in a test the buttons are replaced, and the list has to be rebuilt with them.
    game.lodgeButtons = {game.huntButton.get(), game.creditsSignButton.get(),
                         game.trophyButton.get(), game.helpButton.get(), game.quitButton.get()};
    return true;
}

void RecordingSubsystems::CreateHuntObjects(GTamberGame& game) {
    Log("CreateHuntObjects");
    PutFake(game.hunter, "hunter");
    PutFake(game.huntingMap, "huntingMap");
    PutFake(game.scene, "scene");
}

// The name is read by treating the button as a name tag, so this works only for buttons made with
// PutFake.
void RecordingSubsystems::SetButtonState(GButton& button, int state) {
    Log(FakeName(button) + " state " + std::to_string(state));
}

void RecordingSubsystems::ShowButton(GButton& button, bool show) {
    Log(FakeName(button) + (show ? " shown" : " hidden"));
}

GKillSighting RecordingSubsystems::SightPendingKill(GTamberGame& game) {
    // The count comes first in the condition so that it rises even without a limit. With a limit
    // of 1000 the 1001st question stops the loop; 0 means no limit.
    if (++sightings > sightLimit && sightLimit > 0) {
        game.running = 0;
    }
    return sighting;
}

void RecordingSubsystems::FillScreens(GTamberGame&, int colour) {
    LogId("FillScreens", colour);
}

void RecordingSubsystems::AddDirtyAfterNext(GTamberGame&, const plat::Rect& r) {
    Log("AddDirtyAfterNext " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
        std::to_string(r.right) + "," + std::to_string(r.bottom));
}

// Only dx changes the stored left edge, and it is neither clamped nor wrapped: from 2230 a step of
// 16 returns 2246. Wrapping is left to the game.
int RecordingSubsystems::ScrollFullViewport(GTamberGame&, int dx, int dy) {
    Log("ScrollFullViewport " + std::to_string(dx) + "," + std::to_string(dy));
    viewportLeft += dx;
    return viewportLeft;
}

// Completes the wrap: after 2246 a shift of -2560 leaves -314, and the later facing of 6 is that
// edge plus 320.
void RecordingSubsystems::ShiftFullViewport(GTamberGame&, int dx) {
    LogId("ShiftFullViewport", dx);
    viewportLeft += dx;
}

namespace {

void LogCall(const std::string& what, int value) {
    EventLog().push_back(what + " " + std::to_string(value));
}

class RecordingSounds : public GGameSounds {
public:
    void Stop(int id) override { LogCall("StopSound", id); }
    void SetPosition(int id, int position) override {
        LogCall("SetSoundPosition " + std::to_string(id), position);
    }
    void Play(int id) override { LogCall("PlaySound", id); }
    void Load(int id) override { LogCall("LoadSound", id); }
    void Unload(int id) override { LogCall("UnloadSound", id); }
    void Enable(bool on) override { LogCall("EnableSound", on ? 1 : 0); }
    void Restart(int id) override { LogCall("RestartSound", id); }
    void Speak(int kind, int chance) override { LogCall("Speak " + std::to_string(kind), chance); }
    void AmbientTurn() override { EventLog().push_back("AmbientTurn"); }
    // Reports success whatever the chance, so no randomness enters the tests; the line holds the
    // id and then the chance.
    bool PlayAmbient(int id, int chance) override {
        LogCall("PlayAmbient " + std::to_string(id), chance);
        return true;
    }
};

class RecordingTypedCodes : public GTypedCodesInput {
public:
    void MatchKey(int key) override { LogCall("MatchKeyCode", key); }
    void MatchCreditsCharacter(int c) override { LogCall("MatchCreditsCode", c); }
};

class RecordingDesktop : public GDesktopServices {
public:
    void TakeScreenshot() override { EventLog().push_back("TakeScreenshot"); }
    void OpenHelp() override { EventLog().push_back("OpenHelpViewer"); }
    void CloseHelp() override { EventLog().push_back("CloseHelpViewer"); }
};

} // namespace

std::unique_ptr<GGameSounds> RecordingSubsystems::CreateSounds(GTamberGame&) {
    return std::make_unique<RecordingSounds>();
}

std::unique_ptr<GTypedCodesInput> RecordingSubsystems::CreateTypedCodes(GTamberGame&) {
    return std::make_unique<RecordingTypedCodes>();
}

std::unique_ptr<GDesktopServices> RecordingSubsystems::CreateDesktopServices(GTamberGame&) {
    return std::make_unique<RecordingDesktop>();
}

void GameFixture::SetUp() {
    EventLog().clear();
    // The order matters: backend and clock come before the application, the profile folder before
    // anything can open a profile, and the settings are reset because they are shared by the tests
    // in this process.
    backend = &plat::InstallHeadlessBackend();
    backend->SetClock(100000);
    // The random suffix keeps test processes running at the same time out of each other's
    // profiles.
    configDir = std::filesystem::temp_directory_path() /
                ("kvrn-game-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(configDir);
    setenv("XDG_CONFIG_HOME", configDir.c_str(), 1);
    GHuntSettings::Get() = GHuntSettings{};

    auto recording = std::make_unique<RecordingSubsystems>();
    // Taken before the move, which leaves recording empty.
    subsystems = recording.get();
    app = std::make_unique<GTamberApp>(std::move(recording));
    app->InitInstance();
    backend->FocusGained();
    DispatchAll();
    EventLog().clear();
}

void GameFixture::TearDown() {
    // The application goes first, while the window system its windows belong to still exists.
    app.reset();
    plat::ResetWindowSystem();
    std::error_code ignored;
    // The error code overload keeps a folder that cannot be removed from throwing out of the
    // tear-down.
    std::filesystem::remove_all(configDir, ignored);
}

// The init results are ignored, so their answers should still be the successful ones. The entered
// flags keep the next step from running an entry action; a test that wants one clears its flag
// afterwards, as with huntViewOpened.
void GameFixture::StartUpTo(GameState target) {
    GTamberGame& g = game();
    int errorCode = 0;
    subsystems->InitGraphics(g, errorCode);
    subsystems->InitSound(g);
    subsystems->InitControls(g);
    subsystems->CreateHuntObjects(g);
    g.framesEnabled = 1;
    g.state = target;
    g.startEntered = g.splashEntered = g.lodgeEntered = g.trophyRoomEntered = 1;
    g.creditsEntered = g.mapEntered = g.targetRangeEntered = g.huntViewOpened = 1;
    mainWindow().SetFocus();
    DispatchAll();
    EventLog().clear();
}

// Runs until the queue is empty, so it also handles messages posted on the way, such as the
// character made from a key.
void GameFixture::DispatchAll() {
    plat::Message m;
    while (plat::PeekMessage(&m)) {
        plat::TranslateMessage(m);
        plat::DispatchMessage(m);
    }
}

// The header lives on this stack frame, which is enough because SendMessage returns only after the
// handler is done; a posted message would outlive it.
plat::LResult GameFixture::Notify(int id, int code, plat::Window* from) {
    plat::NotifyHeader header{from, static_cast<std::uintptr_t>(id), code};
    return mainWindow().SendMessage(plat::msg::Notify, static_cast<plat::WParam>(id),
                                    reinterpret_cast<plat::LParam>(&header));
}

} // namespace test
