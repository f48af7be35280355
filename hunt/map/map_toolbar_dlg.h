#pragma once
// GMapToolbarDlg: the strip along the bottom of the overhead map (program
// picture 266, 640 x 65 shown at y 415): hunt here, back to the lodge, the
// four tools (bear bait, tree stand, show animals, marker) and the wind
// gauge. It never runs modally; clicks, keys and activation changes go on
// to the map view that owns it.

#include "engine/ui/dialog.h"

#include <array>
#include <memory>

class GButton;
class GDXSound;
class GImage;
class GSprite;
class GSpriteMap;
class GWindCtrl;

class GMapToolbarDlg : public GDialog {
public:
    static constexpr int pictureResource = 266;
    static constexpr int huntHereId = 10;
    static constexpr int lodgeId = 11;
    static constexpr int baitId = 35;
    static constexpr int markerId = 36;
    static constexpr int showAnimalsId = 37;
    static constexpr int standId = 38;
    static constexpr int windGaugeId = 60;
    // The help command the map answers (the bar has no button for it).
    static constexpr int helpId = 31;
    static constexpr plat::Rect kRect{0, 415, 640, 480};

    GMapToolbarDlg(GGraphics* display, plat::Window* mapView, GSurface* controlSurface,
                   GSpriteMap* controlSprites, GDXSound* sound);
    ~GMapToolbarDlg() override;

    // The button with that control id; null if there is none.
    GButton* Button(int id) const;
    GWindCtrl* WindGauge() const { return windGauge.get(); }

    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

private:
    std::unique_ptr<GSprite> Picture(int set, int x, int y);

    GGraphics* graphics;
    GSurface* controlSurface;
    GSpriteMap* controlSprites;
    std::unique_ptr<GImage> image;
    std::unique_ptr<GSurface> backgroundSurface;
    std::array<std::unique_ptr<GButton>, 6> buttons;
    std::unique_ptr<GWindCtrl> windGauge;
};
