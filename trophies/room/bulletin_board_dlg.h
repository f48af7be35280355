#pragma once
// GBulletinBoardDlg: the trophy room's confirmation before the room is
// cleared: the question written in red on the dialog's picture, with OK
// (Enter) and Cancel (Escape). Losing the program's activation does not
// cancel it, and F10 still takes a screenshot.

#include "engine/ui/dialog.h"

#include <memory>

class GButton;
class GDXSound;
class GImage;
class GSpriteMap;

class GBulletinBoardDlg : public GDialog {
public:
    static constexpr int kPictureResource = 267;
    static constexpr const char* kQuestion =
        "Are you sure you would like to clear out your trophy room?";

    GBulletinBoardDlg(GGraphics* display, plat::Window* parent, GSpriteMap* controlSprites,
                      GSurface* controlSurface, GDXSound* sound);
    ~GBulletinBoardDlg() override;

    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

    GButton* OkButton() const { return okButton.get(); }
    GButton* CancelButton() const { return cancelButton.get(); }

private:
    std::unique_ptr<GSurface> messageSurface;
    std::unique_ptr<GImage> picture;
    std::unique_ptr<GButton> okButton;
    std::unique_ptr<GButton> cancelButton;
    plat::Window* owner = nullptr;
};
