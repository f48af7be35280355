#pragma once
// Putting the 640 x 480 picture into the SDL window, letter-boxed and
// pixel-sharp, by one of two paths (presentation_choice.h): the accelerated
// renderer (a streaming texture drawn by the GPU) or the framebuffer (the
// program scales into the window's own surface, which the window system
// shows as it is). The path is chosen once, when the window opens.

#include "plat/palette_entry.h"
#include "presentation_choice.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace plat::sdl {

class Presenter {
public:
    virtual ~Presenter() = default;
    // Takes a new picture (at most 640 x 480; black around a smaller one).
    virtual void SetPicture(const std::uint8_t* pixels, int pitch, int width, int height,
                            const PaletteEntry palette[256]) = 0;
    // Shows the last picture (black before the first) in the window as it is now.
    virtual void Show(bool integerScaling) = 0;
    virtual PresentationPath Path() const = 0;
};

// The presenter for the window; null when neither path works. *why says how
// the path was chosen, for the program's log.
std::unique_ptr<Presenter> CreatePresenter(SDL_Window* window, PresentationSetting setting,
                                           std::string* why);

} // namespace plat::sdl
