#pragma once
// GLodge: the lodge screen. Its picture and its five sign buttons are the
// game object's (made at start-up, released when the lodge is left); the
// lodge adds the chimney smoke and the picture's palette, both kept for the
// whole run.

#include "game/screens/lodge_screen.h"

#include <memory>

class GTamberGame;
class GPalette;
class GSprite;

class GLodge : public GLodgeScreen {
public:
    explicit GLodge(GTamberGame& game);
    ~GLodge() override;
    GLodge(const GLodge&) = delete;
    GLodge& operator=(const GLodge&) = delete;

    // Shows the picture with its palette and the buttons, greets the hunter on
    // the first visit and starts the nightingale.
    bool Enter() override;
    // The picture and the buttons are the game's: it releases and hides them.
    void Leave() override {}
    // Draws the chimney smoke onto the back page.
    void DrawFrame() override;
    // The lodge is drawn on the main window, which holds its buttons.
    plat::Window* Window() override;
    bool AdvanceSmoke() override;

    GSprite* Chimney() const { return chimney.get(); }

protected:
    bool Create() override { return true; }

private:
    GTamberGame& game;
    // The smoke (at the chimney), made on the first entry once
    // the control sprites exist.
    std::unique_ptr<GSprite> chimney;
    std::unique_ptr<GPalette> palette;
};
