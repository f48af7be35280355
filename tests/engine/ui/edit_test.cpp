/*
 * Tests GEdit as a control of a running or merely shown dialog: focus and selection, caret
 * scrolling, forwarding of dialog keys and painting over the dialog's face. The fixture places the
 * field first and an OK button second in the dialog's list, which is also the Tab order. Keys the
 * field does not type are posted to the dialog, so their effect is seen after Drain or inside
 * DoModal.
 */
#include "engine/ui/button.h"
#include "engine/ui/edit.h"
#include "plat/display_colours.h"
#include "plat/keys.h"
#include "ui_fixture.h"

#include <functional>

namespace {

using namespace uitest;
namespace bs = button_state;
namespace msg = plat::msg;
namespace vk = plat::vk;

class EditTest : public DialogHostTest {
protected:
    // The host dialog covers the screen from (0, 0), so these dialog coordinates are screen
    // coordinates too, and the mouse at (300, 45) is over the field.
    static constexpr plat::Rect kField{210, 38, 601, 57};

    void SetUp() override {
        DialogHostTest::SetUp();
        ASSERT_TRUE(
            ok.Create(&graphics, 15, DialogSprite(allStates, 40, 300), &dialog, 1, nullptr, false));
        ok.SetPixelHit(false);
        ASSERT_TRUE(edit.Create(&graphics, &dialog, kField, 500));
        dialog.AddControl(&edit);
        dialog.AddControl(&ok);
        edit.SetWindowText("Jebediah");
        dialog.UpdateWindow();
        Drain();
        // Forgets the notices caused by the setup, so that tests can compare the whole list.
        dialog.notices.clear();
    }
    // System colours are not held by the fixture's objects, so they are put back here and do not
    // carry over into the next test.
    void TearDown() override { plat::ResetSysColours(); }

