/*
 * Sets a display mode, owns the primary, back and scratch surfaces made for it, and keeps the
 * picture on them current. Initialize makes the surfaces, and SetInfo supplies the sprite lists
 * and viewports that the redraw works from. Callers report changed rectangles into two dirty
 * lists, which RedrawDirty empties one at a time and swaps. The ready flag gates that loop:
 * Suspend clears it, and Resume sets it again once mode, surfaces and scenery are back. Palette
 * fades work from a saved copy of the shown colours, so RestorePalette can undo them.
 */
#include "engine/graphics/graphics.h"

#include "engine/graphics/palette.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "plat/display_colours.h"
#include "plat/window.h"

#include <cmath>
#include <vector>

// The system colours are read here, before SetGameColours can change them, so RestoreSystemColours
// goes back to the values found at construction.
GGraphics::GGraphics() {
    for (std::size_t i = 0; i < colourElements.size(); ++i)
        savedColours[i] = plat::GetSysColour(colourElements[i]);
}

GGraphics::~GGraphics() {
    ReleaseAll();
}

void GGraphics::DeleteSurfaces() {
    scratch.reset();
    back.reset();
    primary.reset();
    if (display)
        display->ReleasePrimary();
}

void GGraphics::EmptyDirtyLists() {
    dirtyListA.Clear();
    dirtyListB.Clear();
}

// Can be called again: the old surfaces and display go first. On failure everything made so far is
// dropped, ready stays false and lastError tells which stage failed.
bool GGraphics::Initialize(plat::Window* window, int w, int h, int bitsPerPixel) {
    DeleteSurfaces();
    display.reset();
    EmptyDirtyLists();
    ready = false;

    display = std::make_unique<plat::Display>();
    if (display->SetDisplayMode(w, h, bitsPerPixel) != plat::kDisplayOk) {
        display.reset();
        lastError = graphics_error::DisplayMode;
        return false;
    }
    width = w;
    height = h;
    depth = bitsPerPixel;
    // Holding the screen, the program's window covers exactly the new mode,
    // so that windows centred in it (the dialogs) sit where they are drawn.
    if (window != nullptr)
        window->MoveWindow(plat::Rect{0, 0, w, h}, false);

    primary = std::make_unique<GSurface>();
    back = std::make_unique<GSurface>();
    scratch = std::make_unique<GSurface>();
    // The order matters, since the back surface attaches to the primary's back buffer and needs
    // the primary created first.
    if (!primary->Create(this, 0, 0) || !back->AttachBackBuffer(primary.get()) ||
        !scratch->Create(this, scratchWidth, scratchHeight)) {
        DeleteSurfaces();
        display.reset();
        lastError = graphics_error::Surfaces;
        return false;
    }
    SetGameColours();
    ready = true;
    return true;
}

void GGraphics::ReleaseAll() {
    RestoreSystemColours();
    DeleteSurfaces();
    // Letting go of the device gives the screen back to the desktop.
    if (display && display->HasMode())
        display->RestoreDisplayMode();
    display.reset();
    EmptyDirtyLists();
    ready = false;
}

// The display and surface objects are kept, because Resume works on them and gives up if one is
// missing.
void GGraphics::Suspend() {
    ready = false;
    EmptyDirtyLists();
    if (display) {
        display->FlipToGdiSurface();
        RestoreSystemColours();
        display->RestoreDisplayMode();
    } else {
        RestoreSystemColours();
    }
}

// Each early return leaves ready false, so RedrawDirty draws nothing until a later call gets
// through every step.
void GGraphics::Resume() {
    if (!display || !primary || !back || !scratch)
        return;
    if (display->SetDisplayMode(width, height, depth) != plat::kDisplayOk)
        return;
    if (primary->Restore() != 0)
        return;
    back->AttachBackBuffer(primary.get());
    if (scratch->IsLost() && scratch->Restore() != 0)
        return;
    // Scenery lives in the surfaces it was drawn into: draw it there again.
    if (backgroundSprites != nullptr) {
        for (GSprite* sprite : backgroundSprites->Sprites()) {
            if (sprite->SpriteKind() > 1)
                continue;
            // The scenery goes straight into the scratch surface here, so drawing via the viewport
            // is switched off for this one call and the sprite's own setting put back.
            const bool via = sprite->ViaViewport();
            sprite->SetViaViewport(false);
            sprite->Draw(nullptr, scratch.get(), false);
            sprite->SetViaViewport(via);
        }
    }
    primary->Fill(nullptr, 0);
    back->Fill(nullptr, 0);
    SetGameColours();
    if (fullViewport != nullptr) {
        plat::Rect whole{};
        fullViewport->GetDestRect(&whole);
        // Marked in both lists, so the next two RedrawDirty calls each repaint the whole viewport.
        AddDirtyAfterNext(&whole);
        AddDirtyNext(&whole);
    }
    ready = true;
}

