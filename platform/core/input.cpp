/*
 * Turns mouse, keyboard, text and window events into items on the window manager's input queue,
 * and maps keys and UTF-8 text to single Latin-1 characters. WindowManager::Retrieve reads the
 * queue later, so button and key items carry a copy of the modifiers as they were at the event.
 * Those come from the last SetModifiers call, which therefore has to precede the event it applies
 * to.
 */
#include "plat/input.h"

#include "plat/keys.h"
#include "plat/messages.h"
#include "window_manager.h"

namespace plat::input {

void MouseMoved(Point logical) {
    WindowManager& wm = WindowManager::Get();
    const Point p = wm.ClampToCursorBounds(logical);
    // Pushing against the edge of the cursor bounds clamps to the same point again and queues
    // nothing.
    if (p == wm.cursor)
        return;
    wm.cursor = p;
    wm.QueueMouseMove(p);
}

void MouseButtonChanged(MouseButton button, bool down, Point logical) {
    WindowManager& wm = WindowManager::Get();
    const Point p = wm.ClampToCursorBounds(logical);
    // The move is queued ahead of the button, so the window sees the pointer arrive before the
    // click.
    if (p != wm.cursor) {
        wm.cursor = p;
        wm.QueueMouseMove(p);
    }
    const WParam flag = button == MouseButton::Left    ? mk::LButton
                        : button == MouseButton::Right ? mk::RButton
                                                       : mk::MButton;
    // The held set changes before it is copied into the item: a press includes its own button, a
    // release no longer does.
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
    // The text stays in UTF-8 here; TranslateMessage decodes it when the key message is
    // translated.
    item.text = std::string(text);
    item.modifiers = wm.modifiers;
    wm.QueueInput(std::move(item));
}

void TextEntered(std::string_view utf8) {
    WindowManager& wm = WindowManager::Get();
    // One call yields at most 256 characters; what follows them is dropped.
    unsigned char buffer[256];
    const auto n = DecodeLatin1(utf8, buffer, sizeof buffer);
    for (std::size_t i = 0; i < n; ++i) {
        InputItem item;
        item.kind = InputItem::Kind::Character;
        item.character = buffer[i];
        item.modifiers = wm.modifiers;
        wm.QueueInput(std::move(item));
    }
}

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
    // Focus and minimise items reuse down as their on/off value, and take effect only when
    // Retrieve reaches them, in order with the input around them.
    item.down = gained;
    WindowManager::Get().QueueInput(std::move(item));
}

void Minimized(bool minimized) {
    InputItem item;
    item.kind = InputItem::Kind::Minimize;
    item.down = minimized;
    WindowManager::Get().QueueInput(std::move(item));
}

// Returns 0 for a key that gives no character. The table follows the US keyboard layout.
int CharacterForKey(int vkCode, const Modifiers& m) {
    // Shift and Caps Lock cancel each other out. This applies to letters alone; digits and
    // punctuation look only at Shift.
    const bool upper = m.shift != m.capsLock;
    if (vkCode >= 'A' && vkCode <= 'Z') {
        // Ctrl with a letter gives 1 to 26: Ctrl+C is 'C' - 'A' + 1 = 3. With Alt also held it is
        // AltGr, and the key types normally.
        if (m.control && !m.alt)
            return vkCode - 'A' + 1;
        return upper ? vkCode : vkCode - 'A' + 'a';
    }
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
        // Indexed by the digit, so Shift+2 gives shifted[2], which is '@'.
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

// Writes one byte per decoded character and returns how many were written; no terminator is added.
// Bad input and characters above 0xFF become '?'.
std::string_view::size_type DecodeLatin1(std::string_view utf8, unsigned char* out,
                                         std::string_view::size_type capacity) {
    std::string_view::size_type n = 0;
    std::size_t i = 0;
    while (i < utf8.size() && n < capacity) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        std::uint32_t code = 0;
        std::size_t length = 1;
        if (b < 0x80) {
            code = b;
        } else if ((b & 0xE0) == 0xC0) {
            code = b & 0x1F;
            length = 2;
        } else if ((b & 0xF0) == 0xE0) {
            code = b & 0x0F;
            length = 3;
        } else if ((b & 0xF8) == 0xF0) {
            code = b & 0x07;
            length = 4;
        } else {
            out[n++] = '?'; // a stray continuation byte
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text is invalid, and the loop then reads none of
        // its bytes.
        bool valid = i + length <= utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            valid = (c & 0xC0) == 0x80;
            code = (code << 6) | (c & 0x3F);
        }
        // The smallest code that needs each length. The bytes C0 80 decode to 0 with length 2,
        // which is below 0x80 and so refused.
        static const std::uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && code < shortest[length])
            valid = false; // an over-long form
        // Only the lead byte is skipped, so decoding picks up again at the very next byte and
        // loses no valid character after a broken one.
        if (!valid) {
            out[n++] = '?';
            ++i;
            continue;
        }
        // C3 A9 gives (3 << 6) | 0x29 = 0xE9, which fits; the three bytes of U+20AC give a single
        // '?'.
        out[n++] = code <= 0xFF ? static_cast<unsigned char>(code) : '?';
        i += length;
    }
    return n;
}

} // namespace plat::input
