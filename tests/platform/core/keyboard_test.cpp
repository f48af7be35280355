/*
 * Simulates keystrokes and system text on the test backend and checks which window receives which
 * key and character messages, and with what values. The fixture puts an edit child inside a main
 * window; input made on the backend is delivered by Drain, logged by the windows, and compared as
 * short strings in log order. The character table and the Latin-1 decoder are called directly,
 * without messages.
 */
#include "plat/input.h"
#include "plat/keys.h"
#include "window_test_support.h"

namespace plat::testing {
namespace {

using ::testing::ElementsAre;

class KeyboardTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        main = MakeMain();
        edit = Make("edit", ws::Child | ws::Visible, {0, 0, 100, 20}, main, 500);
        // Drain before clearing: messages still pending from creating the windows would otherwise
        // enter the log during the test.
        Drain();
        log.clear();
    }
    // Key and character messages as "window:kind:value".
    std::vector<std::string> Keys() const {
        // Messages of other kinds are skipped, so they cannot upset the exact comparisons. Values
        // are decimal: the A key shows as 65, the character a as 97.
        std::vector<std::string> out;
        for (const Logged& l : log) {
            switch (l.message) {
            case msg::KeyDown:
            case msg::KeyUp:
            case msg::SysKeyDown:
            case msg::SysKeyUp:
            case msg::Char:
            case msg::SysChar:
                out.push_back(l.window + ":" + Name(l.message) + ":" + std::to_string(l.wParam));
                break;
            default:
                break;
            }
        }
        return out;
    }
    Probe* main = nullptr;
    Probe* edit = nullptr;
};

TEST_F(KeyboardTest, KeysGoToTheFocusWindowAndTranslateToCharacters) {
    backend->PressKey('A');
    edit->SetFocus();
    backend->PressKey(vk::Return);
    Drain();
    // Routed when retrieved: both keys reach the edit field.
    EXPECT_THAT(Keys(), ElementsAre("edit:keydown:65", "edit:char:97", "edit:keyup:65",
                                    "edit:keydown:13", "edit:char:13", "edit:keyup:13"));
}

