#pragma once
// GTargetRangeWnd: the target range. Six paper targets stand at fixed
// bearings and distances in the range's panorama; the player raises the
// weapon of the hunt settings, aims by moving the mouse (which scrolls the
// view) and fires. Every hit leaves a bullet hole, or an arrow for the bow,
// scaled like the target it struck; a hit in a target's bullseye square earns
// a spoken compliment after a short pause, a miss sometimes a reproach. The
// binoculars show a magnified inset.
//
// The range is handed what it draws and shoots with at each entry (the scene
// file of the range is loaded by the hunt start); it reaches the game only
// through its host.

#include "engine/base/wnd.h"
#include "engine/screen/screen.h"
#include "plat/rect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace plat {
class Random;
}
class GDXSound;
class GGraphics;
class GHunter;
class GHuntingWeapon;
class GHuntingWeaponMaker;
class GImage;
class GPalette;
class GScaledSprite;
class GScene;
class GSprite;
class GSpriteList;
class GSpriteMap;
class GSurface;
class GTargetControlBarDlg;
class GViewport;
class GWeaponMaker;
class GZoom;

struct GTargetRangeDevices {
    GGraphics* graphics = nullptr;
    GDXSound* sound = nullptr;
    GSurface* controlSurface = nullptr;
    GSpriteMap* controlSprites = nullptr;
    GSurface* sceneSurface = nullptr; // made from the range's scene file
    GSpriteMap* sceneSprites = nullptr;
    GViewport* fullViewport = nullptr;
    GSpriteList* backgroundSprites = nullptr;
    GHunter* hunter = nullptr;
    GScene* scene = nullptr;
    plat::Random* random = nullptr;
    plat::Window* parent = nullptr;
};

class GTargetRangeHost {
public:
    virtual ~GTargetRangeHost() = default;
    // What the range works with; asked at each entry.
    virtual GTargetRangeDevices RangeDevices() = 0;
    virtual void RequestMap() = 0;
    virtual void RequestLodge() = 0;
    // Extra scroll of the view for the next frame, and whether any is waiting.
    virtual void ScrollView(int dx, int dy) = 0;
    virtual bool ScrollPending() const = 0;
    virtual void AdvanceLoading(int steps) = 0;
    // The activation and F10, for the main window's handler.
    virtual void ForwardToMainWindow(std::uint32_t message, plat::WParam wParam,
                                     plat::LParam lParam) = 0;
};

class GTargetRangeWnd : public GWnd, public GScreen {
public:
    static constexpr int kTargetCount = 6;
    static constexpr std::uint32_t kComplimentPause = 250; // ms
    static constexpr int kReproachChance = 25;             // percent, after a hit off the bullseyes
    static constexpr int kMarkKind = 2;                    // sprite kind of holes and arrows
    static constexpr int kViewDown = 250;                  // the view starts this far down

    explicit GTargetRangeWnd(GTargetRangeHost& host);
    ~GTargetRangeWnd() override;

    bool Enter() override;
    void Leave() override;
    void DrawFrame() override;
    plat::Window* Window() override { return this; }

    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

    // Removes every hole and arrow and has their part of the screen redrawn.
    void ClearHoles();

    bool Active() const { return active; }
    bool ShotPending() const { return shotPending; }
    GTargetControlBarDlg* ControlBar() const { return controlBar.get(); }
    GZoom* Zoom() const { return zoom.get(); }
    GSprite* BinocularSprite() const { return binocularSprite.get(); }
    const std::array<GScaledSprite*, kTargetCount>& Targets() const { return targets; }
    const std::vector<GScaledSprite*>& Marks() const { return marks; }
    GHuntingWeapon* Weapon() const;

protected:
    bool Create() override;

private:
    bool BuildRange();
    void HandleShot();
    void MarkHit(GHuntingWeapon& weapon);
    // The first target whose bullseye the point struck, or -1.
    int BullseyeStruck(int x, int y) const;
    void Restart(std::int32_t sound) const;
    void Reproach() const;
    void CaptureMouse();
    void ReleaseMouse();
    void OnMouseMove(int x, int y);
    void OnEscape();
    void PutDownWeapon();
    void PutDownBinoculars();
    void ChangeMagnification(int key);
    void OnClick(int id);

    GTargetRangeHost& host;
    GTargetRangeDevices devices;
    bool active = false;
    std::unique_ptr<GTargetControlBarDlg> controlBar;
    std::unique_ptr<GSurface> rangeSurface;
    std::unique_ptr<GImage> rangePicture;
    std::unique_ptr<GPalette> palette; // the one put up, kept while it is in use
    std::unique_ptr<GSprite> binocularSprite;
    std::unique_ptr<GZoom> zoom;
    bool shotPending = false;
    // The range's own weapon maker, lent to the hunter while the range is up;
    // the hunter's maker and view are given back on leaving.
    std::unique_ptr<GHuntingWeaponMaker> weaponMaker;
    GWeaponMaker* huntersMaker = nullptr;
    plat::Window* huntersView = nullptr;
    // Not owned: they belong to the background sprite list.
    std::array<GScaledSprite*, kTargetCount> targets{};
    std::vector<GScaledSprite*> marks;
};
