#pragma once
// Which way the picture reaches the window. The accelerated renderer draws
// through the GPU; where OpenGL is only a software rasteriser it costs far
// more than handing the window system a finished picture (the framebuffer
// path), so that is used instead. Both show the same pixels.

#include <optional>
#include <string>
#include <string_view>

namespace plat::sdl {

enum class PresentationPath { Framebuffer, Accelerated };

// The "Presentation" value of the "Display" section: "auto" (or anything
// else) lets the program choose.
enum class PresentationSetting { Auto, Framebuffer, Accelerated };
PresentationSetting ParsePresentationSetting(std::string_view value);

// What the program knows before it creates anything that draws.
struct PresentationFacts {
    std::string videoDriver;       // SDL's current video driver
    bool softwareGlForced = false; // the user asked OpenGL for software rendering
    bool gpuDeviceFound = false;   // a GPU device node exists
};

// The path to try first, or nullopt when only the accelerated renderer's own
// report (its OpenGL renderer name, GlIsSoftware) can tell.
std::optional<PresentationPath> ChooseBeforeRenderer(PresentationSetting setting,
                                                     const PresentationFacts& facts);

// True when an OpenGL renderer string names a software rasteriser.
bool GlIsSoftware(std::string_view glRenderer);

std::string_view PathName(PresentationPath path);

} // namespace plat::sdl
