#pragma once
// A game object on the headless backend with the test clock, its subsystems
// replaced by RecordingSubsystems: every call the game makes into them is written
// to one event log, together with the deletion of the objects the subsystems hand
// out and the focus messages that probe windows receive. Tests assert on the
// log, the game's fields and the window system.

#include "app/tamber_app.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/hunt/kill_sighting.h"
#include "engine/screen/hunting_screen.h"
#include "engine/screen/trophy_room_screen.h"
#include "game/screens/lodge_screen.h"
#include "game/subsystems.h"
#include "game/tamber_game.h"
#include "plat/headless_backend.h"
#include "plat/window.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace test {

// Everything that happened, in order.
std::vector<std::string>& EventLog();

// A stand-in object of a subsystem's type: never used as one, only owned,
// passed around and deleted; its deletion is logged as "delete <name>".
struct FakeTag {
    std::string name;
};
template <typename T> T* MakeFake(std::string name) {
    return reinterpret_cast<T*>(new FakeTag{std::move(name)});
}
template <typename T> const std::string& FakeName(T& object) {
    return reinterpret_cast<FakeTag*>(&object)->name;
}
template <typename T> void DeleteFake(T* object) {
    FakeTag* tag = reinterpret_cast<FakeTag*>(object);
    EventLog().push_back("delete " + tag->name);
    delete tag;
}
template <typename T> void PutFake(GOwned<T>& field, std::string name) {
    field.reset(MakeFake<T>(std::move(name)), &DeleteFake<T>);
}

// A window that logs the focus and activation messages it receives.
class ProbeWnd : public plat::Window {
public:
    explicit ProbeWnd(std::string name) : name_(std::move(name)) {}
    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

private:
    std::string name_;
};

class RecordingSubsystems : public GMissingSubsystems {
public:
    // Results the subsystems give.
    bool graphicsOk = true;
    int graphicsError = 0;
    bool soundOk = true;
    bool controlsOk = true;
    bool enterOk = true;
    bool offerTaken = false;
    int setupResult = 1;
    GKillSighting sighting;
    int viewportLeft = 0;
    plat::Window* creditsButtonWindow = nullptr;
    // Kill sightings asked for (once per hunting turn while a kill is
    // pending); past sightLimit (when set) the game's loop is stopped.
    int sightings = 0;
    int sightLimit = 0;
    std::function<void()> onShowLodge;
    // Called on every hunting-view frame (a test can stop the loop there).
    std::function<void(GTamberGame&)> onHuntingFrame;

    void Log(const std::string& event) { EventLog().push_back(event); }

    void CreateSpriteLists(GTamberGame& game) override;
    // Recording screens in every screen field of the game, and a recording
    // hunt session (its calls logged under the names of the hunt's steps).
    void CreateScreens(GTamberGame& game) override;
    void GatherSystemInfo(GTamberGame&) override { Log("GatherSystemInfo"); }
    void ShowSplash(GTamberGame&) override { Log("ShowSplash"); }
    bool InitGraphics(GTamberGame& game, int& errorCode) override;
    bool InitSound(GTamberGame& game) override;
    bool InitControls(GTamberGame& game) override;
    void CreateHuntObjects(GTamberGame& game) override;
    void SetButtonState(GButton&, int state) override;
    void ShowButton(GButton&, bool show) override;
    plat::Window* ButtonWindow(GButton&) override { return creditsButtonWindow; }
    void SuspendDisplay(GTamberGame&) override { Log("SuspendDisplay"); }
    void ResumeDisplay(GTamberGame&) override { Log("ResumeDisplay"); }
    void RestoreSystemColours(GTamberGame&) override { Log("RestoreSystemColours"); }
    void FillScreens(GTamberGame&, int colour) override;
    void AddDirtyAfterNext(GTamberGame&, const plat::Rect& rect) override;
    void RedrawDirty(GTamberGame&) override { Log("RedrawDirty"); }
    void FlipPrimary(GTamberGame&) override { Log("FlipPrimary"); }
    int ScrollFullViewport(GTamberGame&, int dx, int dy) override;
    void ShiftFullViewport(GTamberGame&, int dx) override;
    // What the hunting view answers to the kill retrieval check.
    GKillSighting SightPendingKill(GTamberGame& game);
    void ReleaseAnimalSprites(GTamberGame&) override { Log("ReleaseAnimalSprites"); }
    // Services that log their calls under the names of the game's calls.
    std::unique_ptr<GGameSounds> CreateSounds(GTamberGame& game) override;
    std::unique_ptr<GTypedCodesInput> CreateTypedCodes(GTamberGame& game) override;
    std::unique_ptr<GDesktopServices> CreateDesktopServices(GTamberGame& game) override;

    bool Entered(const std::string& what) {
        Log(what + (enterOk ? "" : " (fails)"));
        return enterOk;
    }
    void LogId(const std::string& what, int id) { Log(what + " " + std::to_string(id)); }
};

// A screen that logs its calls under the names given (an empty name logs
// nothing) and enters as the subsystems' enterOk says.
struct ScreenNames {
    std::string create, enter, leave, draw;
};
template <typename Base> class RecordingScreen : public Base {
public:
    RecordingScreen(RecordingSubsystems& owner, ScreenNames screenNames)
        : subsystems(owner), names(std::move(screenNames)) {}
    bool Enter() override { return subsystems.Entered(names.enter); }
    void Leave() override { LogIfNamed(names.leave); }
    void DrawFrame() override { LogIfNamed(names.draw); }
    plat::Window* Window() override { return nullptr; }

protected:
    bool Create() override {
        LogIfNamed(names.create);
        return true;
    }
    void LogIfNamed(const std::string& name) {
        if (!name.empty()) {
            subsystems.Log(name);
        }
    }
    RecordingSubsystems& subsystems;
    ScreenNames names;
};

// The application on the headless backend, with a profile store in a
// temporary folder. The game is linked and the program active.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    GTamberGame& game() { return *app->game; }
    GTamberWnd& mainWindow() { return *app->mainWindow; }

    // Brings the game to the given state as a successful start-up would
    // leave it (display, sound and lodge buttons made), with every entry
    // action done, and clears the event log.
    void StartUpTo(GameState state);
    // Dispatches every waiting message (no state steps run).
    void DispatchAll();
    // Sends a notify message from a control.
    plat::LResult Notify(int id, int code, plat::Window* from = nullptr);

    plat::HeadlessBackend* backend = nullptr;
    RecordingSubsystems* subsystems = nullptr;
    std::unique_ptr<GTamberApp> app;
    std::filesystem::path configDir;
};

} // namespace test
