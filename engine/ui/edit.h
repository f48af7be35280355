#pragma once
// GEdit: a single-line text field on the platform's edit control, made to fit
// the game's dialogs. Taking the focus selects the whole text; Tab, Enter,
// Shift and Escape go on to the dialog instead of into the text; the mouse
// moving over the field gives it the keyboard focus. It reports focus and loss
// of focus to its owner or parent with the notify message.

#include "plat/edit_control.h"
#include "plat/messages.h"

#include <cstdint>

class GGraphics;

class GEdit : public plat::EditControl {
public:
    // The answer to the dialog-code query: every key, Tab included.
    static constexpr plat::LResult wantsAllKeys = 0x0004 | 0x0002;

    GEdit() = default;
    ~GEdit() override;

    // Makes the visible field at rect (parent coordinates) with the given id.
    bool Create(GGraphics* display, plat::Window* parent, const plat::Rect& rect, int id);

    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

    const plat::Rect& CreationRect() const { return rect; }
    bool IsFocused() const { return focused; }

private:
    void Notify(int code);

    plat::Rect rect{};
    plat::NotifyHeader notice{};
    bool focused = false;
};
