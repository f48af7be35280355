/*
 * Runs GDialog on the headless backend: creation, painting on both pages, lost surfaces, keyboard
 * focus among the controls and the modal loop. The fixture creates the dialog hidden at kRect, and
 * AddButton gives it buttons whose sprites draw through the dialog's own surface and viewport.
 * Positions given to AddButton are relative to the dialog, so on the screen they are shifted by
 * (100, 50). Input injected through the backend takes effect when Drain or DoModal dispatches it,
 * while SendMessage reaches the dialog at once.
 */
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "engine/ui/dialog_background.h"
#include "plat/keys.h"
#include "ui_fixture.h"

#include <functional>

namespace {

using namespace uitest;
namespace bs = button_state;
namespace msg = plat::msg;
namespace vk = plat::vk;

// A dialog that counts its data exchanges.
class TestDialog : public GDialog {
public:
    std::int32_t ExchangeData(std::int32_t save) override {
        // Painting passes 0 and hiding passes 1, so the vector gives the order of the calls: {0,
        // 1} is a dialog that was painted once and then hidden.
        exchanges.push_back(save);
        return 1;
    }
    std::vector<int> exchanges;
};

class DialogTest : public UiTest {
protected:
    static constexpr plat::Rect kRect{100, 50, 300, 150};

    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(dialog.Create(&graphics, &host, &kRect, 1, true));
    }
    // The buttons' sprites are attached to the dialog's surface and viewport, so the buttons are
    // destroyed first, while the dialog still exists.
    void TearDown() override { buttons.clear(); }

    // A dialog button at (x, y) of the dialog that hits anywhere in its rectangle.
    GButton& AddButton(int id, int x, int y, int set = allStates, int states = 15) {
        auto b = std::make_unique<GButton>();
        // EXPECT_TRUE and not ASSERT_TRUE: the latter leaves with a plain return, which does not
        // compile in a function that returns a reference.
        EXPECT_TRUE(b->Create(&graphics, states,
                              Sprite(set, x, y, dialog.Surface(), dialog.Viewport()), &dialog, id,
                              nullptr, false));
        b->SetPixelHit(false);
        dialog.AddControl(b.get());
        buttons.push_back(std::move(b));
        return *buttons.back();
    }

    TestDialog dialog;
    // Owns the buttons; the dialog's control list holds bare pointers to them. With unique_ptr
    // each button keeps its address when the vector grows, so references from earlier AddButton
    // calls stay valid.
    std::vector<std::unique_ptr<GButton>> buttons;
};

TEST_F(DialogTest, CreateRefusesMissingPieces) {
    GDialog other;
    // Left equals right, so the width is 0 although the height is 30: one empty side is enough for
    // Create to refuse.
    const plat::Rect empty{10, 10, 10, 40};
    EXPECT_FALSE(other.Create(nullptr, &host, &kRect, 2, false));
    EXPECT_FALSE(other.Create(&graphics, nullptr, &kRect, 2, false));
    EXPECT_FALSE(other.Create(&graphics, &host, nullptr, 2, false));
    EXPECT_FALSE(other.Create(&graphics, &host, &empty, 2, false));
    EXPECT_FALSE(other.IsCreated());
    EXPECT_EQ(other.Surface(), nullptr);
}

TEST_F(DialogTest, CreateMakesAHiddenChildWithASurfaceOfItsSize) {
    EXPECT_TRUE(dialog.IsChild());
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.GetWindowText(), "GDialog Window");
    EXPECT_EQ(dialog.GetDialogControlId(), 1);
    EXPECT_EQ(dialog.GetRectInParent(), kRect);
    ASSERT_NE(dialog.Surface(), nullptr);
    EXPECT_EQ(dialog.Surface()->Width(), 200);
    EXPECT_EQ(dialog.Surface()->Height(), 100);
    plat::Rect dest{};
    // The viewport places the surface on the back page in the host's coordinates, so pixel (1, 1)
    // of the dialog belongs at (101, 51).
    dialog.Viewport()->GetDestRect(&dest);
    EXPECT_EQ(dest, kRect);
    EXPECT_EQ(dialog.Viewport()->Destination(), graphics.Back());
}

