/*
 * Checks how SDL key symbols turn into Win32 virtual-key codes. Each row builds an SDL_Keysym by
 * hand with Key() and passes it to VirtualKeyFor, so neither an event nor a window is needed. The
 * rows fix the order of evidence: a letter follows the symbol the layout gives it, and the
 * physical position counts when that symbol is not Latin. Keypad digits also depend on the Num
 * Lock bit in mod.
 */
#include "plat/keys.h"
#include "sdl_keys.h"

#include <gtest/gtest.h>

namespace plat::sdl {
namespace {

// Value-initialising clears the field not set here. With mod left out Num Lock is off, which is
// why keypad 1 gives End without KMOD_NUM and Numpad0 + 1 with it.
SDL_Keysym Key(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Keysym k{};
    k.scancode = scancode;
    k.sym = sym;
    k.mod = mod;
    return k;
}

TEST(SdlKeys, MapToTheWin32Codes) {
    struct Case {
        SDL_Keysym key;
        int expected;
    };
    const Case cases[] = {
        {Key(SDL_SCANCODE_A, SDLK_a), 'A'},
        {Key(SDL_SCANCODE_Q, SDLK_a), 'A'}, // AZERTY: the key that types "a"
        {Key(SDL_SCANCODE_Z, SDLK_y), 'Y'}, // QWERTZ
        {Key(SDL_SCANCODE_A, 0x444), 'A'},  // a non-Latin layout: by position
        {Key(SDL_SCANCODE_0, SDLK_0), '0'},
        {Key(SDL_SCANCODE_7, SDLK_7), '7'},
        {Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), vk::Escape},
        {Key(SDL_SCANCODE_RETURN, SDLK_RETURN), vk::Return},
        {Key(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), vk::Return},
        {Key(SDL_SCANCODE_TAB, SDLK_TAB), vk::Tab},
        {Key(SDL_SCANCODE_SPACE, SDLK_SPACE), vk::Space},
        {Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), vk::Shift},
        {Key(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT), vk::Shift},
        {Key(SDL_SCANCODE_RALT, SDLK_RALT), vk::Menu},
        {Key(SDL_SCANCODE_PAGEUP, SDLK_PAGEUP), vk::Prior},
        {Key(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN), vk::Next},
        {Key(SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS), vk::Add},
        {Key(SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS), vk::Subtract},
        {Key(SDL_SCANCODE_F1, SDLK_F1), vk::F1},
        {Key(SDL_SCANCODE_F10, SDLK_F10), vk::F10},
        {Key(SDL_SCANCODE_F11, SDLK_F11), vk::F11},
        {Key(SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NUM), vk::Numpad0 + 1},
        {Key(SDL_SCANCODE_KP_1, SDLK_KP_1), vk::End},
        {Key(SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM), vk::Numpad0},
        {Key(SDL_SCANCODE_SEMICOLON, 0xF6), vk::Oem1}, // German o-umlaut key
        {Key(SDL_SCANCODE_SLASH, SDLK_SLASH), vk::Oem2},
        {Key(SDL_SCANCODE_VOLUMEUP, SDLK_VOLUMEUP), 0},
    };
    // The name printed on failure is that of the position: the AZERTY row reports Q, not A.
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyFor(c.key), c.expected) << SDL_GetScancodeName(c.key.scancode);
}

} // namespace
} // namespace plat::sdl
