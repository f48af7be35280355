/*
 * Runs a two-state button from mouse, keyboard and focus messages that share the hover and pressed
 * flags. A press shows the preview frame and sets pressed; the matching release calls Toggle,
 * which flips checked and sends Click. Most mouse and focus messages end in DefWindowProc,
 * bypassing GButton's own handling.
 */
#include "engine/ui/push_button.h"

#include "engine/ui/control_notice.h"
#include "plat/keys.h"

namespace bs = button_state;
namespace msg = plat::msg;

// Sets the state from code and, unlike Toggle, sends no Click notice.
void GPushButton::SetCheck(bool on) {
    checked = on;
    SetState(on ? bs::Pressed : (hover ? bs::Focused : bs::Normal));
}

void GPushButton::Toggle() {
    // Must come before checked flips: an unchecked button gives Pressed here, which is also its
    // resting frame once checked.
    SetState(Pushing());
    checked = !checked;
    pressed = false;
    pressingKey = 0;
    Notify(plat::notify::Click);
}

plat::LResult GPushButton::WindowProc(std::uint32_t message, plat::WParam wParam,
                                      plat::LParam lParam) {
    namespace vk = plat::vk;
    switch (message) {
    case msg::SetFocus:
        SetState(Resting(bs::Focused));
        Notify(plat::notify::SetFocus);
        // Focus counts as hovering, so a later mouse move onto the button sends no second SetFocus
        // notice.
        hover = true;
        return DefWindowProc(message, wParam, lParam);
    case msg::KillFocus:
        hover = false;
        Notify(plat::notify::KillFocus);
        SetState(Resting(bs::Normal));
        return DefWindowProc(message, wParam, lParam);
    case msg::MouseMove: {
        const bool held = (wParam & plat::mk::LButton) != 0;
        const bool hits = HitTest(plat::PointParamX(lParam), plat::PointParamY(lParam));
        if (hits && !hover) {
            // With the button held from a press begun elsewhere, hover and the notice still change
            // but the frame does not.
            if (!held)
                SetState(Resting(bs::Focused));
            else if (pressed)
                SetState(Pushing());
            Notify(plat::notify::SetFocus);
            hover = true;
        } else if (!hits && hover) {
            hover = false;
            Notify(plat::notify::KillFocus);
            if (!held || pressed)
                SetState(Resting(bs::Normal));
        }
        return DefWindowProc(message, wParam, lParam);
    }
    case msg::LButtonDown:
        if (hover) {
            SetState(Pushing());
            pressed = true;
        }
        return DefWindowProc(message, wParam, lParam);
    case msg::LButtonUp:
        if (pressed && hover)
            Toggle();
        return DefWindowProc(message, wParam, lParam);
    case msg::KeyDown:
    case msg::KeyUp: {
        const int key = static_cast<int>(wParam);
        if (key != vk::Return && key != vk::Space)
            break;
        if (message == msg::KeyDown) {
            // Only the first key down presses. A repeat, or the other key, goes to the parent and
            // leaves pressingKey as it was.
            if (!pressed) {
                SetState(Pushing());
                pressed = true;
                pressingKey = key;
            } else {
                PostToParent(*this, message, wParam, lParam);
            }
        } else if (pressed && pressingKey == key) {
            Toggle();
        }
        // A key up that did not press the toggle (its key down came while the
        // mouse held it, or went elsewhere) is dropped: passed on, an Enter
        // would close the dialog with OK.
        return 0;
    }
    default:
        break;
    }
    return GButton::WindowProc(message, wParam, lParam);
}
