/*
 * Tracks the current display and manages its mode and two surfaces of equal size, a primary and a
 * back buffer. A mode has to be set before CreatePrimary, and the primary has to exist before
 * Flip, which swaps the pixels and presents at once. Direct writes mark the display dirty instead,
 * and the present hook shows them later.
 */
#include "plat/display.h"

#include "plat/display_present.h"
#include "plat/message_loop.h"

namespace plat {
namespace {

Display*& Current() {
    static Display* current = nullptr;
    return current;
}

} // namespace

Display* CurrentDisplay() {
    return Current();
}

// The message loop presents a changed primary page whenever it looks for
// messages and during busy waits, so direct writes show at once.
Display::Display() {
    Current() = this;
    SetPresentHook([] { plat::PresentIfDirty(); });
}

Display::~Display() {
    // A newer Display may have taken the slot; its pointer and hook must then survive this
    // destructor.
    if (Current() == this) {
        Current() = nullptr;
        SetPresentHook({});
    }
}

int Display::SetDisplayMode(int width, int height, int bitsPerPixel) {
    if (width < 1 || height < 1 || bitsPerPixel != 8)
        return kDisplayInvalidParams;
    if (!RequestDisplayMode(true))
        return kDisplayGeneric;
    modeWidth_ = width;
    modeHeight_ = height;
    return kDisplayOk;
}

int Display::RestoreDisplayMode() {
    return RequestDisplayMode(false) ? kDisplayOk : kDisplayGeneric;
}

int Display::CreatePrimary() {
    if (!HasMode())
        return kDisplayNoMode;
    // An existing pair is kept, so a new mode size reaches the surfaces only after ReleasePrimary.
    if (primary_)
        return kDisplayOk;
    primary_ = std::make_unique<Surface>(modeWidth_, modeHeight_);
    back_ = std::make_unique<Surface>(modeWidth_, modeHeight_);
    primary_->display_ = this;
    primary_->primary_ = true;
    back_->display_ = this;
    back_->back_ = true;
    swapped_ = false;
    dirty_ = true;
    shown_ = false;
    return kDisplayOk;
}

void Display::ReleasePrimary() {
    primary_.reset();
    back_.reset();
    presentedPalette_ = nullptr;
    shown_ = false;
}

int Display::Flip() {
    if (!primary_)
        return kDisplayNotFlippable;
    if (primary_->lost_ || back_->lost_)
        return kDisplaySurfaceLost;
    if (primary_->IsLocked() || back_->IsLocked())
        return kDisplaySurfaceBusy;
    // The Surface objects and their palettes stay in place; a pointer from an earlier Lock now
    // addresses the other page.
    primary_->pixels_.swap(back_->pixels_);
    swapped_ = !swapped_;
    Present();
    return kDisplayOk;
}

int Display::FlipToGdiSurface() {
    if (!primary_)
        return kDisplayNotFlippable;
    if (swapped_)
        return Flip();
    return kDisplayOk;
}

bool Display::IsDirty() const {
    if (dirty_)
        return true;
    // Palette edits do not mark the display dirty, so a replaced palette shows by its pointer and
    // an edited one by its generation.
    const Palette* palette = primary_ ? primary_->palette_.get() : nullptr;
    return palette != presentedPalette_ ||
           (palette != nullptr && palette->Generation() != presentedGeneration_);
}

} // namespace plat