TEST_F(DialogTest, PaintDrawsOnBothPagesThenTheButtonsInNormalState) {
    GButton& ok = AddButton(1, 20, 30);
    GButton& cancel = AddButton(2, 120, 30);
    cancel.SetState(bs::Disabled); // an owner's state is kept
    dialog.ShowWindow(plat::sw::Show);
    dialog.UpdateWindow();

    // Two pages are painted, yet the data is exchanged once.
    EXPECT_EQ(dialog.exchanges, std::vector<int>{0});
    EXPECT_EQ(ok.State(), bs::Normal);
    EXPECT_EQ(cancel.State(), bs::Disabled);
    EXPECT_TRUE(ok.IsWindowVisible());
    // Face and bevel on both pages at the dialog's place.
    EXPECT_EQ(Primary(100, 50), 24);
    EXPECT_EQ(Primary(101, 51), 8);
    EXPECT_EQ(Primary(299, 50), 26);
    EXPECT_EQ(Back(150, 100), 24);
    EXPECT_EQ(Back(299, 50), 26);
    EXPECT_EQ(Primary(99, 50), 0); // nothing outside
    // The buttons show on the visible page at dialog position + sprite position.
    EXPECT_EQ(Primary(120, 80), kNormal);
    // The far corner of the 6 x 4 frame: 100 + 20 + 5 = 125 and 50 + 30 + 3 = 83. The second
    // button starts at 100 + 120 = 220.
    EXPECT_EQ(Primary(125, 83), kNormal);
    EXPECT_EQ(Primary(220, 80), kDisabled);
    // A button's window is relative to the dialog and takes its size from the frame: 20 + 6 = 26
    // and 30 + 4 = 34.
    EXPECT_EQ(ok.GetRectInParent(), (plat::Rect{20, 30, 26, 34}));
    EXPECT_FALSE(dialog.GetUpdateRect());
}

TEST_F(DialogTest, DialogResizedAfterCreateGetsANewSurfaceAtItsNextPaint) {
    dialog.MoveWindow(80, 40, 120, 60, false);
    dialog.ShowWindow(plat::sw::Show);
    dialog.UpdateWindow();
    // Surface() is asked for again after the paint, since the 200 x 100 surface from Create no
    // longer fits the window.
    ASSERT_NE(dialog.Surface(), nullptr);
    EXPECT_EQ(dialog.Surface()->Width(), 120);
    EXPECT_EQ(dialog.Surface()->Height(), 60);
    plat::Rect dest{};
    dialog.Viewport()->GetDestRect(&dest);
    EXPECT_EQ(dest, (plat::Rect{80, 40, 200, 100}));
    EXPECT_EQ(Primary(199, 40), 26); // the bevel's corner at the new size
    EXPECT_EQ(Primary(80, 99), 26);
    EXPECT_EQ(Primary(200, 40), 0);
}

TEST_F(DialogTest, MovedDialogPaintsAtItsNewPlace) {
    dialog.MoveWindow(10, 20, 200, 100, false);
    dialog.ShowWindow(plat::sw::Show);
    dialog.UpdateWindow();
    plat::Rect dest{};
    dialog.Viewport()->GetDestRect(&dest);
    // MoveWindow takes a position and a size, the viewport holds edges: 10 + 200 = 210 and 20 +
    // 100 = 120.
    EXPECT_EQ(dest, (plat::Rect{10, 20, 210, 120}));
    EXPECT_EQ(Primary(209, 20), 26);
}

TEST_F(DialogTest, LostSurfacesAreRestoredBeforePainting) {
    GSurface picture;
    ASSERT_TRUE(picture.Create(&graphics, 2, 2));
    fixtures::Paint(picture, 0, 0, {"ab", "cd"});
    dialog.SetBackground(&picture);
    // Both the dialog's own surface and its picture are lost, so one paint has two surfaces to
    // bring back. Index 8 at (101, 51) then shows that the bevel was drawn after the restore.
    dialog.Surface()->Raw()->MarkLost();
    picture.Raw()->MarkLost();
    dialog.ShowWindow(plat::sw::Show);
    dialog.UpdateWindow();
    EXPECT_FALSE(dialog.Surface()->IsLost());
    EXPECT_FALSE(picture.IsLost());
    EXPECT_EQ(Primary(101, 51), 8);
    EXPECT_EQ(dialog.exchanges, std::vector<int>{0});
}

TEST_F(DialogTest, AButtonOfAHiddenDialogDrawsNothing) {
    GButton& ok = AddButton(1, 20, 30);
    // The button's own show flag and state both change, yet the screen stays 0: drawing also
    // depends on the dialog being visible.
    ok.ShowWindow(plat::sw::Show);
    ok.SetState(bs::Pressed);
    EXPECT_EQ(ok.State(), bs::Pressed);
    EXPECT_EQ(Primary(120, 80), 0);
}

