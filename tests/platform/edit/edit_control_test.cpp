/*
 * Exercises the edit control as a child window: typing, caret movement, selection, the length
 * limit, scrolling and painting. Input is sent straight to the control as messages, and the
 * results are read back as UTF-8 text, selection offsets or pixels. The backend, window classes
 * and system colours are shared state, so each test sets up a new backend before creating the host
 * and then the control, and resets everything afterwards.
 */
#include "plat/backend.h"
#include "plat/display.h"
#include "plat/display_colours.h"
#include "plat/edit_control.h"
#include "plat/headless_backend.h"
#include "plat/input.h"
#include "plat/keys.h"

#include <gtest/gtest.h>
#include <set>

namespace plat {
namespace {

class Host : public Window {};

class EditControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetBackend(std::make_unique<HeadlessBackend>());
        RegisterWindowClass(WindowClass{"EditTestHost", 0, {}, false});
        // A failed ASSERT here keeps the test body from running on windows that were not created.
        ASSERT_TRUE(host.CreateEx(0, "EditTestHost", "host", ws::Popup | ws::Visible,
                                  {0, 0, 640, 480}, nullptr, 0));
        // The painting test repeats this rectangle to tell inside from outside; change both
        // together.
        ASSERT_TRUE(edit.CreateEx(0, kEditClassName, "", ws::Child | ws::Visible | es::AutoHScroll,
                                  {210, 38, 601, 57}, &host, 500));
        edit.SetFocus();
    }
    void TearDown() override {
        // Both windows are members and outlive TearDown, so they are destroyed explicitly, child
        // first, before the window system is reset.
        edit.DestroyWindow();
        host.DestroyWindow();
        ResetSysColours();
        ResetWindowSystem();
    }
    void Type(std::string_view latin1) {
        // Unsigned matters: where char is signed, \xE9 would be sign-extended to a huge value
        // instead of 233.
        for (unsigned char c : latin1)
            edit.SendMessage(msg::Char, c);
    }
    void Key(int code, bool shift = false) {
        // The shift state is set apart from the message, and cleared afterwards so that it does
        // not leak into the next key.
        input::SetModifiers({shift, false, false, false});
        edit.SendMessage(msg::KeyDown, static_cast<WParam>(code));
        input::SetModifiers({});
    }
    Host host;
    EditControl edit;
};

TEST_F(EditControlTest, TypingEditsTheTextAtTheCaret) {
    Type("Jeb");
    EXPECT_EQ(edit.GetWindowText(), "Jeb");
    // Two steps left from the end put the caret after J, so the a lands there. Backspace then
    // removes that a before the caret, and Delete the e after it.
    Key(vk::Left);
    Key(vk::Left);
    Type("a");
    EXPECT_EQ(edit.GetWindowText(), "Jaeb");
    edit.SendMessage(msg::Char, vk::Back);
    EXPECT_EQ(edit.GetWindowText(), "Jeb");
    Key(vk::Delete);
    EXPECT_EQ(edit.GetWindowText(), "Jb");
    Key(vk::End);
    Type("\xE9"); // Latin-1 e-acute becomes UTF-8
    EXPECT_EQ(edit.GetWindowText(), "Jb\xC3\xA9");
    edit.SendMessage(msg::Char, vk::Back); // removes the whole character
    EXPECT_EQ(edit.GetWindowText(), "Jb");
    Type("\t\r\x1B"); // control characters are not text
    EXPECT_EQ(edit.GetWindowText(), "Jb");
}

TEST_F(EditControlTest, SelectionIsReplacedAndCanBeCleared) {
    edit.SetWindowText("Old Name");
    // An end of -1 means the end of the text, here 8.
    edit.SendMessage(edit_msg::SetSelection, 0, -1);
    EXPECT_EQ(edit.SelectionStart(), 0u);
    EXPECT_EQ(edit.SelectionEnd(), 8u);
    Type("Ann");
    EXPECT_EQ(edit.GetWindowText(), "Ann");

    Key(vk::Home);
    Key(vk::Right, true);
    Key(vk::Right, true);
    EXPECT_EQ(edit.SelectionEnd() - edit.SelectionStart(), 2u);
    // A start of -1 drops the selection and leaves the caret at its end: An was selected, so x
    // goes in at position 2 and gives Anxn.
    edit.SendMessage(edit_msg::SetSelection, static_cast<WParam>(-1), 0);
    EXPECT_EQ(edit.SelectionStart(), edit.SelectionEnd());
    Type("x");
    EXPECT_EQ(edit.GetWindowText(), "Anxn");
}

