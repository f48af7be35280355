#pragma once
// Input as backends deliver it, in the 640 x 480 logical screen. These queue
// messages for later retrieval (nothing is dispatched here).

#include "plat/geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::input {

enum class MouseButton { Left, Right, Middle };

// The cursor moved to a logical position (clamped to the screen and clip).
void MouseMoved(Point logical);
void MouseButtonChanged(MouseButton button, bool down, Point logical);

// A key went down or up. vkCode is the Win32 virtual-key code; repeat marks an
// auto-repeated down. text is the character(s) the OS produced for the key
// (UTF-8); when empty, TranslateMessage derives the character from the key.
void KeyChanged(int vkCode, bool down, bool repeat, std::string_view text = {});
// Text that came without a key (input methods, compose): queued as characters.
void TextEntered(std::string_view utf8);
// Modifier state the backend reports with each key (used for Shift/Caps/Alt/Ctrl).
struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool capsLock = false;
};
void SetModifiers(const Modifiers& modifiers);
Modifiers CurrentModifiers();

// The user asked to close the real window: a close message to the main window.
void CloseRequested();
// The real window gained or lost the OS's input focus.
void FocusChanged(bool gained);
// The real window was minimised or restored by the user or the desktop.
void Minimized(bool minimized);

// The character a key produces on a US layout with the given modifiers, or 0
// (Enter 0x0D, Tab 0x09, Escape 0x1B, Backspace 0x08, Ctrl+letter 1..26).
int CharacterForKey(int vkCode, const Modifiers& modifiers);
// UTF-8 to Latin-1 characters (the game's single-byte set); characters beyond
// 0xFF become '?'.
std::string_view::size_type DecodeLatin1(std::string_view utf8, unsigned char* out,
                                         std::string_view::size_type capacity);

// The character that stands for one that is malformed or cannot be shown.
inline constexpr std::uint32_t kReplacementCharacter = 0xFFFD;
// UTF-8 to Unicode code points; each malformed byte becomes U+FFFD.
std::vector<std::uint32_t> DecodeUtf8(std::string_view utf8);
// One code point as UTF-8 (a surrogate or a value beyond U+10FFFF as U+FFFD).
std::string EncodeUtf8(std::uint32_t code);

} // namespace plat::input
