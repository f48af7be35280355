#pragma once
// The visual states of a button and how they map onto the frames of its
// sprite. States are single bits; a sprite has frames only for the states in
// its state set, stored in the order disabled, focused, normal, pressed.

namespace button_state {
inline constexpr int None = 0; // not drawn yet
inline constexpr int Disabled = 1;
inline constexpr int Normal = 2;
inline constexpr int Focused = 4;
inline constexpr int Pressed = 8;
} // namespace button_state

// The state a button shows when asked for `requested`, given the states its
// sprite has frames for; 0 when it has none that fits.
int ShownButtonState(int requested, int states);

// The index of the frame that shows `state` (one of the four bits) in a
// sprite with frames for `states`.
int ButtonFrameIndex(int state, int states);

// The slot of the sound played on entering `state`: the index of its highest
// set bit (disabled 0, normal 1, focused 2, pressed 3), or -1 for no state.
int ButtonSoundSlot(int state);
