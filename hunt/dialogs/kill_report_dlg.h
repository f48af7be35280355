#pragma once
// GKillReportDlg: the plaque shown over the trophy room for a kill that was
// too small for it. The report is written in bold red Courier onto the
// plaque (program picture 267); elk and moose reports stand low on the
// screen, the others in the top-left corner; one OK button.

#include "engine/ui/dialog.h"

#include <ctime>
#include <memory>
#include <string>

class GAnimal;
class GButton;
class GDXSound;
class GHuntSettings;
class GImage;
class GSpriteMap;

class GKillReportDlg : public GDialog {
public:
    static constexpr int plaqueResource = 267;
    static constexpr int okFrameSet = 32;
    // Where the text goes on the plaque.
    static constexpr plat::Rect textRect{22, 40, 290, 172};

    // Made on the display over parent (the trophy room), hidden; the report
    // is dated `when`.
    GKillReportDlg(GGraphics* display, plat::Window* parent, GSurface* controlSurface,
                   GSpriteMap* controlSprites, GDXSound* sound, const GAnimal& animal,
                   const GHuntSettings& settings, std::time_t when);
    ~GKillReportDlg() override;

    const std::string& Text() const { return text; }
    const plat::Rect& Placement() const { return placement; }
    GButton* OkButton() const { return okButton.get(); }

    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

private:
    void WriteText();

    std::unique_ptr<GImage> image;
    std::unique_ptr<GSurface> backgroundSurface;
    std::unique_ptr<GButton> okButton;
    plat::Rect placement{};
    std::string text;
};
