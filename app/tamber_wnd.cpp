#include "app/tamber_wnd.h"

#include "game/tamber_game.h"
#include "plat/backend.h"
#include "plat/cursor.h"

bool GTamberWnd::CreateMainWindow() {
    const plat::Cursor cursor = plat::LoadCursor(CursorResource);
    const int width = plat::GetScreenWidth();
    const int height = plat::GetScreenHeight();
    const std::string className =
        plat::RegisterWindowClass(plat::cs::HRedraw | plat::cs::VRedraw, cursor, true);
    return Create(plat::ws_ex::TopMost, className, WindowName, plat::ws::Popup | plat::ws::Visible,
                  plat::Rect{0, 0, width, height}, nullptr, 0);
}

plat::LResult GTamberWnd::WindowProc(std::uint32_t message, plat::WParam wParam,
                                     plat::LParam lParam) {
    // Until the application links the game (during creation, for instance)
    // the window behaves as a plain pop-up window.
    if (game == nullptr) {
        return DefWindowProc(message, wParam, lParam);
    }
    return game->WndProc(this, message, wParam, lParam);
}