// Only the pointers are kept, so the lists and viewports must outlive their use here. A null info
// changes nothing.
bool GGraphics::SetInfo(const GGraphicsInfo* info) {
    if (info == nullptr)
        return false;
    backgroundSprites = info->backgroundSprites;
    overlaySprites = info->overlaySprites;
    fullViewport = info->fullViewport;
    upperViewport = info->upperViewport;
    if (backgroundSprites != nullptr)
        backgroundSprites->Notifier()->SetGraphics(this);
    if (overlaySprites != nullptr)
        overlaySprites->Notifier()->SetGraphics(this);
    return true;
}

void GGraphics::SetPalette(GPalette* p) {
    palette = p;
    if (p == nullptr)
        return;
    p->ApplyTo(primary.get());
    if (scratch)
        scratch->SetKeyIndex(p->KeyIndex());
}

// The rectangle waits out the coming RedrawDirty, whose closing swap makes this list current, and
// is drawn by the call after it.
void GGraphics::AddDirtyAfterNext(const plat::Rect* rect) {
    if (rect != nullptr && pendingList != nullptr)
        pendingList->Add(*rect);
}

void GGraphics::AddDirtyNext(const plat::Rect* rect) {
    if (rect != nullptr && currentList != nullptr)
        currentList->Add(*rect);
}

void GGraphics::AddDirty(const plat::Rect* rect) {
    AddDirtyAfterNext(rect);
    AddDirtyNext(rect);
}

void GGraphics::RedrawDirty() {
    redrawing = true;
    while (ready) {
        auto rect = currentList->TakeFirst();
        if (!rect)
            break;
        RedrawRect(&*rect);
    }
    redrawing = false;
    // The drained list becomes the pending one, and rectangles held for later come up at the next
    // call. The swap happens even when ready is false.
    std::swap(pendingList, currentList);
}

// A null rect redraws the whole viewport; otherwise only the part of rect inside the viewport's
// destination is redrawn.
void GGraphics::RedrawRect(const plat::Rect* rect) {
    if (fullViewport == nullptr || backgroundSprites == nullptr)
        return;
    plat::Rect area{};
    fullViewport->GetDestRect(&area);
    const bool narrowed = rect != nullptr;
    if (narrowed) {
        area = plat::Intersect(*rect, area);
        if (area.IsEmpty())
            return;
        fullViewport->RedrawScreenPart(area);
        fullViewport->SetClip(area);
    } else {
        fullViewport->Redraw();
    }

    GSurface* scratchSurface = scratch.get();
    const auto& sprites = backgroundSprites->Sprites();
    // Far to near. Where a moving sprite was drawn, the scenery in front of it
    // is drawn again over it. The covered area is kept as the drawn sprites'
    // rectangles rather than their bounding box: the scenery outside them is
    // already in the background, so the picture is the same for less work.
    std::vector<plat::Rect>& covered = coveredRects;
    covered.clear();
    // The lists hold the nearest sprite first, hence the reverse walk. With near tree, animal, far
    // tree stored, the far tree is skipped because nothing is covered yet, the animal is drawn and
    // its rectangle noted, and the near tree is then redrawn inside that rectangle only.
    for (auto it = sprites.rbegin(); it != sprites.rend(); ++it) {
        GSprite* sprite = *it;
        if (sprite->SpriteKind() <= 1) {
            if (covered.empty())
                continue;
            const plat::Rect bounds = sprite->ScreenRect();
            for (const plat::Rect& part : covered)
                if (!plat::Intersect(bounds, part).IsEmpty())
                    sprite->Draw(&part, scratchSurface, true);
        } else if (sprite->Draw(&area, scratchSurface, true)) {
            const plat::Rect drawn = plat::Intersect(sprite->ScreenRect(), area);
            if (!drawn.IsEmpty())
                covered.push_back(drawn);
        }
    }
    if (narrowed)
        fullViewport->RestoreClip();

    // Overlay sprites come last so that they lie over the scenery and the moving sprites.
    if (overlaySprites != nullptr) {
        const auto& overlay = overlaySprites->Sprites();
        for (auto o = overlay.rbegin(); o != overlay.rend(); ++o)
            (*o)->Draw(&area, scratchSurface, true);
    }
}