TEST_F(KeyboardTest, CharacterTableForShiftCapsAndControl) {
    struct Case {
        int vk;
        input::Modifiers mods;
        int expected;
    };
    // Fields are set by position: shift, control, alt, caps lock. AltGr is control and alt
    // together.
    const input::Modifiers none, shift{true}, caps{false, false, false, true},
        shiftCaps{true, false, false, true}, ctrl{false, true}, altGr{false, true, true};
    // Caps lock reverses shift for letters only: A with both gives a, while 1 stays 1. Control
    // turns C into 3, its place in the alphabet, but E with AltGr stays e instead of becoming 5.
    // An expected 0 means the key makes no character.
    const Case cases[] = {
        {'A', none, 'a'},
        {'A', shift, 'A'},
        {'A', caps, 'A'},
        {'A', shiftCaps, 'a'},
        {'1', none, '1'},
        {'1', shift, '!'},
        {'1', caps, '1'},
        {'C', ctrl, 3},
        {vk::Escape, none, 0x1B},
        {vk::Tab, shift, 0x09},
        {vk::Back, none, 0x08},
        {vk::Space, shift, ' '},
        {vk::Numpad0 + 7, none, '7'},
        {vk::Add, none, '+'},
        {vk::Oem2, shift, '?'},
        {vk::OemMinus, none, '-'},
        {vk::F10, none, 0},
        {vk::Shift, shift, 0},
        {vk::Prior, none, 0},
        {'E', altGr, 'e'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(input::CharacterForKey(c.vk, c.mods), c.expected) << "vk " << c.vk;
}

TEST_F(KeyboardTest, ModifiersAtKeyTimeDecideTheCharacter) {
    // Shift is already released when Drain retrieves the key. Reading the modifiers that late
    // would give 113 (q) instead of 81 (Q).
    backend->SetModifiers({true});
    backend->KeyDown('Q');
    backend->SetModifiers({});
    backend->KeyUp('Q');
    Drain();
    EXPECT_THAT(Keys(), ElementsAre("main:keydown:81", "main:char:81", "main:keyup:81"));
}

TEST_F(KeyboardTest, TextFromTheSystemIsDeliveredAsUnicodeCharacters) {
    // Text passed with the key replaces the table's character: E gives 233, not 101.
    backend->KeyDown('E', false, "\xC3\xA9");  // e acute from the layout
    backend->TypeText("\xC3\xBC\xE2\x82\xAC"); // u umlaut, then a euro sign
    // A code point beyond 16 bits stays one message, 128512, not a surrogate pair. The stray byte
    // becomes the replacement character, 65533.
    backend->TypeText("\xF0\x9F\x98\x80\x80"); // beyond the BMP, then a stray byte
    Drain();
    EXPECT_THAT(Keys(), ElementsAre("main:keydown:69", "main:char:233", "main:char:252",
                                    "main:char:8364", "main:char:128512", "main:char:65533"));
}

TEST_F(KeyboardTest, F10AndAltKeysAreSystemKeys) {
    backend->PressKey(vk::F10);
    // Alt is set before its own key goes down and cleared only after that key is up, so all four
    // key events between happen with Alt held.
    backend->SetModifiers({false, false, true});
    backend->KeyDown(vk::Menu);
    backend->PressKey('X');
    backend->KeyUp(vk::Menu);
    backend->SetModifiers({});
    Drain();
    EXPECT_THAT(Keys(), ElementsAre("main:syskeydown:121", "main:syskeyup:121",
                                    "main:syskeydown:18", "main:syskeydown:88", "main:syschar:120",
                                    "main:syskeyup:88", "main:syskeyup:18"));
    // Keys leaves out lParam, so the Alt flag is checked on the log itself. The list above already
    // requires an X entry, so this loop cannot pass unnoticed by finding none.
    for (const Logged& l : log)
        if (l.message == msg::SysKeyDown && l.wParam == 'X') {
            EXPECT_NE(static_cast<std::uint32_t>(l.lParam) & key_flags::AltDown, 0u);
        }
}

TEST_F(KeyboardTest, AutoRepeatMarksRepeatedKeyDowns) {
    backend->KeyDown(vk::Return);
    backend->KeyDown(vk::Return, true);
    backend->KeyDown(vk::Return, true);
    backend->KeyUp(vk::Return);
    Drain();
    std::vector<bool> wasDown;
    for (const Logged& l : log)
        if (l.message == msg::KeyDown || l.message == msg::KeyUp)
            wasDown.push_back((static_cast<std::uint32_t>(l.lParam) & key_flags::WasDown) != 0);
    // In order: the fresh press, two repeats, and the release, which also counts as previously
    // down.
    EXPECT_THAT(wasDown, ElementsAre(false, true, true, true));
}

TEST_F(KeyboardTest, AltF4ClosesTheMainWindowEvenFromAChild) {
    edit->SetFocus();
    backend->SetModifiers({false, false, true});
    backend->KeyDown(vk::F4);
    Drain();
    // The key goes to the focused child, but the close goes to the main window. Destruction is
    // logged parent first, then child.
    EXPECT_THAT(Trace({msg::SysKeyDown, msg::Close, msg::Destroy}),
                ElementsAre("edit:syskeydown", "main:close", "main:destroy", "edit:destroy"));
}

TEST_F(KeyboardTest, KeysWithNoFocusWindowAreDropped) {
    // Hiding the main window also takes its visible child out of reach, leaving nothing to hold
    // the focus.
    main->ShowWindow(sw::Hide);
    EXPECT_EQ(GetFocus(), nullptr);
    backend->PressKey('Z');
    log.clear();
    Drain();
    EXPECT_TRUE(Keys().empty());
}

TEST_F(KeyboardTest, Latin1DecodingRefusesMalformedInput) {
    struct Case {
        std::string utf8;
        std::string latin1;
    };
    // Malformed input gives one question mark per byte, so the over-long pair gives two; a
    // well-formed character outside Latin-1 gives one for all four of its bytes.
    const Case cases[] = {
        {"abc", "abc"},
        {"\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},
        {"\xC0\x80", "??"},        // over-long NUL
        {"\x80x", "?x"},           // stray continuation byte
        {"\xE2\x82", "??"},        // cut short
        {"\xF0\x9F\x98\x80", "?"}, // beyond Latin-1
    };
    for (const Case& c : cases) {
        unsigned char out[16];
        const auto n = input::DecodeLatin1(c.utf8, out, sizeof out);
        // The string is built from the returned count, so no terminating zero is relied on.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(out), n), c.latin1);
    }
    unsigned char small[2];
    // A full buffer ends decoding: two of the six characters are written and counted.
    EXPECT_EQ(input::DecodeLatin1("abcdef", small, sizeof small), 2u);
}

} // namespace
} // namespace plat::testing
