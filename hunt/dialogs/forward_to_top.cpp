/*
 * Filters a dialog's messages, sending program activation and F10 synchronously to the top-level
 * window and leaving the rest to the caller.
 */
#include "hunt/dialogs/forward_to_top.h"

#include "plat/keys.h"
#include "plat/messages.h"

bool ForwardToTopLevel(plat::Window& dialog, std::uint32_t message, plat::WParam wParam,
                       plat::LParam lParam) {
    const bool activation = message == plat::msg::ActivateApp;
    const bool screenshot =
        message == plat::msg::SysKeyDown && static_cast<int>(wParam) == plat::vk::F10;
    if (!activation && !screenshot)
        return false;
    // A dialog that is its own top-level window is skipped, as sending to itself could recurse;
    // the result is still true.
    plat::Window* top = dialog.GetTopLevel();
    if (top != nullptr && top != &dialog)
        top->SendMessage(message, wParam, lParam);
    return true;
}
