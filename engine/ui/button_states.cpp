/*
 * Pure functions on state bits that choose the state to show, its frame number and its sound slot,
 * with no data kept between calls. A caller passes the result of ShownButtonState to
 * ButtonFrameIndex, which expects a state the sprite has.
 */
#include "engine/ui/button_states.h"

#include <initializer_list>

namespace bs = button_state;

int ShownButtonState(int requested, int states) {
    auto first = [states](std::initializer_list<int> candidates, int fallback) {
        for (int candidate : candidates) {
            if ((states & candidate) != 0)
                return candidate;
        }
        return (states & fallback) != 0 ? fallback : 0;
    };
    switch (requested) {
    case bs::Disabled:
        return first({bs::Disabled, bs::Normal, bs::Focused, bs::Pressed}, 0);
    case bs::Normal:
        return first({bs::Normal, bs::Focused, bs::Pressed}, bs::Disabled);
    case bs::Focused:
        return first({bs::Focused, bs::Normal, bs::Pressed}, bs::Disabled);
    // Asked for Pressed with states 3 (disabled and normal), this finds no pressed or focused
    // frame and gives Normal.
    case bs::Pressed:
        return first({bs::Pressed, bs::Focused, bs::Normal}, bs::Disabled);
    default:
        return 0;
    }
}

int ButtonFrameIndex(int state, int states) {
    const int hasDisabled = (states & bs::Disabled) != 0 ? 1 : 0;
    const int hasFocused = (states & bs::Focused) != 0 ? 1 : 0;
    const int hasNormal = (states & bs::Normal) != 0 ? 1 : 0;
    switch (state) {
    case bs::Focused:
        return hasDisabled;
    case bs::Normal:
        return hasDisabled + hasFocused;
    case bs::Pressed:
        // A frame's index is the number of present states stored before it: with states 14 there
        // is no disabled frame, so Pressed is 0 + 1 + 1 = 2.
        return hasDisabled + hasFocused + hasNormal;
    default:
        return 0;
    }
}

int ButtonSoundSlot(int state) {
    for (int slot = 3; slot >= 0; --slot) {
        if ((state & (1 << slot)) != 0)
            return slot;
    }
    return -1;
}
