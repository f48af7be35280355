#pragma once
// The SDL backend: one SDL window titled by the main window, full-screen on
// the desktop by default, the 640 x 480 picture letter-boxed and pixel-sharp,
// Alt+Enter toggling full screen and a window. Settings come from the profile
// store's "Display" section: "Fullscreen" (1), "Integer Scaling" (0),
// "Window Scale" (2). KVRN_VIDEO=headless selects SDL's dummy video driver.

#include "plat/backend.h"

#include <memory>
#include <string>

namespace plat {

// A new SDL backend. Without a usable display it still works (clock, message
// boxes on stderr) but opening the real window fails.
std::unique_ptr<Backend> CreateSdlBackend();

// After CreateSdlBackend: why no window a person can see can be shown (no
// display could be opened, or only SDL's offscreen fallback was found), or
// empty when one can. A video driver chosen with SDL_VIDEODRIVER (or
// KVRN_VIDEO=headless) is never a problem.
std::string SdlDisplayProblem();

} // namespace plat
