/*
 * Turns an SDL key into a Win32 virtual-key code in two steps. VirtualKeyFor first looks at the
 * keysym, so letters go by what the key types; whatever is left falls to ByScancode, which goes by
 * the key's position. Num Lock is read from the event's own modifier bits and matters only for the
 * keypad digits and period.
 */
#include "sdl_keys.h"

#include "plat/keys.h"

namespace plat::sdl {
namespace {

// Runs of neighbouring scancodes are mapped by their offset, the rest through the switch. Letter
// and digit codes equal their ASCII characters, hence the plain 'A' and '1'. 0 means no mapping.
int ByScancode(SDL_Scancode code, bool numLock) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return 'A' + (code - SDL_SCANCODE_A);
    // SDL places the 0 key after 9, so it has its own case in the switch; the key 3 gives '1' + 2
    // = '3'.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return '1' + (code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return vk::F1 + (code - SDL_SCANCODE_F1);
    // F13 does not follow F12 in SDL's scancodes, though the virtual-key codes run on: F14 is F1 +
    // 12 + 1.
    if (code >= SDL_SCANCODE_F13 && code <= SDL_SCANCODE_F24)
        return vk::F1 + 12 + (code - SDL_SCANCODE_F13);
    // The keypad types digits with Num Lock on and moves the caret without it.
    static const int keypadOn[] = {
        vk::Numpad0 + 1, vk::Numpad0 + 2, vk::Numpad0 + 3, vk::Numpad0 + 4, vk::Numpad0 + 5,
        vk::Numpad0 + 6, vk::Numpad0 + 7, vk::Numpad0 + 8, vk::Numpad0 + 9, vk::Numpad0};
    // Both tables follow SDL's keypad order, 1 to 9 and then 0, because the scancode's distance
    // from KP_1 is the index: keypad 7 is entry 6, Home here.
    static const int keypadOff[] = {vk::End,   vk::Down, vk::Next, vk::Left,  0x0C,
                                    vk::Right, vk::Home, vk::Up,   vk::Prior, vk::Insert};
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_0)
        return (numLock ? keypadOn : keypadOff)[code - SDL_SCANCODE_KP_1];
    switch (code) {
    case SDL_SCANCODE_0:
        return '0';
    case SDL_SCANCODE_RETURN:
        return vk::Return;
    case SDL_SCANCODE_KP_ENTER:
        return vk::Return;
    case SDL_SCANCODE_ESCAPE:
        return vk::Escape;
    case SDL_SCANCODE_BACKSPACE:
        return vk::Back;
    case SDL_SCANCODE_TAB:
        return vk::Tab;
    case SDL_SCANCODE_SPACE:
        return vk::Space;
    case SDL_SCANCODE_MINUS:
        return vk::OemMinus;
    case SDL_SCANCODE_EQUALS:
        return vk::OemPlus;
    case SDL_SCANCODE_LEFTBRACKET:
        return vk::Oem4;
    case SDL_SCANCODE_RIGHTBRACKET:
        return vk::Oem6;
    case SDL_SCANCODE_BACKSLASH:
        return vk::Oem5;
    case SDL_SCANCODE_NONUSHASH:
        return vk::Oem5;
    case SDL_SCANCODE_SEMICOLON:
        return vk::Oem1;
    case SDL_SCANCODE_APOSTROPHE:
        return vk::Oem7;
    case SDL_SCANCODE_GRAVE:
        return vk::Oem3;
    case SDL_SCANCODE_COMMA:
        return vk::OemComma;
    case SDL_SCANCODE_PERIOD:
        return vk::OemPeriod;
    case SDL_SCANCODE_SLASH:
        return vk::Oem2;
    case SDL_SCANCODE_NONUSBACKSLASH:
        return vk::Oem102;
    case SDL_SCANCODE_CAPSLOCK:
        return vk::Capital;
    case SDL_SCANCODE_PRINTSCREEN:
        return vk::Snapshot;
    case SDL_SCANCODE_SCROLLLOCK:
        return vk::Scroll;
    case SDL_SCANCODE_PAUSE:
        return vk::Pause;
    case SDL_SCANCODE_INSERT:
        return vk::Insert;
    case SDL_SCANCODE_HOME:
        return vk::Home;
    case SDL_SCANCODE_PAGEUP:
        return vk::Prior;
    case SDL_SCANCODE_DELETE:
        return vk::Delete;
    case SDL_SCANCODE_END:
        return vk::End;
    case SDL_SCANCODE_PAGEDOWN:
        return vk::Next;
    case SDL_SCANCODE_RIGHT:
        return vk::Right;
    case SDL_SCANCODE_LEFT:
        return vk::Left;
    case SDL_SCANCODE_DOWN:
        return vk::Down;
    case SDL_SCANCODE_UP:
        return vk::Up;
    case SDL_SCANCODE_NUMLOCKCLEAR:
        return vk::NumLock;
    case SDL_SCANCODE_KP_DIVIDE:
        return vk::Divide;
    case SDL_SCANCODE_KP_MULTIPLY:
        return vk::Multiply;
    case SDL_SCANCODE_KP_MINUS:
        return vk::Subtract;
    case SDL_SCANCODE_KP_PLUS:
        return vk::Add;
    case SDL_SCANCODE_KP_PERIOD:
        return numLock ? vk::Decimal : vk::Delete;
    case SDL_SCANCODE_APPLICATION:
        return vk::Apps;
    // Left and right Ctrl, Shift and Alt share one code per pair, while the two GUI keys stay
    // distinct.
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
        return vk::Control;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
        return vk::Shift;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
        return vk::Menu;
    case SDL_SCANCODE_LGUI:
        return vk::LWin;
    case SDL_SCANCODE_RGUI:
        return vk::RWin;
    default:
        return 0;
    }
}

} // namespace

int VirtualKeyFor(const SDL_Keysym& key) {
    const bool numLock = (key.mod & KMOD_NUM) != 0;
    const bool onKeypad =
        key.scancode >= SDL_SCANCODE_KP_DIVIDE && key.scancode <= SDL_SCANCODE_KP_PERIOD;
    // On a French layout the key in the US Q position types a, so it gives 'A'. A Cyrillic
    // letter's keysym lies outside a to z and falls through to the position.
    if (!onKeypad && key.sym >= SDLK_a && key.sym <= SDLK_z)
        return 'A' + (key.sym - SDLK_a);
    return ByScancode(key.scancode, numLock);
}

} // namespace plat::sdl
