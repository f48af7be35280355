#pragma once
// GHuntingWnd: the first-person view of a hunt. Over the wrapping panorama of
// the area (2560 pixels around) the game draws the scenery and the animals,
// the weapon, the weather and the control bar. The view owns what belongs
// only to a hunt — the panorama picture, the binoculars, the control bar, the
// weather and the hunter's weapon maker — and turns the mouse, the keys and
// the control bar's commands into actions on the hunter, its weapon, the
// animals and the game.
//
// Three input modes follow from the control bar: aiming while the weapon
// button is checked, the binoculars while their button is checked (and the
// weapon's is not), free otherwise. In aiming and binocular modes the cursor
// is hidden and held at (320, 210); each move scrolls the view by its offset
// from there (by a part of it through the binoculars). In free mode the game's
// edge scrolling turns the view.
//
// The game reaches the view through the screen operations; the view asks the
// game for what it does not own through its host.

#include "engine/base/wnd.h"
#include "engine/screen/hunting_screen.h"
#include "hunt/instruments/binocular_picture.h"
#include "hunt/instruments/look_cursor.h"
#include "hunt/view/hunt_codes.h"
#include "hunt/weather/weather.h"
#include "weapons/blast_world.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plat {
class Random;
}
class GAnimalWorld;
class GDXSound;
class GGraphics;
class GGraphicsInfo;
class GHunter;
class GHuntControlBar;
class GHuntingMap;
class GHuntingWeapon;
class GHuntingWeaponMaker;
class GImage;
class GPalette;
class GScene;
class GSprite;
class GSpriteList;
class GSpriteMap;
class GSurface;
class GViewport;
class GZoom;
struct ZoomParticle;

// What the view works with. The scene's sprite file and surface change with
// the area, so the view asks for them again at each entry.
struct GHuntingDevices {
    GGraphics* graphics = nullptr;
    GGraphicsInfo* graphicsInfo = nullptr;
    GDXSound* sound = nullptr;
    GSurface* controlSurface = nullptr;
    GSpriteMap* controlSprites = nullptr;
    GSpriteMap* sceneSprites = nullptr;
    GSurface* sceneSurface = nullptr;
    GViewport* fullViewport = nullptr;
    GSpriteList* backgroundSprites = nullptr;
    GHunter* hunter = nullptr;
    GHuntingMap* huntingMap = nullptr;
    GScene* scene = nullptr;
    GAnimalWorld* animals = nullptr;
    plat::Window* mainWindow = nullptr;
    plat::Random* random = nullptr;
};

class GHuntingHost : public GWeatherHost {
public:
    virtual GHuntingDevices HuntDevices() = 0;
    // The hunting area of the hunt (1 to 4).
    virtual int Area() const = 0;
    // The map button and Escape in free mode.
    virtual void RequestMap() = 0;
    // The quit button: back to the lodge, the weather of the hunt gone.
    virtual void QuitHunt() = 0;
    virtual void Speak(int kind, int chance) = 0;
    virtual void AdvanceLoading(int steps) = 0;
    virtual void OpenHelp() = 0;
    // F10: a screenshot.
    virtual void SystemKey(plat::WParam key, plat::LParam lParam) = 0;
    // Extra scroll for the next frame.
    virtual void AddPendingScroll(int dx, int dy) = 0;
    virtual bool ScrollPending() const = 0;
};

class GHuntingWnd : public GWnd, public GHuntingScreen, private GBlastWorld {
public:
    static constexpr int kCentreX = look_cursor::kCentreX;
    static constexpr int kCentreY = look_cursor::kCentreY;
    static constexpr int kBinocularFrame = 61;
    static constexpr int kBinocularBottom = binocular_picture::kBottom;
    static constexpr int kStartScrollX = 1600;
    static constexpr int kStartScrollY = 188;

    explicit GHuntingWnd(GHuntingHost& host);
    ~GHuntingWnd() override;

    bool Enter() override;
    void Leave() override;
    void DrawFrame() override;
    plat::Window* Window() override { return this; }

    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

    // Takes the weather's lightning out of the background list, before the
    // list is emptied (which would delete it).
    void WithdrawLightning();
    void RefreshControlBar() override;
    void EmptyBackgroundSprites(GSpriteList* list) override;

    void ShowControlBar();
    void HideControlBar();
    // Plays a game call at a random pitch around its own.
    void PlayCall(std::int32_t id);

    // The input modes.
    bool Aiming() const;
    bool BinocularsUp() const;

    bool Active() const { return active; }
    bool ShotPending() const { return shotPending; }
    GHuntControlBar* ControlBar() const { return controlBar.get(); }
    GZoom* BinocularView() const { return binocularView.get(); }
    GSprite* BinocularSprite() const { return binocularSprite.get(); }
    GSurface* BackgroundSurface() const { return backgroundSurface.get(); }
    GWeather* Weather() const { return weather.get(); }
    const GHuntCodes& Codes() const { return codes; }
    double Magnification() const;

protected:
    bool Create() override;

private:
    bool PrepareScene();
    void LoadNearestSpecies();
    void LoadSceneSounds();
    void UnloadSceneSounds();
    void DrawWeatherParticles();
    void FeedZoomParticles();
    void HandleShotResult();
    GHuntingWeapon* HuntingWeapon() const;

    // Input (hunting_input.cpp).
    void OnMouseMove(int x, int y);
    void OnLeftButton();
    void OnRightButton();
    void OnKeyDown(int key);
    void OnCharacter(int character);
    plat::LResult OnCommand(int id);
    void SetMagnification(double m);
    void CaptureCursor();
    void FreeCursor();
    void PutBinocularsDown();
    void SoundOnce(std::int32_t id);

    // The blast of the rocket launcher reaches the scene and the animals.
    GroundPoint ScreenToMap(int x, int y) override;
    void KillAnimalNear(double x, double y) override;

    GHuntingHost& host;
    GHuntingDevices devices;
    std::unique_ptr<GHuntControlBar> controlBar;
    bool active = false;
    std::unique_ptr<GImage> background;
    std::unique_ptr<GSurface> backgroundSurface;
    // The panorama's colours, shown while the view is (the display keeps a
    // pointer to it).
    std::unique_ptr<GPalette> palette;
    std::unique_ptr<GSprite> binocularSprite;
    std::unique_ptr<GZoom> binocularView;
    bool shotPending = false;
    GHuntCodes codes;
    std::unique_ptr<GWeather> weather;
    std::unique_ptr<GHuntingWeaponMaker> weaponMaker;
    int enteredArea = 0;
    // The particles of the weather as the binoculars draw them, and the
    // pictures they are drawn with.
    std::unique_ptr<std::vector<ZoomParticle>> zoomSnow;
    std::unique_ptr<std::vector<ZoomParticle>> zoomRain;
    std::unique_ptr<GSprite> snowPicture;
    std::unique_ptr<GSprite> rainPicture;
};
