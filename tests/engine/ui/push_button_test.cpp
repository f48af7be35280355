/*
 * Tests GPushButton, a button that stays down: a completed click or key press flips its checked
 * flag and sends one Click to the dialog. The frame shown follows from that flag, the focus and
 * whether a push is under way. The fixture puts a single toggle with id 31 at (40, 30) of a
 * full-screen dialog, so (42, 31) on the screen is over it and (200, 200) is not. Clicks() counts
 * what the dialog was told, apart from what the toggle shows.
 */
#include "engine/ui/push_button.h"
#include "plat/keys.h"
#include "ui_fixture.h"

namespace {

using namespace uitest;
namespace bs = button_state;
namespace msg = plat::msg;
namespace vk = plat::vk;

class PushButtonTest : public DialogHostTest {
protected:
    void SetUp() override {
        DialogHostTest::SetUp();
        ASSERT_TRUE(toggle.Create(&graphics, 15, DialogSprite(allStates, 40, 30), &dialog, 31,
                                  nullptr, false));
        dialog.AddControl(&toggle);
        toggle.ShowWindow(plat::sw::Show);
        toggle.SetState(bs::Normal);
        Drain();
        // Clicks and focus notices from the setup would otherwise be counted in the tests.
        dialog.notices.clear();
    }
    int Clicks() const {
        // Compares id and code together, so the toggle's focus notices are left out.
        return static_cast<int>(std::count(dialog.notices.begin(), dialog.notices.end(),
                                           Notice{31, plat::notify::Click}));
    }

