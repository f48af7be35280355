#pragma once
// GTamberWnd: the game's main window. It draws nothing: it is the full-screen,
// top-most, borderless surface under the display device and the toolkit's
// child windows, and it hands every message to the game object once the
// application has linked the two.

#include "engine/base/wnd.h"

class GTamberGame;

class GTamberWnd : public GMainWnd {
public:
    static constexpr const char* WindowName = "Corvanna";
    static constexpr int CursorResource = 104;

    // Registers the window class and creates the window over the whole screen.
    bool CreateMainWindow();

    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

    GTamberGame* game = nullptr;
};
