#pragma once
// Presentation: how the display's primary page reaches the screen. The backend
// registers a handler; the display calls it after a flip and whenever the
// backend asks for a changed page (at each peek-message, after busy waits).

#include "plat/display.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace plat {

// The primary page as it stands: pitch-spaced rows of palette indices.
struct FrameView {
    const std::uint8_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
    const PaletteEntry* palette = nullptr; // 256 entries
};

using PresentHandler = std::function<void(const FrameView&)>;
// Replaces the handler; without one, frames go to the backend's PresentFrame.
void SetPresentHandler(PresentHandler handler);

// Presents the current device's primary page if it changed; false when nothing
// was presented. The backend calls this while pumping events.
bool PresentIfDirty();

// Called with true to take the screen (the display mode is set) and false to
// give it back; returns whether that worked. Without a handler the backend
// resumes or suspends its presentation and both succeed.
using DisplayModeHandler = std::function<bool(bool fullScreen)>;
void SetDisplayModeHandler(DisplayModeHandler handler);
bool RequestDisplayMode(bool fullScreen);

// Converts rows of palette indices to 32-bit 0x00RRGGBB pixels (outPitch in bytes).
void ConvertToXrgb(const std::uint8_t* pixels, int pitch, int width, int height,
                   const PaletteEntry* palette, std::uint32_t* out, int outPitch);

// A copy of the visible page with the palette it is shown with (faded and
// tinted as it is), rows top-down, width bytes each.
struct ScreenCapture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::array<PaletteEntry, 256> palette{};
};
std::optional<ScreenCapture> CaptureScreen();

} // namespace plat
