#pragma once
// GTargetControlBarDlg: the strip along the bottom of the target range
// (program picture 157, 640 x 73 at y 407) with its four buttons: clear the
// holes, the binoculars, the weapon and the map. It never runs modally;
// clicks, keys and the activation go on to the range window that owns it.

#include "engine/ui/dialog.h"

#include <cstdint>
#include <memory>

class GButton;
class GDXSound;
class GImage;
class GPushButton;
class GSprite;
class GSpriteMap;

class GTargetControlBarDlg : public GDialog {
public:
    static constexpr int kBarTop = 407;
    static constexpr int kBarHeight = 73;

    GTargetControlBarDlg(GGraphics* display, plat::Window* rangeWindow, GSurface* controlSurface,
                         GSpriteMap* controlSprites, GDXSound* sound);
    ~GTargetControlBarDlg() override;

    // Makes the weapon button show the weapon id: a button of another weapon
    // is replaced, a missing one made.
    void SetWeaponButton(std::int32_t weaponId);

    GPushButton* WeaponButton() const { return weaponButton.get(); }
    GPushButton* BinocularButton() const { return binocularButton.get(); }
    GButton* MapButton() const { return mapButton.get(); }
    GButton* ClearHolesButton() const { return clearHolesButton.get(); }

    bool Aiming() const;
    bool Glassing() const;

    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

private:
    // A picture of the control file in the bar at x, at y or centred in
    // the bar's height when y is negative.
    std::unique_ptr<GSprite> Picture(std::int32_t set, int x, int y);
    template <typename Button>
    std::unique_ptr<Button> MakeButton(std::int32_t set, int x, int y, std::int32_t focusSound);

    plat::Window* range;
    GGraphics* graphics;
    GSurface* controlSurface;
    GSpriteMap* controlSprites;
    GDXSound* sound;
    std::unique_ptr<GImage> barPicture;
    std::unique_ptr<GSurface> barSurface;
    std::unique_ptr<GPushButton> weaponButton;
    std::unique_ptr<GPushButton> binocularButton;
    std::unique_ptr<GButton> mapButton;
    std::unique_ptr<GButton> clearHolesButton;
};
