/*
 * Adapts a platform edit control to a dialog by looking at its messages in WindowProc before the
 * base class does. Focus changes update the flag, the selection and the notice, then still go on
 * to EditControl. Keys meant for the dialog are posted to the parent and stop here, so they never
 * alter the text.
 */
#include "engine/ui/edit.h"

#include "engine/ui/control_notice.h"
#include "plat/keys.h"

namespace msg = plat::msg;

namespace {
// Keys and characters the dialog handles rather than the field.
bool ForDialog(plat::WParam code) {
    switch (static_cast<int>(code)) {
    case plat::vk::Tab:
    case plat::vk::Return:
    case plat::vk::Shift:
    case plat::vk::Escape:
        return true;
    default:
        return false;
    }
}
} // namespace

GEdit::~GEdit() {
    // Runs while the object is still a GEdit, so a message sent during destruction would still
    // reach this WindowProc.
    DestroyWindow();
}

bool GEdit::Create(GGraphics*, plat::Window* parent, const plat::Rect& area, int id) {
    rect = area;
    RegisterClass();
    return CreateEx(0, plat::kEditClassName, "",
                    plat::ws::Child | plat::ws::Visible | plat::es::AutoHScroll, area, parent, id);
}

void GEdit::Notify(int code) {
    SendControlNotice(*this, notice, code);
}

plat::LResult GEdit::WindowProc(std::uint32_t message, plat::WParam wParam, plat::LParam lParam) {
    switch (message) {
    case msg::SetFocus:
        focused = true;
        SendMessage(plat::edit_msg::SetSelection, 0, -1);
        SendMessage(plat::edit_msg::ScrollCaret);
        // Once more after whatever is pending has been handled.
        PostMessage(plat::edit_msg::ScrollCaret);
        Notify(plat::notify::SetFocus);
        break;
    case msg::KillFocus:
        focused = false;
        // A start of -1 removes the selection, so an unfocused field shows no highlighted text.
        SendMessage(plat::edit_msg::SetSelection, static_cast<plat::WParam>(-1), 0);
        SendMessage(plat::edit_msg::ScrollCaret);
        Notify(plat::notify::KillFocus);
        break;
    case msg::KeyDown:
    case msg::KeyUp:
    case msg::Char:
        if (ForDialog(wParam)) {
            PostToParent(*this, message, wParam, lParam);
            return 0;
        }
        break;
    case msg::RButtonDown:
        return 0;
    case msg::MouseMove:
        // Both the flag and the real focus are checked, so a flag out of step with the platform
        // still leads to SetFocus.
        if (!focused || plat::GetFocus() != this)
            SetFocus();
        break;
    case msg::GetDialogCode:
        return wantsAllKeys;
    default:
        break;
    }
    return EditControl::WindowProc(message, wParam, lParam);
}
