#pragma once
// SDL key events to Win32 virtual-key codes.

#include <SDL2/SDL.h>

namespace plat::sdl {

// The virtual-key code for a key, or 0 for keys the game cannot see. Letters
// follow the layout (the key that types "a" is 'A'); punctuation and keys
// that type no Latin letter follow their position on a US keyboard, as the
// desktop the game was written for reports them.
int VirtualKeyFor(const SDL_Keysym& key);

} // namespace plat::sdl
