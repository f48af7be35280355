#pragma once
// GMapViewWnd: the overhead map of the hunting area, between hunts and
// whenever the hunting view's map button is pressed. A 374 x 374 picture of
// the 10000 x 10000 unit area with its terrain, trees and features, the
// hunter's marker, an information picture telling what lies at the hunter's
// spot, and the tool bar. Dragging a route from the marker walks the hunter
// there while the world runs fast; the tool bar puts up a tree stand or bear
// bait, drops a marker, shows the animals in sight for a while, starts the
// hunt at the hunter's spot or goes back to the lodge.
//
// The view is handed the devices it draws with and the world it shows; the
// game reaches it through the screen operations and answers its requests
// through the host.

#include "engine/base/wnd.h"
#include "engine/screen/screen.h"
#include "hunt/map/map_codes.h"
#include "hunt/map/overhead_icons.h"
#include "plat/geometry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plat {
class Random;
}
class GDXSound;
class GGraphics;
class GHunter;
class GHuntingMap;
class GHuntSettings;
class GImage;
class GMapToolbarDlg;
class GSprite;
class GSpriteMap;
class GSurface;

struct GMapViewDevices {
    GGraphics* graphics = nullptr;
    GDXSound* sound = nullptr;
    GSurface* controlSurface = nullptr;
    GSpriteMap* controlSprites = nullptr;
    plat::Window* parent = nullptr;
    GHuntingMap* map = nullptr;
    plat::Random* random = nullptr;
    GHuntSettings* settings = nullptr;
};

class GMapViewHost {
public:
    virtual ~GMapViewHost() = default;
    // What the view draws with and shows; asked when the view is made.
    virtual GMapViewDevices MapDevices() = 0;
    // Starts the hunt in an area (1-4, 5 the target range).
    virtual void StartHunt(std::int32_t area) = 0;
    // Back to the lodge; the lodge button also ends the hunt's weather.
    virtual void RequestLodge(bool endWeather) = 0;
    virtual void OpenHelp() = 0;
    virtual void Speak(int kind, int chance) = 0;
    // The game's frame timer starts counting again from now.
    virtual void RestartFrameTimer() = 0;
    // F10 and the activation changes, for the main window's handler.
    virtual void ForwardToMainWindow(std::uint32_t message, plat::WParam wParam,
                                     plat::LParam lParam) = 0;
};

class GMapViewWnd : public GWnd, public GScreen {
public:
    static constexpr int kScreenResource = 144;
    static constexpr const char* kMapPicture = "Images\\smmap.bmp";
    static constexpr int kRouteColour = 9;          // the master palette's red
    static constexpr int kDragMargin = 9;           // the route's end stays this far inside
    static constexpr std::uint32_t kWalkFrame = 27; // milliseconds per walking frame
    static constexpr plat::Point kInformationAt{439, 28};
    static constexpr plat::Rect kViewRect{0, 0, 640, 415};

    explicit GMapViewWnd(GMapViewHost& host);
    ~GMapViewWnd() override;

    bool Enter() override;
    void Leave() override;
    // The game's due frames redraw the whole view.
    void DrawFrame() override { Draw(); }
    plat::Window* Window() override { return this; }

    // Redraws the view: the route while one is dragged, else the layers, the
    // information picture and the marker; then shows it.
    void Draw();

    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

    // What the view shows, for the game and tests.
    GMapToolbarDlg* Toolbar() const { return toolbar.get(); }
    GSprite* Marker() const { return marker.get(); }
    std::int32_t InformationFrameId() const { return informationFrame; }
    bool Active() const { return active; }
    bool Dragging() const { return dragging; }
    bool Walking() const { return walking; }
    bool StandRefused() const { return standRefused; }
    bool BaitRefused() const { return baitRefused; }
    plat::Point DragStart() const { return dragStart; }
    plat::Point DragEnd() const { return dragEnd; }
    int WalkFrames() const { return walkFrames; }
    GOverheadIcons& Icons() { return icons; }

protected:
    bool Create() override;

private:
    void OnLeftButton(plat::Point point);
    void OnMouseMove(plat::Point point);
    void OnKey(int key);
    void OnCharacter(unsigned character);
    void OnCommand(int id);
    void StartDrag(plat::Point point);
    void CancelDrag();
    void ReleaseCursor();
    void Walk();
    void HuntHere();
    // Bear bait (31) or a tree stand (32) at the tree beside the hunter.
    void PlaceAtTree(std::int32_t type, int buttonId);
    void SetToolStates();
    bool ToolUsable(int id) const;

    void ComposeLayers();
    void DrawInformation();
    void DrawRoute(plat::Point from);
    void PlaceMarker(plat::Point at);
    void PlaceMarkerOnHunter();
    void Present();
    plat::Point ClampToDragArea(plat::Point point) const;

    GMapViewHost& host;
    GMapViewDevices devices;
    std::unique_ptr<GMapToolbarDlg> toolbar;
    std::unique_ptr<GSprite> marker;
    std::unique_ptr<GImage> screenImage;
    std::unique_ptr<GSurface> screenSurface;
    std::unique_ptr<GImage> mapImage;
    std::unique_ptr<GSurface> mapSurface;
    GOverheadIcons icons;
    GMapCodes codes;
    std::int32_t informationFrame = 0;
    bool active = false;
    bool dragging = false;
    bool walking = false;
    bool cursorHeld = false;
    bool standRefused = false;
    bool baitRefused = false;
    plat::Point dragStart{};
    plat::Point dragEnd{};
    int walkFrames = 0;
};