    GPushButton toggle;
};

TEST_F(PushButtonTest, ClickedTwiceEndsUncheckedShowingItsFocusedFrame) {
    Move(42, 31);
    EXPECT_EQ(toggle.State(), bs::Focused);
    Press();
    EXPECT_EQ(toggle.State(), bs::Pressed); // unchecked: pushing shows pressed
    Release();
    EXPECT_TRUE(toggle.IsChecked());
    EXPECT_EQ(toggle.State(), bs::Pressed);
    EXPECT_EQ(Primary(42, 31), kPressed);
    Press();
    EXPECT_EQ(toggle.State(), bs::Focused); // checked: pushing shows focused
    Release();
    EXPECT_FALSE(toggle.IsChecked());
    // The mouse is still over the toggle, so it rests on Focused and not on Normal.
    EXPECT_EQ(toggle.State(), bs::Focused);
    EXPECT_EQ(Primary(42, 31), kFocused);
    EXPECT_EQ(Clicks(), 2);
}

// Each key down shows what the key up will leave; each key up toggles.
TEST_F(PushButtonTest, EnterTwiceTogglesTwice) {
    toggle.SetFocus();
    struct Step {
        std::uint32_t message;
        int state;
        bool checked;
    };
    const Step steps[] = {{msg::KeyDown, bs::Pressed, false},
                          {msg::KeyUp, bs::Pressed, true},
                          {msg::KeyDown, bs::Focused, true},
                          {msg::KeyUp, bs::Focused, false}};
    for (const Step& step : steps) {
        toggle.SendMessage(step.message, vk::Return);
        EXPECT_EQ(toggle.State(), step.state) << step.message;
        EXPECT_EQ(toggle.IsChecked(), step.checked) << step.message;
    }
    EXPECT_EQ(Clicks(), 2);
    toggle.SendMessage(msg::KeyDown, vk::Space);
    toggle.SendMessage(msg::KeyDown, vk::Space); // held: the repeat goes to the dialog
    toggle.SendMessage(msg::KeyUp, vk::Space);
    // Two presses of Enter left it unchecked, so this third toggle checks it; the repeated key
    // down adds neither a toggle nor a click.
    EXPECT_TRUE(toggle.IsChecked());
    EXPECT_EQ(Clicks(), 3);
    Drain();
    // The last key the dialog saw is the repeated key down, so the Space key up sent after it was
    // kept by the toggle.
    EXPECT_EQ(dialog.keys.back(), (std::pair<std::uint32_t, int>{msg::KeyDown, vk::Space}));
}

// Mouse and Enter mixed on a toggle that has the keyboard focus, inside the
// dialog's own loop: one click whatever the order, and the Enter key up never
// reaches the dialog (it would close it with OK). Escape ends each loop.
TEST_F(PushButtonTest, MouseAndEnterTogetherClickOnceAndLeaveTheDialogOpen) {
    using Input = void (*)(plat::HeadlessBackend&);
    // These lambdas capture nothing, which lets them convert to the plain function pointer type
    // Input.
    const auto mouseDown = [](plat::HeadlessBackend& b) {
        b.PressMouse(plat::input::MouseButton::Left);
    };
    const auto mouseUp = [](plat::HeadlessBackend& b) {
        b.ReleaseMouse(plat::input::MouseButton::Left);
    };
    const auto enterDown = [](plat::HeadlessBackend& b) { b.KeyDown(vk::Return); };
    const auto enterUp = [](plat::HeadlessBackend& b) { b.KeyUp(vk::Return); };
    struct Case {
        const char* name;
        std::vector<Input> input;
    };
    const Case cases[] = {
        {"mouse down, Enter down, mouse up, Enter up", {mouseDown, enterDown, mouseUp, enterUp}},
        {"mouse down, Enter down, Enter up, mouse up", {mouseDown, enterDown, enterUp, mouseUp}},
        {"Enter down, mouse down, mouse up, Enter up", {enterDown, mouseDown, mouseUp, enterUp}},
        {"Enter down, Enter up", {enterDown, enterUp}},
        {"mouse down, mouse up", {mouseDown, mouseUp}},
    };
    for (const Case& c : cases) {
        // Each case ends with the toggle checked, so the next one has to start by clearing it.
        toggle.SetCheck(false);
        // Takes the mouse off the toggle, so that the move queued below enters it anew.
        Move(300, 300);
        toggle.SetFocus(); // first in the dialog's list: Tab in the loop comes back to it
        Drain();
        dialog.notices.clear();
        backend->PressKey(vk::Tab);
        backend->MoveMouse(42, 31);
        for (Input step : c.input)
            step(*backend);
        backend->KeyDown(vk::Escape);
        EXPECT_EQ(dialog.DoModal(), GDialog::resultCancel) << c.name;
        // A second toggle would switch it back to unchecked, and a second click would make the
        // count 2.
        EXPECT_TRUE(toggle.IsChecked()) << c.name;
        EXPECT_EQ(Clicks(), 1) << c.name;
        EXPECT_EQ(toggle.IsPressed(), false) << c.name;
    }
}

TEST_F(PushButtonTest, CheckedShowsPressedWhateverTheFocus) {
    // The resting frame is Pressed when checked, whatever the focus; unchecked, it is Focused with
    // the focus and Normal without. SetCheck applies this at once, and so does each change of
    // focus.
    toggle.SetCheck(true);
    EXPECT_EQ(toggle.State(), bs::Pressed);
    toggle.SetFocus();
    EXPECT_EQ(toggle.State(), bs::Pressed);
    dialog.SetFocus();
    EXPECT_EQ(toggle.State(), bs::Pressed);
    toggle.SetCheck(false);
    EXPECT_EQ(toggle.State(), bs::Normal);
    toggle.SetFocus();
    EXPECT_EQ(toggle.State(), bs::Focused);
    toggle.SetCheck(true);
    toggle.SetCheck(false);
    EXPECT_EQ(toggle.State(), bs::Focused); // unchecked while hovered
    dialog.SetFocus();
    EXPECT_EQ(toggle.State(), bs::Normal);
}

TEST_F(PushButtonTest, DraggingOffAndBackOn) {
    Move(42, 31);
    Press();
    Move(200, 200); // off with the button held: back to its resting frame
    EXPECT_EQ(toggle.State(), bs::Normal);
    Move(43, 31);
    EXPECT_EQ(toggle.State(), bs::Pressed);
    // Leaving again before the release cancels the push: no toggle and no click.
    Move(200, 200);
    Release();
    EXPECT_FALSE(toggle.IsChecked());
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(PushButtonTest, HeldFromElsewhereTheFrameStays) {
    toggle.SetCheck(true);
    Move(200, 200);
    // The press starts on the dialog's face, so the release over the toggle does not count as its
    // click. Pressed is shown here because the toggle is checked.
    Press();
    Move(42, 31);
    EXPECT_EQ(toggle.State(), bs::Pressed);
    Release();
    EXPECT_TRUE(toggle.IsChecked());
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(PushButtonTest, TheDisabledStatePlaysNoPart) {
    // Disabled set from outside does not block input: the mouse entering replaces it with Focused,
    // and the click still toggles.
    toggle.SetState(bs::Disabled);
    Move(42, 31);
    EXPECT_EQ(toggle.State(), bs::Focused);
    Press();
    Release();
    EXPECT_TRUE(toggle.IsChecked());
}

} // namespace
