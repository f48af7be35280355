#include "tests/game/shell/game_fixture.h"

#include "plat/message_loop.h"
#include "plat/profile.h"

#include <cstdlib>
#include <random>

namespace test {

std::vector<std::string>& EventLog() {
    static std::vector<std::string> log;
    return log;
}

plat::LResult ProbeWnd::WindowProc(std::uint32_t message, plat::WParam wParam,
                                   plat::LParam lParam) {
    if (message == plat::msg::KillFocus) {
        EventLog().push_back(name_ + " loses focus");
    } else if (message == plat::msg::SetFocus) {
        EventLog().push_back(name_ + " gets focus");
    }
    return DefWindowProc(message, wParam, lParam);
}

void RecordingParts::CreateSpriteLists(GTamberGame& game) {
    PutFake(game.backgroundSprites, "backgroundSprites");
    PutFake(game.overlaySprites, "overlaySprites");
    PutFake(game.sceneSprites, "sceneSprites");
}

bool RecordingParts::InitGraphics(GTamberGame& game, int& errorCode) {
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

bool RecordingParts::InitSound(GTamberGame& game) {
    Log("InitSound");
    PutFake(game.sound, "sound");
    return soundOk;
}

bool RecordingParts::InitControls(GTamberGame& game) {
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
    game.lodgeButtons = {game.huntButton.get(), game.creditsSignButton.get(),
                         game.trophyButton.get(), game.helpButton.get(), game.quitButton.get()};
    return true;
}

void RecordingParts::CreateHuntObjects(GTamberGame& game) {
    Log("CreateHuntObjects");
    PutFake(game.hunter, "hunter");
    PutFake(game.huntingMap, "huntingMap");
    PutFake(game.scene, "scene");
}

void RecordingParts::SetButtonState(GButton& button, int state) {
    Log(FakeName(button) + " state " + std::to_string(state));
}

void RecordingParts::ShowButton(GButton& button, bool show) {
    Log(FakeName(button) + (show ? " shown" : " hidden"));
}

void RecordingParts::DrawHuntingView(GTamberGame& game) {
    Log("DrawHuntingView");
    if (onHuntingFrame) {
        onHuntingFrame(game);
    }
}

GKillSighting RecordingParts::SightPendingKill(GTamberGame& game) {
    if (++sightings > sightLimit && sightLimit > 0) {
        game.running = 0;
    }
    return sighting;
}

bool RecordingParts::OfferKill(GTamberGame&) {
    Log(offerTaken ? "OfferKill (taken)" : "OfferKill (not taken)");
    return offerTaken;
}

void RecordingParts::SetTrophyRoomButtons(GTamberGame&, int state, bool show) {
    Log("trophy buttons state " + std::to_string(state) + (show ? " shown" : " hidden"));
}

int RecordingParts::RunHuntSetup(GTamberGame&) {
    LogId("RunHuntSetup", setupResult);
    return setupResult;
}

void RecordingParts::ForwardActivationToSetup(GTamberGame&, bool active) {
    LogId("ForwardActivationToSetup", active ? 1 : 0);
}

void RecordingParts::AdvanceLoading(GTamberGame&, int steps) {
    LogId("AdvanceLoading", steps);
}

bool RecordingParts::LoadScene(GTamberGame& game) {
    LogId("LoadScene", game.area);
    return true;
}

void RecordingParts::FillScreens(GTamberGame&, int colour) {
    LogId("FillScreens", colour);
}

void RecordingParts::AddDirtyAfterNext(GTamberGame&, const plat::Rect& r) {
    Log("AddDirtyAfterNext " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
        std::to_string(r.right) + "," + std::to_string(r.bottom));
}

bool RecordingParts::AdvanceChimney(GTamberGame&) {
    Log("AdvanceChimney");
    return true;
}

int RecordingParts::ScrollFullViewport(GTamberGame&, int dx, int dy) {
    Log("ScrollFullViewport " + std::to_string(dx) + "," + std::to_string(dy));
    viewportLeft += dx;
    return viewportLeft;
}

void RecordingParts::ShiftFullViewport(GTamberGame&, int dx) {
    LogId("ShiftFullViewport", dx);
    viewportLeft += dx;
}

void RecordingParts::SetHunterFacing(GTamberGame&, int x) {
    LogId("SetHunterFacing", x);
}

void RecordingParts::UpdateHuntingMap(GTamberGame&, bool mapShown) {
    LogId("UpdateHuntingMap", mapShown ? 1 : 0);
}

void RecordingParts::SetSoundPosition(GTamberGame&, int id, int position) {
    Log("SetSoundPosition " + std::to_string(id) + " " + std::to_string(position));
}

void RecordingParts::Speak(GTamberGame&, int kind, int chance) {
    Log("Speak " + std::to_string(kind) + " " + std::to_string(chance));
}

void GameFixture::SetUp() {
    EventLog().clear();
    backend = &plat::InstallHeadlessBackend();
    backend->SetClock(100000);
    configDir = std::filesystem::temp_directory_path() /
                ("kvrn-game-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(configDir);
    setenv("XDG_CONFIG_HOME", configDir.c_str(), 1);
    GHuntSettings::Get() = GHuntSettings{};

    auto recording = std::make_unique<RecordingParts>();
    parts = recording.get();
    app = std::make_unique<GTamberApp>(std::move(recording));
    app->InitInstance();
    backend->FocusGained();
    DispatchAll();
    EventLog().clear();
}

void GameFixture::TearDown() {
    app.reset();
    plat::ResetWindowSystem();
    std::error_code ignored;
    std::filesystem::remove_all(configDir, ignored);
}

void GameFixture::StartUpTo(GameState target) {
    GTamberGame& g = game();
    int errorCode = 0;
    parts->InitGraphics(g, errorCode);
    parts->InitSound(g);
    parts->InitControls(g);
    parts->CreateHuntObjects(g);
    g.framesEnabled = 1;
    g.state = target;
    g.startEntered = g.splashEntered = g.lodgeEntered = g.trophyRoomEntered = 1;
    g.creditsEntered = g.mapEntered = g.targetRangeEntered = g.huntViewOpened = 1;
    mainWindow().SetFocus();
    DispatchAll();
    EventLog().clear();
}

void GameFixture::DispatchAll() {
    plat::Message m;
    while (plat::PeekMessage(&m)) {
        plat::TranslateMessage(m);
        plat::DispatchMessage(m);
    }
}

plat::LResult GameFixture::Notify(int id, int code, plat::Window* from) {
    plat::NotifyHeader header{from, static_cast<std::uintptr_t>(id), code};
    return mainWindow().SendMessage(plat::msg::Notify, static_cast<plat::WParam>(id),
                                    reinterpret_cast<plat::LParam>(&header));
}

} // namespace test
