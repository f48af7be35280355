#pragma once
// GLoadingDlg: the small window shown while a hunt is prepared. Its panel is
// program picture 228; a progress picture (control set 40, six steps) in it
// moves on with each Advance and is drawn straight onto the visible page.

#include "engine/ui/dialog.h"

#include <memory>

class GDXSound;
class GImage;
class GSprite;
class GSpriteMap;

class GLoadingDlg : public GDialog {
public:
    static constexpr int panelResource = 228;
    static constexpr int progressSet = 40;
    static constexpr int lastStep = 5;

    // Made on the display, centred in parent (the main window), hidden.
    GLoadingDlg(GGraphics* display, plat::Window* parent, GSurface* controlSurface,
                GSpriteMap* controlSprites, GDXSound* sound);
    ~GLoadingDlg() override;

    // Back before the first step.
    void Reset() { step = -1; }
    // Moves on by n steps (at most to the last) and shows the step at once.
    void Advance(int n);
    int Step() const { return step; }
    GSprite* Progress() const { return progressSprite.get(); }

    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

private:
    std::unique_ptr<GImage> image;
    std::unique_ptr<GSurface> backgroundSurface;
    std::unique_ptr<GSprite> progressSprite;
    int step = -1;
};