TEST_F(EditControlTest, TextStopsAtTheLengthLimit) {
    // The count must stay above kMaxLength, or the limit is never reached.
    Type(std::string(300, 'w'));
    EXPECT_EQ(edit.GetWindowText().size(), EditControl::kMaxLength);
}

// Characters from the desktop's input arrive as code points and are kept as
// UTF-8, whatever their plane; C1 control codes are not text. A character
// that would cross the length limit is left out whole.
TEST_F(EditControlTest, AnyCharacterIsKeptAsUtf8AndNeverCutAtTheLimit) {
    // The first three take two, three and four bytes; the last two are C1 codes and add nothing.
    for (std::uint32_t code : {0x141u, 0x65E5u, 0x1F98Cu, 0x85u, 0x9Fu})
        edit.SendMessage(msg::Char, code);
    EXPECT_EQ(edit.GetWindowText(), "\xC5\x81\xE6\x97\xA5\xF0\x9F\xA6\x8C");
    edit.SendMessage(msg::Char, vk::Back);
    EXPECT_EQ(edit.GetWindowText(), "\xC5\x81\xE6\x97\xA5");
    edit.SetWindowText("");
    // The limit counts UTF-8 bytes, not characters, and this leaves room for two.
    Type(std::string(EditControl::kMaxLength - 2, 'w'));
    edit.SendMessage(msg::Char, 0x65E5u); // three bytes: one too many
    EXPECT_EQ(edit.GetWindowText().size(), EditControl::kMaxLength - 2);
    edit.SendMessage(msg::Char, 0x141u); // two bytes fit
    EXPECT_EQ(edit.GetWindowText().size(), EditControl::kMaxLength);
}

TEST_F(EditControlTest, LongTextScrollsToKeepTheCaretInView) {
    Type("A hunter with a very long name that cannot possibly fit in the name field at all");
    EXPECT_GT(edit.ScrollOffset(), 0);
    Key(vk::Home);
    EXPECT_EQ(edit.ScrollOffset(), 0);
}

TEST_F(EditControlTest, PaintsOnTheVisiblePageInTheSystemColours) {
    Display display;
    ASSERT_EQ(display.SetDisplayMode(640, 480, 8), kDisplayOk);
    ASSERT_EQ(display.CreatePrimary(), kDisplayOk);
    std::vector<PaletteEntry> colours(256);
    // Index 7 is the only black and 200 the closest to white, with no exact white present, so the
    // text colour has to be matched to the nearest entry.
    colours[7] = {0, 0, 0, 0};
    colours[200] = {250, 250, 250, 0};
    colours[201] = {0, 0, 200, 0};
    for (int i = 0; i < 256; ++i)
        if (i != 7 && i != 200 && i != 201)
            colours[i] = {100, 90, 80, 0};
    auto palette = std::make_shared<Palette>(colours.data());
    display.Primary()->SetPalette(palette);
    // Index 50 marks untouched pixels: it must survive around the control and vanish within it.
    display.Primary()->Fill(nullptr, 50);
    const int elements[] = {kColourWindow, kColourWindowText};
    const std::uint32_t values[] = {0x000000, 0xFFFFFF};
    ASSERT_TRUE(SetSysColours(2, elements, values));

    edit.SetWindowText("Jeb");
    edit.Invalidate();
    edit.UpdateWindow();
    const Surface& page = *display.Primary();
    std::set<std::uint8_t> inside, outside;
    // The scan reaches 8 to 10 pixels past each edge, so painting that strays outside the control
    // is caught.
    for (int y = 30; y < 65; ++y)
        for (int x = 200; x < 610; ++x)
            (Rect{210, 38, 601, 57}.Contains(x, y) ? inside : outside).insert(page.PixelAt(x, y));
    EXPECT_EQ(outside, std::set<std::uint8_t>{50});
    EXPECT_EQ(inside, (std::set<std::uint8_t>{7, 200})); // background and text (and caret)
}

} // namespace
} // namespace plat