TEST_F(DialogTest, HidingMarksTheCoveredAreaForBothRedrawPassesAndSavesData) {
    dialog.ShowWindow(plat::sw::Show);
    dialog.UpdateWindow();
    // Drops the 0 recorded by the first paint, so what is left comes from hiding.
    dialog.exchanges.clear();
    dialog.ShowWindow(plat::sw::Hide);
    EXPECT_EQ(dialog.exchanges, std::vector<int>{1});
    EXPECT_EQ(graphics.NextList().Rects(), std::list<plat::Rect>{kRect});
    EXPECT_EQ(graphics.AfterNextList().Rects(), std::list<plat::Rect>{kRect});
}

struct KeyCase {
    const char* name;
    // Message and key pairs, sent in this order.
    std::vector<std::pair<std::uint32_t, int>> keys;
    int result;
};

// Keys reach the dialog itself; a result is recorded even without a loop.
TEST_F(DialogTest, EnterClosesOnReleaseAndEscapeOnPress) {
    // Enter needs its key up: a repeated key down leaves the result at 0. Escape records 2 from
    // either message, even from a key up with no key down before it.
    const KeyCase cases[] = {
        {"enter held", {{msg::KeyDown, vk::Return}, {msg::KeyDown, vk::Return}}, 0},
        {"enter released", {{msg::KeyDown, vk::Return}, {msg::KeyUp, vk::Return}}, 1},
        {"escape pressed", {{msg::KeyDown, vk::Escape}}, 2},
        {"escape released", {{msg::KeyUp, vk::Escape}}, 2},
        {"other keys", {{msg::KeyDown, 'A'}, {msg::KeyUp, 'A'}, {msg::KeyDown, vk::Space}}, 0},
    };
    for (const KeyCase& c : cases) {
        // A new dialog for each case, so a result recorded by one case cannot pass for that of the
        // next.
        TestDialog d;
        ASSERT_TRUE(d.Create(&graphics, &host, &kRect, 5, false));
        for (const auto& [message, key] : c.keys)
            d.SendMessage(message, static_cast<plat::WParam>(key));
        EXPECT_EQ(d.Result(), c.result) << c.name;
    }
}

TEST_F(DialogTest, ShiftIsTrackedByItsKeys) {
    dialog.SendMessage(msg::KeyDown, vk::Shift);
    EXPECT_TRUE(dialog.ShiftHeld());
    dialog.SendMessage(msg::KeyUp, vk::Shift);
    EXPECT_FALSE(dialog.ShiftHeld());
}

// A control taken out of the list leaves the focus on the control it was on,
// or on none when it was the focused one; Tab then skips it.
TEST_F(DialogTest, RemovingAControlKeepsTheFocusWhereItWas) {
    GButton& a = AddButton(10, 10, 10);
    GButton& b = AddButton(11, 30, 10);
    GButton& c = AddButton(12, 50, 10);
    dialog.ShowWindow(plat::sw::Show);
    dialog.UpdateWindow();
    dialog.SendMessage(msg::KeyDown, vk::Tab);
    dialog.SendMessage(msg::KeyDown, vk::Tab);
    ASSERT_EQ(dialog.FocusedControl(), &c);
    // c moves from place 2 to place 1 in the list. A focus position left at 2 would lie past the
    // end of the two remaining controls.
    dialog.RemoveControl(&a); // before the focus
    EXPECT_EQ(dialog.FocusedControl(), &c);
    EXPECT_EQ(dialog.Controls(), (std::vector<plat::Window*>{&b, &c}));
    // c is now the last of two, so Tab wraps round to b.
    dialog.SendMessage(msg::KeyDown, vk::Tab);
    EXPECT_EQ(dialog.FocusedControl(), &b);
    dialog.RemoveControl(&b); // the focused one
    EXPECT_EQ(dialog.FocusedControl(), nullptr);
    dialog.RemoveControl(&b); // not in the list any more: nothing
    EXPECT_EQ(dialog.Controls(), (std::vector<plat::Window*>{&c}));
}

