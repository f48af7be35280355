#pragma once
// GCredits: the credits screen: one of two pictures (a typed code picks the
// other one for the next visit) and a back button at the bottom centre.

#include "engine/screen/screen.h"

#include <memory>

class GTamberGame;
class GPalette;

class GCredits : public GScreen {
public:
    explicit GCredits(GTamberGame& game);
    ~GCredits() override;
    GCredits(const GCredits&) = delete;
    GCredits& operator=(const GCredits&) = delete;

    // Shows the picture with its palette, silences the lodge's nightingale and
    // shows the back button (made on the first visit).
    bool Enter() override;
    // The picture and the button are the game's: it lets them go on the way
    // back to the lodge.
    void Leave() override {}
    // Nothing on the credits moves.
    void DrawFrame() override {}
    // The credits are drawn on the main window, which holds the back button.
    plat::Window* Window() override;

protected:
    bool Create() override { return true; }

private:
    GTamberGame& game;
    std::unique_ptr<GPalette> palette;
};