// The rect says where on the page to draw, while the source is read from its top left corner. A
// 100 x 50 surface with rect 600, 0, 640, 480 copies its left 40 x 50 pixels to 600, 0. A page
// that is not asked for or does not exist is skipped without making the result false.
bool GGraphics::BlitToScreen(GSurface* surface, int targets, const plat::Rect* rect) {
    if (surface == nullptr || surface->Raw() == nullptr)
        return false;
    GSurface* pages[2] = {(targets & toPrimary) ? primary.get() : nullptr,
                          (targets & toBack) ? back.get() : nullptr};
    bool all = true;
    for (GSurface* target : pages) {
        if (target == nullptr || target->Raw() == nullptr)
            continue;
        plat::Rect to = rect ? *rect : plat::Rect{0, 0, surface->Width(), surface->Height()};
        if (rect == nullptr)
            to = plat::Intersect(to, plat::Rect{0, 0, target->Width(), target->Height()});
        const plat::Rect from{0, 0, std::min(to.Width(), surface->Width()),
                              std::min(to.Height(), surface->Height())};
        if (to.IsEmpty() || from.IsEmpty()) {
            all = false;
            continue;
        }
        int result =
            target->Raw()->BltFast(to.left, to.top, *surface->Raw(), &from, plat::kBltFastWait);
        // A lost source surface is restored and the copy tried once more; any failure still left
        // falls through to Blt.
        if (result == plat::kDisplaySurfaceLost && surface->Restore() == 0)
            result =
                target->Raw()->BltFast(to.left, to.top, *surface->Raw(), &from, plat::kBltFastWait);
        if (result != plat::kDisplayOk) {
            // The destination takes the source's size, so Blt does not stretch.
            const plat::Rect dest{to.left, to.top, to.left + from.Width(), to.top + from.Height()};
            result = target->Raw()->Blt(&dest, surface->Raw(), &from, plat::kBltWait);
        }
        if (result != plat::kDisplayOk)
            return false;
    }
    return all;
}

// The count 4 is written out here and in RestoreSystemColours, while the constructor goes by the
// array's size; change them together.
void GGraphics::SetGameColours() {
    plat::SetSysColours(4, colourElements.data(), gameColours.data());
}

void GGraphics::RestoreSystemColours() {
    plat::SetSysColours(4, colourElements.data(), savedColours.data());
}

// Mask bits 1, 2 and 4 choose red, green and blue. Entries outside the range and channels outside
// the mask keep the value now shown.
int GGraphics::ChangePalette(int percent, unsigned mask, int first, int count) {
    // Entries past the 256th are refused rather than written out of bounds.
    if (first < 0 || count < 0 || first + count > 256)
        return plat::kDisplayInvalidParams;
    plat::Surface* surface = primary ? primary->Raw() : nullptr;
    if (surface == nullptr || surface->GetPalette() == nullptr)
        return plat::kDisplayGeneric;
    plat::Palette& shown = *surface->GetPalette();
    // Saved only before the first change. Later calls compute from this copy, so a fade in steps
    // does not darken already darkened colours.
    if (!savedPaletteValid) {
        savedPalette = shown.Entries();
        savedPaletteValid = true;
    }
    std::array<plat::PaletteEntry, 256> entries = shown.Entries();
    auto darken = [percent](std::uint8_t saved) {
        // At 50 percent a saved 255 gives 127.5, cut to 127. A negative percent brightens, and the
        // clamp keeps the result within a byte before the cast.
        const double v = std::trunc(saved - saved * percent * 0.01);
        return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
    };
    for (int i = first; i < first + count; ++i) {
        const plat::PaletteEntry& saved = savedPalette[i];
        if (mask & 1)
            entries[i].red = darken(saved.red);
        if (mask & 2)
            entries[i].green = darken(saved.green);
        if (mask & 4)
            entries[i].blue = darken(saved.blue);
    }
    shown.SetEntries(0, 256, entries.data());
    return plat::kDisplayOk;
}

int GGraphics::FadePalette(int percent, int first, int count) {
    return ChangePalette(percent, 7, first, count);
}

// Darkening only some channels shifts the hue: mask 6 lowers green and blue, so the picture turns
// towards red.
int GGraphics::TintPalette(int percent, unsigned mask, int first, int count) {
    return ChangePalette(percent, mask, first, count);
}

void GGraphics::RestorePalette() {
    if (!savedPaletteValid || !primary || primary->Raw() == nullptr ||
        primary->Raw()->GetPalette() == nullptr)
        return;
    primary->Raw()->GetPalette()->SetEntries(0, 256, savedPalette.data());
    // Clearing the flag makes the next ChangePalette save the palette afresh. The early return
    // above keeps the copy when there is no palette to write to.
    savedPaletteValid = false;
}
