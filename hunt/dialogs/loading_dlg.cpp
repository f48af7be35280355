/*
 * Shows a panel with a progress picture that is drawn directly on the primary surface. The
 * constructor centres the window and then fixes the sprite's screen position from it, and Advance
 * changes the frame and draws without waiting for a Paint.
 */
#include "hunt/dialogs/loading_dlg.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "hunt/dialogs/forward_to_top.h"

#include <algorithm>

namespace {
// Where the progress picture sits in the window.
constexpr int kProgressX = 24;
constexpr int kProgressY = 169;
} // namespace

GLoadingDlg::GLoadingDlg(GGraphics* display, plat::Window* parent, GSurface* controlSurface,
                         GSpriteMap* controlSprites, GDXSound*)
    : image(std::make_unique<GImage>()), backgroundSurface(std::make_unique<GSurface>()) {
    image->LoadResource(panelResource);
    backgroundSurface->CreateFromImage(display, image.get(), false);
    const plat::Rect rect{0, 0, 199, 275};
    if (!Create(display, parent, &rect, 1, false))
        return;
    CenterWindow();
    SetBackground(backgroundSurface.get());
    // The panel works without the progress picture; Advance then only counts.
    if (controlSurface == nullptr || controlSprites == nullptr || display == nullptr)
        return;
    progressSprite =
        std::make_unique<GSprite>(0, 0, 0, controlSurface, progressSet, controlSprites);
    progressSprite->AttachTo(display->Primary(), nullptr);
    // Read after CenterWindow, because the sprite needs screen coordinates: a window at 220, 100
    // puts it at 244, 269.
    const plat::Rect at = GetWindowRect();
    progressSprite->MoveTo(at.left + kProgressX, at.top + kProgressY);
}

GLoadingDlg::~GLoadingDlg() = default;

// Counting starts at -1, so the first Advance(1) shows frame 0. From there Advance(9) stops at 5,
// and a step still below zero draws nothing.
void GLoadingDlg::Advance(int n) {
    step += n;
    if (step < 0)
        return;
    step = std::min(step, lastStep);
    if (!progressSprite)
        return;
    progressSprite->SetFrame(step);
    progressSprite->Draw(nullptr, nullptr, false);
}

plat::LResult GLoadingDlg::WindowProc(std::uint32_t message, plat::WParam wParam,
                                      plat::LParam lParam) {
    if (ForwardToTopLevel(*this, message, wParam, lParam))
        return 0;
    return GDialog::WindowProc(message, wParam, lParam);
}
