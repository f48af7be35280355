#pragma once
// GScreen: one full-screen state of the game (the lodge, the credits, the
// overhead map, the hunting view, the target range, the trophy room). The game
// object owns one of each for the whole run and its state machine calls them:
// Create once before the first Enter, Enter on every change into the state,
// Leave on every change out of it, DrawFrame on every due frame while it is
// the current state.
//
// A screen is handed what it works on when it is made (the display device,
// the sound system, the hunting map...), never the whole game object, so the
// screens below the game (hunt/, range/, trophies/) include nothing above
// themselves.

namespace plat {
class Window;
}

class GScreen {
public:
    virtual ~GScreen() = default;

    // Makes the screen's lasting objects (its window, its pictures) on its
    // first use; a screen that could not be made is asked again next time.
    bool EnsureCreated() {
        if (!created) {
            created = Create();
        }
        return created;
    }
    bool Created() const { return created; }

    // Shows the screen; false when it cannot be shown (its data is missing,
    // for instance), and the game goes back to the lodge.
    virtual bool Enter() = 0;
    // Hides the screen; its lasting objects stay for the next Enter.
    virtual void Leave() = 0;
    // Draws one frame of the screen's moving parts onto the back page.
    virtual void DrawFrame() = 0;
    // The window that holds the screen's controls; null for a screen drawn
    // straight onto the main window.
    virtual plat::Window* Window() = 0;

protected:
    // Makes the lasting objects; false when they cannot be made.
    virtual bool Create() = 0;

private:
    bool created = false;
};
