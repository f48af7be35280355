#pragma once
// What every hunt dialog passes on to the game's top-level window rather than
// handling itself: the program's activation changes and the F10 screenshot key.

#include "plat/window.h"

#include <cstdint>

// True when the message went to the top-level window (its result is then 0).
bool ForwardToTopLevel(plat::Window& dialog, std::uint32_t message, plat::WParam wParam,
                       plat::LParam lParam);
