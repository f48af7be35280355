// Whether the SDL backend has a display a person can see. Without one SDL
// falls back to its offscreen driver and the game would run unseen.

#include "plat/sdl_backend.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>

namespace plat {

std::string SdlDisplayProblem() {
    // A driver chosen on purpose (SDL_VIDEODRIVER, or KVRN_VIDEO=headless,
    // which chooses one) is what was asked for.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen)
        return {};
    const char* hint = " Run it on the desktop, or set DISPLAY or WAYLAND_DISPLAY to the display "
                       "to use (SDL_VIDEODRIVER chooses a video driver).";
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return std::string("no usable display (") + SDL_GetError() + ")." + hint;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)
        return std::string("no usable display: no window could be shown.") + hint;
    return {};
}

} // namespace plat
