#pragma once
// GPushButton: a button that toggles. Each click (mouse or Enter/Space) flips
// its checked flag; a checked button shows its pressed frame. While the mouse
// or key is down the frame previews the state the click will leave.

#include "engine/ui/button.h"

class GPushButton : public GButton {
public:
    GPushButton() = default;

    // On: checked and pressed. Off: unchecked, focused while the mouse is over
    // it (or it has the focus), else normal.
    void SetCheck(bool on);
    bool IsChecked() const { return checked; }

    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

private:
    // The state shown at rest and while being pushed.
    int Resting(int unchecked) const { return checked ? button_state::Pressed : unchecked; }
    int Pushing() const { return checked ? button_state::Focused : button_state::Pressed; }
    void Toggle();

    bool checked = false;
    // The key (Enter or Space) whose key down pressed the toggle; 0 when the
    // mouse pressed it or it is not pressed.
    int pressingKey = 0;
};
