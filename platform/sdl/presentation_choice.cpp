/*
 * Decides between the two ways of presenting from plain facts and strings, without calling SDL.
 * The setting text is parsed first, then weighed against the facts; when those leave it open, the
 * OpenGL renderer's name is left to settle it.
 */
#include "presentation_choice.h"

#include <algorithm>
#include <cctype>

namespace plat::sdl {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

PresentationSetting ParsePresentationSetting(std::string_view value) {
    const std::string v = Lower(value);
    if (v == "framebuffer" || v == "software")
        return PresentationSetting::Framebuffer;
    if (v == "accelerated" || v == "gpu")
        return PresentationSetting::Accelerated;
    return PresentationSetting::Auto;
}

// The order is the priority: a driver without a display overrides even an explicit "accelerated",
// and an explicit setting overrides the GPU facts. Only Auto with a GPU device and no forced
// software OpenGL reaches nullopt.
std::optional<PresentationPath> ChooseBeforeRenderer(PresentationSetting setting,
                                                     const PresentationFacts& facts) {
    // Drivers without a real display have no GPU behind them.
    if (facts.videoDriver == "dummy" || facts.videoDriver == "offscreen")
        return PresentationPath::Framebuffer;
    switch (setting) {
    case PresentationSetting::Framebuffer:
        return PresentationPath::Framebuffer;
    case PresentationSetting::Accelerated:
        return PresentationPath::Accelerated;
    case PresentationSetting::Auto:
        break;
    }
    // Without a GPU, OpenGL can only be a software rasteriser.
    if (facts.softwareGlForced || !facts.gpuDeviceFound)
        return PresentationPath::Framebuffer;
    return std::nullopt;
}

bool GlIsSoftware(std::string_view glRenderer) {
    // Lower case on both sides and a substring search, so "llvmpipe (LLVM ...)" matches whatever
    // follows the name.
    const std::string name = Lower(glRenderer);
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.find(software) != std::string::npos)
            return true;
    return false;
}

std::string_view PathName(PresentationPath path) {
    return path == PresentationPath::Framebuffer ? "framebuffer" : "accelerated";
}

} // namespace plat::sdl
