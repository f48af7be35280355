/*
 * Carries the primary page to the screen. Present notes which palette state it is showing, wraps
 * the page in a FrameView and lets RememberShown drop a frame equal to the last one; a changed
 * frame goes to the installed handler or, without one, to PresentFrame. Mode requests follow the
 * same pattern of handler first, default second. Conversion to 32-bit pixels and a copy of the
 * current page are offered beside this path.
 */
#include "plat/backend.h"
#include "plat/display_present.h"
#include "plat/pixel_conversion.h"

#include <algorithm>
#include <cstring>

namespace plat {
namespace {

PresentHandler& Handler() {
    static PresentHandler handler;
    return handler;
}

DisplayModeHandler& ModeHandler() {
    static DisplayModeHandler handler;
    return handler;
}

const std::array<PaletteEntry, 256>& BlackPalette() {
    static const std::array<PaletteEntry, 256> black{};
    return black;
}

} // namespace

void SetPresentHandler(PresentHandler handler) {
    Handler() = std::move(handler);
}

void SetDisplayModeHandler(DisplayModeHandler handler) {
    ModeHandler() = std::move(handler);
}

bool RequestDisplayMode(bool fullScreen) {
    // An installed handler replaces the default steps entirely, and its result decides whether the
    // mode change succeeded.
    if (ModeHandler())
        return ModeHandler()(fullScreen);
    // The backend leaves and enters full screen; the program sees the desktop's
    // size while it does not hold the screen.
    if (fullScreen)
        ResumePresentation();
    else
        SuspendPresentation();
    SetGameScreenMode(fullScreen);
    return true;
}

bool Display::Present() {
    // Cleared before the early returns, so an unchanged frame is not compared again at each later
    // PresentIfDirty.
    dirty_ = false;
    if (!primary_)
        return false;
    const Palette* palette = primary_->palette_.get();
    presentedPalette_ = palette;
    presentedGeneration_ = palette ? palette->Generation() : 0;
    FrameView frame;
    frame.pixels = primary_->pixels_.data();
    frame.pitch = primary_->pitch_;
    frame.width = primary_->width_;
    frame.height = primary_->height_;
    // A page without a palette still needs a table of 256 entries, because RememberShown reads
    // that many.
    frame.palette = palette ? palette->Entries().data() : BlackPalette().data();
    if (!RememberShown(frame))
        return false;
    if (Handler())
        Handler()(frame);
    else
        PresentFrame(frame.pixels, frame.pitch, frame.width, frame.height, frame.palette);
    return true;
}

bool Display::RememberShown(const FrameView& frame) {
    // The kept copy is packed: a 10 by 4 page with pitch 16 takes 40 bytes, not 64, and a change
    // in the padding does not count as a new picture.
    const auto width = static_cast<std::size_t>(frame.width);
    const std::size_t size = width * static_cast<std::size_t>(frame.height);
    // The size test comes first because the row comparison below indexes shownPixels_ by the new
    // frame's dimensions.
    bool same = shown_ && shownPixels_.size() == size &&
                std::equal(frame.palette, frame.palette + 256, shownColours_.begin());
    for (int y = 0; same && y < frame.height; ++y)
        same = std::memcmp(&shownPixels_[y * width],
                           frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch, width) == 0;
    if (same)
        return false;
    shownPixels_.resize(size);
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(&shownPixels_[y * width],
                    frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch, width);
    std::copy(frame.palette, frame.palette + 256, shownColours_.begin());
    shown_ = true;
    return true;
}

bool Display::PresentIfDirty() {
    if (!primary_ || !IsDirty())
        return false;
    return Present();
}

bool PresentIfDirty() {
    Display* display = CurrentDisplay();
    return display != nullptr && display->PresentIfDirty();
}

void ConvertToXrgb(const std::uint8_t* pixels, int pitch, int width, int height,
                   const PaletteEntry* palette, std::uint32_t* out, int outPitch) {
    std::uint32_t colours[256];
    PaletteToArgb(palette, colours);
    // Clears the top byte, so 0xFF102030 becomes 0x00102030.
    for (std::uint32_t& colour : colours)
        colour &= 0x00FFFFFFu;
    ConvertIndexedToArgb(pixels, pitch, width, height, colours, out, outPitch);
}

std::optional<ScreenCapture> CaptureScreen() {
    Display* display = CurrentDisplay();
    Surface* primary = display ? display->Primary() : nullptr;
    if (primary == nullptr)
        return std::nullopt;
    ScreenCapture capture;
    capture.width = primary->Width();
    capture.height = primary->Height();
    capture.pixels.resize(static_cast<std::size_t>(capture.width) * capture.height);
    // Rows are copied one at a time because the page's pitch can exceed its width, while the
    // capture has no padding.
    for (int y = 0; y < capture.height; ++y)
        std::memcpy(&capture.pixels[static_cast<std::size_t>(y) * capture.width],
                    primary->Pixels() + static_cast<std::size_t>(y) * primary->Pitch(),
                    static_cast<std::size_t>(capture.width));
    if (primary->GetPalette())
        capture.palette = primary->GetPalette()->Entries();
    return capture;
}

} // namespace plat