TEST_F(DialogTest, TabCyclesTheControlsAndShiftTabGoesBack) {
    GButton& a = AddButton(10, 10, 10);
    GButton& b = AddButton(11, 30, 10);
    GButton& c = AddButton(12, 50, 10);
    dialog.ShowWindow(plat::sw::Show);
    dialog.UpdateWindow();
    dialog.SetFocus();
    EXPECT_EQ(dialog.FocusedControl(), &a); // the first added

    auto tab = [&] {
        // Goes straight to the dialog, whichever window has the keyboard focus, so the steps test
        // the dialog's own cycling and not the buttons' forwarding.
        dialog.SendMessage(msg::KeyDown, vk::Tab);
        return dialog.FocusedControl();
    };
    EXPECT_EQ(tab(), &b);
    EXPECT_EQ(plat::GetFocus(), &b);
    EXPECT_EQ(b.State(), bs::Focused);
    EXPECT_EQ(tab(), &c);
    EXPECT_EQ(b.State(), bs::Normal);
    EXPECT_EQ(tab(), &a); // wraps to the first
    EXPECT_EQ(c.State(), bs::Normal);
    EXPECT_EQ(a.State(), bs::Focused);

    // No key up follows, so Shift counts as held for both Tabs below: a to c, then c to b.
    dialog.SendMessage(msg::KeyDown, vk::Shift);
    EXPECT_EQ(tab(), &c); // back from the first to the last
    EXPECT_EQ(tab(), &b);
    // The first pixel of each frame: b stands at 100 + 30 = 130 and 50 + 10 = 60, c at 150 and a
    // at 110. The last move must have repainted c as well as b.
    EXPECT_EQ(Primary(130, 60), kFocused);
    EXPECT_EQ(Primary(150, 60), kNormal);
    EXPECT_EQ(Primary(110, 60), kNormal);
}

TEST_F(DialogTest, TabKeysFromAFocusedButtonReachTheDialog) {
    GButton& a = AddButton(10, 10, 10);
    GButton& b = AddButton(11, 30, 10);
    dialog.ShowWindow(plat::sw::Show);
    dialog.UpdateWindow();
    a.SetFocus();
    // Injected keys go to the window with the focus, here the button, which has to hand Tab on to
    // its dialog.
    backend->KeyDown(vk::Tab);
    backend->KeyUp(vk::Tab);
    Drain();
    EXPECT_EQ(plat::GetFocus(), &b);
    EXPECT_EQ(a.State(), bs::Normal);
    EXPECT_EQ(b.State(), bs::Focused);
    // Shift and Tab pass through the button in order: Shift+Tab goes back.
    backend->KeyDown(vk::Shift);
    backend->KeyDown(vk::Tab);
    backend->KeyUp(vk::Tab);
    backend->KeyUp(vk::Shift);
    Drain();
    EXPECT_EQ(plat::GetFocus(), &a);
    EXPECT_FALSE(dialog.ShiftHeld());
    EXPECT_EQ(b.State(), bs::Normal);
}

TEST_F(DialogTest, MouseOverTheFaceTakesTheFocusFromAButton) {
    GButton& a = AddButton(10, 10, 10);
    AddButton(11, 30, 10);
    dialog.ShowWindow(plat::sw::Show);
    dialog.UpdateWindow();
    a.SetFocus();
    ASSERT_EQ(a.State(), bs::Focused);
    // (150, 70) in the dialog, clear of both buttons.
    backend->MoveMouse(250, 120); // the dialog's face
    Drain();
    EXPECT_EQ(a.State(), bs::Normal);
    EXPECT_EQ(dialog.FocusedControl(), nullptr);
    EXPECT_EQ(plat::GetFocus(), &dialog);
    // With no control focused, Tab does nothing.
    dialog.SendMessage(msg::KeyDown, vk::Tab);
    EXPECT_EQ(dialog.FocusedControl(), nullptr);
    EXPECT_EQ(plat::GetFocus(), &dialog);
}

TEST_F(DialogTest, TheButtonTheMouseEntersTakesTheHighlight) {
    GButton& a = AddButton(10, 10, 10);
    GButton& b = AddButton(11, 30, 10);
    dialog.ShowWindow(plat::sw::Show);
    dialog.UpdateWindow();
    a.SetFocus();
    // (32, 12) in the dialog, inside b's columns 30 to 35 and rows 10 to 13.
    backend->MoveMouse(132, 62); // over b
    Drain();
    EXPECT_EQ(b.State(), bs::Focused);
    EXPECT_EQ(a.State(), bs::Normal);
    EXPECT_EQ(dialog.FocusedControl(), &b);
    dialog.SendMessage(msg::KeyDown, vk::Tab);
    EXPECT_EQ(dialog.FocusedControl(), &a);
    EXPECT_EQ(b.State(), bs::Normal);
}

