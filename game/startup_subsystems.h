#pragma once
// GStartupSubsystems: the subsystems of the game as far as they exist: the
// system information, the splash, the display device with its viewports and
// sprite lists, the sound system with the game's sound table, the control
// sprite file and the lodge buttons, the lodge and credits screens, the
// scenes, the game sounds (ambient sounds and spoken remarks), the typed
// codes, screenshots and help. The screens of the hunt (map, hunting view,
// target range, trophy room) and its dialogs (set-up, kill report) are not
// part of it yet: those screens' Enter reports that they cannot be shown, so
// the game stays at the lodge.

#include "game/subsystems.h"
#include "ids/control_sets.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

class GLodge;
class GSprite;
class GTamberGame;
class GAnimalWorld;
class GGameAnimalHost;
class GGameWorldHost;

class GStartupSubsystems : public GMissingSubsystems {
public:
    GStartupSubsystems();
    ~GStartupSubsystems() override;
    GStartupSubsystems(const GStartupSubsystems&) = delete;
    GStartupSubsystems& operator=(const GStartupSubsystems&) = delete;

    // Hotspot positions and the button ids of the lodge sign, in the order the
    // buttons are made.
    struct LodgeButtonPlace {
        int id;
        int x;
        int y;
    };
    static constexpr LodgeButtonPlace kLodgeButtons[5] = {{control_set::LodgeGoHunting, 98, 235},
                                                          {control_set::LodgeCredits, 109, 353},
                                                          {control_set::LodgeTrophyRoom, 89, 269},
                                                          {control_set::LodgeHelp, 123, 312},
                                                          {control_set::LodgeQuit, 89, 388}};

    // Where a picture of the given size is drawn centred in a client area, never
    // at a negative position.
    static plat::Point SplashPosition(int clientWidth, int clientHeight, int imageWidth,
                                      int imageHeight);

    void CreateSpriteLists(GTamberGame& game) override;
    void CreateScreens(GTamberGame& game) override;
    void GatherSystemInfo(GTamberGame& game) override;
    void ShowSplash(GTamberGame& game) override;
    bool InitGraphics(GTamberGame& game, int& errorCode) override;
    bool InitSound(GTamberGame& game) override;
    bool InitControls(GTamberGame& game) override;

    void SetButtonState(GButton& button, int state) override;
    void ShowButton(GButton& button, bool show) override;
    plat::Window* ButtonWindow(GButton& button) override;

    void SuspendDisplay(GTamberGame& game) override;
    void ResumeDisplay(GTamberGame& game) override;
    void RestoreSystemColours(GTamberGame& game) override;
    void FillScreens(GTamberGame& game, int colour) override;
    void AddDirtyAfterNext(GTamberGame& game, const plat::Rect& rect) override;
    void RedrawDirty(GTamberGame& game) override;
    void FlipPrimary(GTamberGame& game) override;
    int ScrollFullViewport(GTamberGame& game, int dx, int dy) override;
    void ShiftFullViewport(GTamberGame& game, int dx) override;

    // The sounds on the sound system, the typed codes, screenshots and the
    // help through openDocument (game/services).
    std::unique_ptr<GGameSounds> CreateSounds(GTamberGame& game) override;
    std::unique_ptr<GTypedCodesInput> CreateTypedCodes(GTamberGame& game) override;
    std::unique_ptr<GDesktopServices> CreateDesktopServices(GTamberGame& game) override;

    // The hunting world (hunt_objects.cpp): the hunter, the hunting map and
    // the scene.
    void CreateHuntObjects(GTamberGame& game) override;

    // How the help document is opened: with the desktop's opener. Set before
    // the game object is made.
    std::function<bool(const std::filesystem::path&)> openDocument;

    // The lodge's smoke sprite; null before the first lodge entry.
    GSprite* Chimney() const;

    // The animals' world, made with the hunt objects and kept for the run.
    GAnimalWorld* Animals(GTamberGame& game);
    void ReleaseAnimalSprites(GTamberGame& game) override;

private:
    // What the world asks of the game.
    std::unique_ptr<GGameWorldHost> worldHost;
    // What the animals ask of the game, and the animals' world.
    std::unique_ptr<GGameAnimalHost> animalHost;
    std::unique_ptr<GAnimalWorld> animalWorld;
    // The lodge made by CreateScreens (the game owns it).
    GLodge* lodge = nullptr;
};
