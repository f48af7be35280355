#pragma once
// GHuntControlBar: the strip along the bottom of the hunting view (program
// picture 157, 640 x 73 at y 407): the carried items, the weapon button, the
// compass, the wind gauge and the map button. It never runs modally; every
// notification, key and character goes on to the hunting view that owns it.

#include "engine/ui/dialog.h"

#include <array>
#include <memory>

class GButton;
class GCompassCtrl;
class GDXSound;
class GHuntSettings;
class GImage;
class GPushButton;
class GSprite;
class GSpriteMap;
class GWindCtrl;

class GHuntControlBar : public GDialog {
public:
    static constexpr int pictureResource = 157;
    static constexpr int mapButtonId = 12;
    static constexpr int compassId = 43;
    static constexpr int windGaugeId = 60;

    GHuntControlBar(GGraphics* display, plat::Window* huntingView, GSurface* controlSurface,
                    GSpriteMap* controlSprites, GDXSound* sound, const GHuntSettings& settings);
    ~GHuntControlBar() override;

    // Rebuilds the item buttons and the weapon button from the settings.
    void RefreshButtons();
    // SetCheck on every item button with that id.
    void SetItemChecked(int id, bool on);
    // The checked flag of the first item button with that id; false if none.
    bool IsItemChecked(int id) const;
    bool BinocularsUp() const;
    void PutBinocularsDown();

    GButton* ItemButton(int slot) const {
        return itemButtons[static_cast<std::size_t>(slot)].get();
    }
    GPushButton* WeaponButton() const { return weaponButton.get(); }
    GButton* MapButton() const { return mapButton.get(); }
    GCompassCtrl* Compass() const { return compass.get(); }
    GWindCtrl* WindGauge() const { return windGauge.get(); }

    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

private:
    std::unique_ptr<GSprite> Picture(int set, int x, int y);

    const GHuntSettings& settings;
    GGraphics* graphics;
    GSurface* controlSurface;
    GSpriteMap* controlSprites;
    GDXSound* sound;
    std::unique_ptr<GImage> image;
    std::unique_ptr<GSurface> backgroundSurface;
    std::array<std::unique_ptr<GButton>, 4> itemButtons;
    std::unique_ptr<GButton> mapButton;
    std::unique_ptr<GPushButton> weaponButton;
    std::unique_ptr<GCompassCtrl> compass;
    std::unique_ptr<GWindCtrl> windGauge;
};
