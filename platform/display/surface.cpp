/*
 * Holds an 8-bit page with its lock count, lost flag and palette. Lock hands out the raw pixels
 * and needs a matching Unlock. On the primary, Lock and SetPalette also mark the display dirty.
 */
#include "plat/display.h"

namespace plat {

Surface::Surface(int width, int height) {
    if (width < 1 || height < 1)
        return;
    width_ = width;
    height_ = height;
    // Rows are padded to 8 bytes, so pitch and width differ as on real devices.
    pitch_ = (width + 7) & ~7;
    // A width of 10 gives a pitch of 16. A rejected size leaves pixels_ empty, which Lock and
    // Restore report as kDisplayGeneric.
    pixels_.assign(static_cast<std::size_t>(pitch_) * height, 0);
}

Surface::~Surface() = default;

bool Surface::IsPrimary() const {
    return primary_;
}
bool Surface::IsBackBuffer() const {
    return back_;
}

void Surface::SetColorKey(int index) {
    hasKey_ = true;
    key_ = static_cast<std::uint8_t>(index);
}

int Surface::Lock(std::uint8_t** bits, int* pitch) {
    if (pixels_.empty())
        return kDisplayGeneric;
    if (lost_)
        return kDisplaySurfaceLost;
    ++locks_;
    if (bits)
        *bits = pixels_.data();
    if (pitch)
        *pitch = pitch_;
    // Writes through the raw pointer cannot be observed, so the lock itself counts as one.
    NoteWrite();
    return kDisplayOk;
}

int Surface::Unlock() {
    if (locks_ == 0)
        return kDisplayGeneric;
    --locks_;
    return kDisplayOk;
}

int Surface::Restore() {
    if (pixels_.empty())
        return kDisplayGeneric;
    lost_ = false;
    return kDisplayOk;
}

void Surface::SetPalette(std::shared_ptr<Palette> palette) {
    palette_ = std::move(palette);
    NoteWrite();
}

void Surface::NoteWrite() {
    if (display_ != nullptr && primary_)
        display_->MarkDirty();
}

} // namespace plat