    GEdit edit;
    GButton ok;
};

TEST_F(EditTest, CreateMakesAVisibleScrollingField) {
    EXPECT_TRUE(edit.IsWindowVisible());
    EXPECT_EQ(edit.GetClassName(), plat::kEditClassName);
    EXPECT_NE(edit.GetStyle() & plat::es::AutoHScroll, 0u);
    EXPECT_EQ(edit.GetRectInParent(), kField);
    EXPECT_EQ(edit.CreationRect(), kField);
    EXPECT_EQ(edit.GetDialogControlId(), 500);
    EXPECT_EQ(edit.SendMessage(msg::GetDialogCode), GEdit::wantsAllKeys);
}

TEST_F(EditTest, FocusSelectsAllAndLosingItClearsTheSelection) {
    edit.SetFocus();
    EXPECT_TRUE(edit.IsFocused());
    EXPECT_EQ(edit.SelectionStart(), 0u);
    EXPECT_EQ(edit.SelectionEnd(), 8u);
    // The field reports its loss before the button reports its gain, which fixes the order of the
    // notices below.
    dialog.SendMessage(msg::KeyDown, vk::Tab); // to the button
    EXPECT_FALSE(edit.IsFocused());
    EXPECT_EQ(edit.SelectionStart(), edit.SelectionEnd());
    EXPECT_EQ(ok.State(), bs::Focused);
    EXPECT_EQ(dialog.notices, (std::vector<Notice>{{500, plat::notify::SetFocus},
                                                   {500, plat::notify::KillFocus},
                                                   {1, plat::notify::SetFocus}}));
}

TEST_F(EditTest, TheCaretIsScrolledIntoViewAgainAfterPendingMessages) {
    edit.SetWindowText(std::string(200, 'W'));
    edit.SetFocus();
    const int scrolled = edit.ScrollOffset();
    EXPECT_GT(scrolled, 0); // the caret is at the end of the selection
    plat::Message m;
    bool found = false;
    // Written out instead of calling Drain, so that each message can be looked at before it is
    // dispatched.
    while (plat::PeekMessage(&m)) {
        found |= m.window == &edit && m.message == plat::edit_msg::ScrollCaret;
        plat::DispatchMessage(m);
    }
    EXPECT_TRUE(found);
}

TEST_F(EditTest, DialogKeysAreForwardedAndNotTyped) {
    edit.SetFocus();
    // Taking the focus selected all of "Jebediah", so "x" is now the whole text and any key typed
    // by mistake below would show up beside it.
    edit.SendMessage(msg::Char, 'x'); // replaces the selection
    for (int key : {vk::Tab, vk::Return, vk::Shift, vk::Escape}) {
        edit.SendMessage(msg::KeyDown, static_cast<plat::WParam>(key));
        edit.SendMessage(msg::Char, static_cast<plat::WParam>(key));
        edit.SendMessage(msg::KeyUp, static_cast<plat::WParam>(key));
    }
    EXPECT_EQ(edit.GetWindowText(), "x");
    // A direct send would have filled this list already.
    EXPECT_TRUE(dialog.keys.empty()); // posted
    Drain();
    const std::vector<std::pair<std::uint32_t, int>> expected = {
        {msg::KeyDown, vk::Tab},    {msg::KeyUp, vk::Tab},     {msg::KeyDown, vk::Return},
        {msg::KeyUp, vk::Return},   {msg::KeyDown, vk::Shift}, {msg::KeyUp, vk::Shift},
        {msg::KeyDown, vk::Escape}, {msg::KeyUp, vk::Escape}};
    EXPECT_EQ(dialog.keys, expected);
}

struct TypedCase {
    const char* name;
    std::function<void(plat::HeadlessBackend&)> keys;
    int result;
    const char* text;
};

// Typing in the field of a running dialog: Enter and Escape end it.
TEST_F(EditTest, EnterAndEscapeInTheFieldEndTheDialog) {
    const TypedCase cases[] = {
        {"type then enter",
         [](plat::HeadlessBackend& b) {
             // "Ann" replaces the old name and is not added to it, because the field selects its
             // text when it takes the focus.
             b.TypeText("Ann");
             b.PressKey(vk::Return);
         },
         GDialog::resultOk, "Ann"},
        {"escape", [](plat::HeadlessBackend& b) { b.PressKey(vk::Escape); }, GDialog::resultCancel,
         "Jebediah"},
    };
    for (const TypedCase& c : cases) {
        // The case before may have changed the text.
        edit.SetWindowText("Jebediah");
        // The dialog takes the focus when it starts; the mouse over the field
        // gives it to the field.
        backend->MoveMouse(300, 45);
        c.keys(*backend);
        EXPECT_EQ(dialog.DoModal(), c.result) << c.name;
        EXPECT_EQ(edit.GetWindowText(), c.text) << c.name;
    }
}

TEST_F(EditTest, MouseOverTheFieldTakesTheFocus) {
    // Starts from the dialog, so the change of focus can come only from the mouse.
    dialog.SetFocus();
    Move(300, 45);
    EXPECT_EQ(plat::GetFocus(), &edit);
    EXPECT_EQ(dialog.FocusedControl(), &edit);
    EXPECT_EQ(edit.SelectionEnd(), 8u);
    edit.SendMessage(msg::RButtonDown); // no menu, nothing happens
    EXPECT_EQ(plat::GetFocus(), &edit);
}

// The dialog's paint covers the field; the field paints again after it.
TEST_F(EditTest, TheFieldShowsOverThePaintedDialog) {
    // Grey everywhere but black 0 and white 7: the field's colours.
    std::vector<plat::PaletteEntry> entries(256, plat::PaletteEntry{128, 128, 128, 0});
    // The rest share one grey, the dialog's face index 24 included, so black and white each have a
    // single match and neither count below can pick up the face.
    entries[0] = {0, 0, 0, 0};
    entries[7] = {255, 255, 255, 0};
    graphics.Primary()->Raw()->SetPalette(std::make_shared<plat::Palette>(entries.data()));
    graphics.SetGameColours();
    dialog.Invalidate();
    Drain();
    int ink = 0, field = 0;
    // 19 rows by 80 columns, 1520 pixels over the start of the text. The counts are compared with
    // low bounds, because the exact number of ink pixels depends on the font.
    for (int y = kField.top; y < kField.bottom; ++y) {
        for (int x = kField.left; x < kField.left + 80; ++x) {
            const char p = Primary(x, y);
            ink += p == 7;
            field += p == 0;
        }
    }
    EXPECT_GT(ink, 20);    // the text in the window-text colour
    EXPECT_GT(field, 200); // on the window colour, not the dialog face
}

} // namespace