struct ModalCase {
    const char* name;
    // Queues the input before the loop starts, because DoModal does not return to the test until
    // the loop has ended.
    std::function<void()> input;
    int result;
};

TEST_F(DialogTest, ModalLoopEndsWithTheResultOfWhatHappened) {
    auto& ok = AddButton(1, 10, 10);
    auto& cancel = AddButton(2, 30, 10);
    AddButton(7, 50, 10);
    (void)ok;
    (void)cancel;
    const ModalCase cases[] = {
        {"enter down then up",
         [this] {
             backend->KeyDown(vk::Return);
             backend->KeyDown(vk::Return, true);
             backend->KeyUp(vk::Return);
         },
         GDialog::resultOk},
        {"escape down", [this] { backend->KeyDown(vk::Escape); }, GDialog::resultCancel},
        {"click on control 1 while 7 has the focus",
         [this] {
             // The focus is put on control 7 first, so an OK result must come from the control
             // that was clicked: (112, 62) is (12, 12) in the dialog, inside control 1.
             buttons[2]->SetFocus();
             backend->MoveMouse(112, 62);
             backend->Click(112, 62);
         },
         GDialog::resultOk},
        {"click on control 2",
         [this] {
             backend->MoveMouse(132, 62);
             backend->Click(132, 62);
         },
         GDialog::resultCancel},
        {"deactivation", [this] { dialog.PostMessage(msg::ActivateApp, 0); },
         GDialog::resultCancel},
        {"quit", [] { plat::PostQuitMessage(0); }, GDialog::resultQuit},
        {"nothing will ever come", [] {}, GDialog::resultCancel},
    };
    for (const ModalCase& c : cases) {
        c.input();
        // Enter after the input would close with 1: a case that gives another
        // result ended the loop before it.
        if (c.result != GDialog::resultOk && std::string(c.name) != "nothing will ever come") {
            backend->KeyDown(vk::Return);
            backend->KeyUp(vk::Return);
        }
        // With an empty queue the loop gives resultCancel by itself instead of waiting for ever.
        // In each case the dialog must also end hidden, not running, and with the focus back on
        // the host.
        EXPECT_EQ(dialog.DoModal(), c.result) << c.name;
        EXPECT_FALSE(dialog.IsWindowVisible()) << c.name;
        EXPECT_FALSE(dialog.IsRunning()) << c.name;
        EXPECT_EQ(plat::GetFocus(), &host) << c.name;
        // An Enter left over from a loop that ended early is handled here, while the host has the
        // focus. Still queued, it would close the next case's dialog with resultOk.
        Drain();
    }
}

TEST_F(DialogTest, ModalLoopShowsPaintsAndSavesOnTheWayOut) {
    backend->KeyDown(vk::Escape);
    const int presentsBefore = backend->PresentCount();
    EXPECT_EQ(dialog.DoModal(), GDialog::resultCancel);
    // The first paint inside the loop gives the 0, and hiding the dialog on the way out gives the
    // 1.
    EXPECT_EQ(dialog.exchanges, (std::vector<int>{0, 1}));
    EXPECT_GT(backend->PresentCount(), presentsBefore);
    ASSERT_TRUE(backend->LastFrame().has_value());
    EXPECT_EQ(backend->LastFrame()->At(101, 51), 8); // the dialog was shown
    // It can run again.
    backend->KeyDown(vk::Return);
    backend->KeyUp(vk::Return);
    EXPECT_EQ(dialog.DoModal(), GDialog::resultOk);
}

TEST_F(DialogTest, ClicksOfOtherControlsAndFocusNoticesDoNotClose) {
    AddButton(7, 10, 10);
    // The header can be a local variable because SendMessage returns after the message is handled.
    // A posted message would arrive when the pointer may no longer be valid.
    plat::NotifyHeader click{&dialog, 7, plat::notify::Click};
    dialog.SendMessage(msg::Notify, 7, reinterpret_cast<plat::LParam>(&click));
    // Id 1 would close the dialog with a Click; the KillFocus code must not.
    plat::NotifyHeader kill{&dialog, 1, plat::notify::KillFocus};
    dialog.SendMessage(msg::Notify, 1, reinterpret_cast<plat::LParam>(&kill));
    dialog.SendMessage(msg::Notify, 1, 0); // no header: ignored
    EXPECT_EQ(dialog.Result(), GDialog::resultNone);
}

} // namespace
