/*
 * Checks the integer rules that turn a button's state and its set of available states into a shown
 * state, a frame number and a sound slot. States are single bits, Disabled 1, Normal 2, Focused 4
 * and Pressed 8, so 15 means all four. The functions take plain integers and need no window or
 * sprite.
 */
#include "engine/ui/button_states.h"

#include <gtest/gtest.h>

namespace {

namespace bs = button_state;

struct ShownCase {
    int requested;
    int states;
    int shown;
};

TEST(ButtonStates, RequestedStateFallsBackToTheFirstStateWithAFrame) {
    // Zero means that nothing can be shown: the set is empty, or the request is not exactly one of
    // the four bits. 3 is Disabled and Normal together, and 16 lies above Pressed.
    const ShownCase cases[] = {
        {bs::Disabled, 15, bs::Disabled},
        {bs::Disabled, bs::Focused | bs::Pressed, bs::Focused},
        {bs::Disabled, bs::Pressed, bs::Pressed},
        {bs::Normal, 15, bs::Normal},
        {bs::Normal, bs::Focused | bs::Pressed, bs::Focused}, // asked for 2, shows focused
        {bs::Normal, bs::Pressed | bs::Disabled, bs::Pressed},
        {bs::Normal, bs::Disabled, bs::Disabled},
        {bs::Focused, 15, bs::Focused},
        {bs::Focused, bs::Normal | bs::Pressed, bs::Normal}, // no focused frame
        {bs::Focused, bs::Pressed, bs::Pressed},
        {bs::Focused, bs::Disabled, bs::Disabled},
        {bs::Pressed, 15, bs::Pressed},
        {bs::Pressed, bs::Focused | bs::Normal, bs::Focused},
        {bs::Pressed, bs::Normal, bs::Normal},
        {bs::Pressed, bs::Disabled, bs::Disabled},
        {bs::Pressed, 0, 0},
        {3, 15, 0}, // not a single state
        {0, 15, 0},
        {16, 15, 0},
    };
    for (const ShownCase& c : cases)
        EXPECT_EQ(ShownButtonState(c.requested, c.states), c.shown)
            << "requested " << c.requested << " states " << c.states;
}

struct FrameCase {
    int state;
    int states;
    int frame;
};

// A missing state moves the later frames down: Normal is frame 2 of four, 1 without Disabled, and
// 0 with only Pressed beside it.
TEST(ButtonStates, FramesAreStoredDisabledFocusedNormalPressed) {
    const FrameCase cases[] = {
        {bs::Disabled, 15, 0},
        {bs::Focused, 15, 1},
        {bs::Normal, 15, 2},
        {bs::Pressed, 15, 3},
        {bs::Focused, bs::Focused | bs::Normal | bs::Pressed, 0},
        {bs::Normal, bs::Focused | bs::Normal | bs::Pressed, 1},
        {bs::Pressed, bs::Focused | bs::Normal | bs::Pressed, 2},
        {bs::Normal, bs::Normal | bs::Pressed, 0},
        {bs::Pressed, bs::Normal | bs::Pressed, 1},
        {bs::Pressed, bs::Focused | bs::Pressed, 1},
        {bs::Normal, bs::Disabled | bs::Normal, 1},
        {bs::Pressed, bs::Disabled | bs::Pressed, 1},
    };
    for (const FrameCase& c : cases)
        EXPECT_EQ(ButtonFrameIndex(c.state, c.states), c.frame)
            << "state " << c.state << " states " << c.states;
}

// Slots follow the bits, not the frame order: Normal has slot 1 but frame 2. With no bit set there
// is no slot, hence -1.
TEST(ButtonStates, SoundSlotIsTheHighestBit) {
    EXPECT_EQ(ButtonSoundSlot(bs::Disabled), 0);
    EXPECT_EQ(ButtonSoundSlot(bs::Normal), 1);
    EXPECT_EQ(ButtonSoundSlot(bs::Focused), 2);
    EXPECT_EQ(ButtonSoundSlot(bs::Pressed), 3);
    EXPECT_EQ(ButtonSoundSlot(bs::Pressed | bs::Disabled), 3);
    EXPECT_EQ(ButtonSoundSlot(0), -1);
}

} // namespace
