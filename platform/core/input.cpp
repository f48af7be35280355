/*
 * Turns reported mouse, key, text, focus and window events into InputItem records queued on the
 * WindowManager, from which Retrieve later builds messages. The WindowManager holds the shared
 * cursor, held buttons and modifiers; items copy what they need when queued, so SetModifiers has
 * to run before the event it applies to. The rest converts between keys, UTF-8, Latin-1 and code
 * points, all malformed input being resolved in NextSequence.
 */
#include "plat/input.h"

#include "plat/keys.h"
#include "plat/messages.h"
#include "window_manager.h"

namespace plat::input {

void MouseMoved(Point logical) {
    WindowManager& wm = WindowManager::Get();
    const Point p = wm.ClampToCursorBounds(logical);
    // Pushing against the cursor bounds clamps to the same point each time, so no move is queued.
    if (p == wm.cursor)
        return;
    wm.cursor = p;
    wm.QueueMouseMove(p);
}

void MouseButtonChanged(MouseButton button, bool down, Point logical) {
    WindowManager& wm = WindowManager::Get();
    const Point p = wm.ClampToCursorBounds(logical);
    // The move is queued ahead of the button, so the click arrives with the pointer already in
    // place.
    if (p != wm.cursor) {
        wm.cursor = p;
        wm.QueueMouseMove(p);
    }
    // Any button other than left or right counts as the middle one.
    const WParam flag = button == MouseButton::Left    ? mk::LButton
                        : button == MouseButton::Right ? mk::RButton
                                                       : mk::MButton;
    // Updated before the item copies it: a press includes its own button in mouseKeys, a release
    // no longer does.
    if (down)
        wm.buttonsHeld |= flag;
    else
        wm.buttonsHeld &= ~flag;
    InputItem item;
    item.kind = InputItem::Kind::MouseButton;
    item.button = button;
    item.down = down;
    item.position = p;
    item.mouseKeys = wm.buttonsHeld;
    item.modifiers = wm.modifiers;
    wm.QueueInput(std::move(item));
}

void KeyChanged(int vkCode, bool down, bool repeat, std::string_view text) {
    WindowManager& wm = WindowManager::Get();
    InputItem item;
    item.kind = InputItem::Kind::Key;
    item.vk = vkCode;
    item.down = down;
    // A release is never marked as a repeat, whatever the caller passes.
    item.repeat = down && repeat;
    item.text = std::string(text);
    item.modifiers = wm.modifiers;
    wm.QueueInput(std::move(item));
}

// Queues one Character item per code point; a malformed byte arrives as the replacement character.
void TextEntered(std::string_view utf8) {
    WindowManager& wm = WindowManager::Get();
    for (const std::uint32_t code : DecodeUtf8(utf8)) {
        InputItem item;
        item.kind = InputItem::Kind::Character;
        item.character = static_cast<int>(code);
        item.modifiers = wm.modifiers;
        wm.QueueInput(std::move(item));
    }
}

// Affects only items queued from now on; those already waiting keep their own copy.
void SetModifiers(const Modifiers& modifiers) {
    WindowManager::Get().modifiers = modifiers;
}

Modifiers CurrentModifiers() {
    return WindowManager::Get().modifiers;
}

void CloseRequested() {
    InputItem item;
    item.kind = InputItem::Kind::Close;
    WindowManager::Get().QueueInput(std::move(item));
}

void FocusChanged(bool gained) {
    InputItem item;
    item.kind = InputItem::Kind::Focus;
    // Focus and Minimize items reuse the down field for their on/off state.
    item.down = gained;
    WindowManager::Get().QueueInput(std::move(item));
}

void Minimized(bool minimized) {
    InputItem item;
    item.kind = InputItem::Kind::Minimize;
    item.down = minimized;
    WindowManager::Get().QueueInput(std::move(item));
}

// Gives the character of a key on a US layout, or 0 when it has none. The Ctrl tests require Alt
// to be up, because Ctrl with Alt is AltGr and must still yield ordinary characters.
int CharacterForKey(int vkCode, const Modifiers& m) {
    // Shift and Caps Lock cancel each other out, and this applies to letters only.
    const bool upper = m.shift != m.capsLock;
    if (vkCode >= 'A' && vkCode <= 'Z') {
        // Ctrl+C gives 67 - 65 + 1 = 3.
        if (m.control && !m.alt)
            return vkCode - 'A' + 1;
        return upper ? vkCode : vkCode - 'A' + 'a';
    }
    // Must come before the switch, so that Ctrl+Tab or Ctrl+Space gives no character.
    if (m.control && !m.alt)
        return vkCode == vk::Return ? 0x0A : 0; // Ctrl+Enter gives a line feed
    switch (vkCode) {
    case vk::Back:
        return 0x08;
    case vk::Tab:
        return 0x09;
    case vk::Return:
        return 0x0D;
    case vk::Escape:
        return 0x1B;
    case vk::Space:
        return ' ';
    default:
        break;
    }
    if (vkCode >= '0' && vkCode <= '9') {
        // Indexed by the digit: Shift+2 picks shifted[2], which is '@'.
        static const char shifted[] = ")!@#$%^&*(";
        return m.shift ? shifted[vkCode - '0'] : vkCode;
    }
    if (vkCode >= vk::Numpad0 && vkCode <= vk::Numpad0 + 9)
        return '0' + (vkCode - vk::Numpad0);
    struct Pair {
        int vk;
        char plain;
        char shifted;
    };
    static const Pair punctuation[] = {
        {vk::Multiply, '*', '*'},  {vk::Add, '+', '+'},      {vk::Subtract, '-', '-'},
        {vk::Decimal, '.', '.'},   {vk::Divide, '/', '/'},   {vk::Oem1, ';', ':'},
        {vk::OemPlus, '=', '+'},   {vk::OemComma, ',', '<'}, {vk::OemMinus, '-', '_'},
        {vk::OemPeriod, '.', '>'}, {vk::Oem2, '/', '?'},     {vk::Oem3, '`', '~'},
        {vk::Oem4, '[', '{'},      {vk::Oem5, '\\', '|'},    {vk::Oem6, ']', '}'},
        {vk::Oem7, '\'', '"'},     {vk::Oem102, '\\', '|'},
    };
    for (const Pair& p : punctuation)
        if (p.vk == vkCode)
            return m.shift ? p.shifted : p.plain;
    return 0;
}

namespace {

// The code point of the UTF-8 sequence at utf8[i] and its length in bytes;
// a malformed sequence (stray, cut short, over-long, a surrogate or beyond
// U+10FFFF) is one byte with no code point.
struct Sequence {
    std::uint32_t code = 0;
    std::size_t length = 1;
    bool valid = false;
};

// Needs i < utf8.size(). The lead byte gives the length and top bits, and each continuation byte
// adds six more: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
Sequence NextSequence(std::string_view utf8, std::size_t i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    Sequence s;
    if (b < 0x80) {
        s.code = b;
        s.valid = true;
        return s;
    }
    if ((b & 0xE0) == 0xC0) {
        s.code = b & 0x1F;
        s.length = 2;
    } else if ((b & 0xF0) == 0xE0) {
        s.code = b & 0x0F;
        s.length = 3;
    } else if ((b & 0xF8) == 0xF0) {
        s.code = b & 0x07;
        s.length = 4;
    } else {
        return {0, 1, false}; // a stray continuation byte
    }
    // A sequence cut short by the end fails here, and the loop then reads none of its missing
    // bytes.
    bool valid = i + s.length <= utf8.size();
    for (std::size_t k = 1; valid && k < s.length; ++k) {
        const auto c = static_cast<unsigned char>(utf8[i + k]);
        valid = (c & 0xC0) == 0x80;
        s.code = (s.code << 6) | (c & 0x3F);
    }
    // The smallest code point that needs each length, indexed by length. C0 80 decodes to 0, below
    // 0x80, and is rejected.
    static const std::uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid && s.code < shortest[s.length])
        valid = false; // an over-long form
    if (valid && ((s.code >= 0xD800 && s.code <= 0xDFFF) || s.code > 0x10FFFF))
        valid = false;
    // Only the lead byte is consumed, so decoding resumes right after it: E2 41 yields one invalid
    // byte and then 'A'.
    if (!valid)
        return {0, 1, false};
    s.valid = true;
    return s;
}

} // namespace

// Writes one byte per sequence until the text or the capacity runs out and returns the number
// written, with no terminator added. Malformed bytes and code points above 0xFF become '?'.
std::string_view::size_type DecodeLatin1(std::string_view utf8, unsigned char* out,
                                         std::string_view::size_type capacity) {
    std::string_view::size_type n = 0;
    std::size_t i = 0;
    while (i < utf8.size() && n < capacity) {
        const Sequence s = NextSequence(utf8, i);
        out[n++] = s.valid && s.code <= 0xFF ? static_cast<unsigned char>(s.code) : '?';
        i += s.length;
    }
    return n;
}

std::vector<std::uint32_t> DecodeUtf8(std::string_view utf8) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const Sequence s = NextSequence(utf8, i);
        out.push_back(s.valid ? s.code : kReplacementCharacter);
        i += s.length;
    }
    return out;
}

// Surrogates and values beyond U+10FFFF are replaced first, so the result is always well-formed.
// U+20AC takes the three-byte branch and gives E2 82 AC.
std::string EncodeUtf8(std::uint32_t code) {
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        code = kReplacementCharacter;
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

} // namespace plat::input
