/*
 * Shows a kill's report as part of the dialog's background picture. The constructor loads the
 * plaque, creates the window and OK button, composes the text and has WriteText draw it into the
 * background surface before SetBackground receives that surface. The text is thus drawn once and
 * needs no paint code of its own.
 */
#include "hunt/dialogs/kill_report_dlg.h"

#include "animals/animal.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/ui/button.h"
#include "hunt/dialogs/forward_to_top.h"
#include "hunt/dialogs/kill_report_text.h"
#include "ids/species.h"
#include "plat/keys.h"
#include "plat/messages.h"
#include "plat/text.h"

#include <array>
#include <vector>

namespace {

constexpr int kPressSound = 141;

// Both rectangles measure 310 by 238, the size the window is created with, so the later move never
// resizes the plaque.
plat::Rect PlacementFor(std::int32_t species) {
    const bool tall = species == static_cast<std::int32_t>(ids::Species::Elk) ||
                      species == static_cast<std::int32_t>(ids::Species::Moose);
    return tall ? plat::Rect{175, 240, 485, 478} : plat::Rect{0, 0, 310, 238};
}

} // namespace

GKillReportDlg::GKillReportDlg(GGraphics* display, plat::Window* parent, GSurface* controlSurface,
                               GSpriteMap* controlSprites, GDXSound* sound, const GAnimal& animal,
                               const GHuntSettings& settings, std::time_t when)
    : image(std::make_unique<GImage>()), backgroundSurface(std::make_unique<GSurface>()) {
    image->LoadResource(plaqueResource);
    backgroundSurface->CreateFromImage(display, image.get(), false);
    const plat::Rect rect{0, 0, 310, 238};
    if (!Create(display, parent, &rect, 1, false))
        return;
    if (controlSurface != nullptr && controlSprites != nullptr) {
        auto sprite =
            std::make_unique<GSprite>(124, 190, 0, controlSurface, okFrameSet, controlSprites);
        sprite->AttachTo(Surface(), Viewport());
        okButton = std::make_unique<GButton>();
        // Control id 1 is the OK command, the same one that Escape posts in WindowProc.
        if (okButton->Create(display, 6, std::move(sprite), this, 1, sound, false)) {
            okButton->SetSound(8, kPressSound);
            okButton->SetPixelHit(false);
            AddControl(okButton.get());
        }
    }
    placement = PlacementFor(animal.Species());
    MoveWindow(placement, true);
    text = KillReportText(
        settings.hunterName, animal.ScoreText(KillReportWeaponIndex(settings.currentWeapon)),
        animal.weight, KillReportDate(when), settings.currentWeapon, settings.cheated != 0);
    WriteText();
    SetBackground(backgroundSurface.get());
}

GKillReportDlg::~GKillReportDlg() {
    okButton.reset();
}

// Draws the composed text into the locked plaque. If the lock fails the plaque stays blank, but
// Text() still returns the report.
void GKillReportDlg::WriteText() {
    GSurface& plaque = *backgroundSurface;
    if (plaque.Width() == 0 || plaque.Lock() != plat::kDisplayOk)
        return; // no drawing context: no text
    std::array<GColour, 256> colours{};
    image->GetColours(0, 256, colours.data());
    std::vector<plat::PaletteEntry> palette;
    for (const GColour& c : colours)
        palette.push_back({c.red, c.green, c.blue, 0});
    // The drawing takes a palette index rather than a colour, so the nearest entry to pure red is
    // looked up among the plaque's own 256 colours.
    const std::uint8_t red = plat::NearestPaletteIndex(palette, 255, 0, 0);
    if (auto font = plat::Font::Create("Courier", 12, 700)) {
        const plat::PixelTarget target{plaque.LockedBits(), plaque.Pitch(), plaque.Width(),
                                       plaque.Height()};
        plat::TextRect area{textRect.left, textRect.top, textRect.right, textRect.bottom};
        plat::DrawText(target, *font, text, area, red, plat::kTextCentre | plat::kTextWordBreak);
    }
    // Must run even when no font could be made, to match the Lock above.
    plaque.Unlock();
}

plat::LResult GKillReportDlg::WindowProc(std::uint32_t message, plat::WParam wParam,
                                         plat::LParam lParam) {
    if (ForwardToTopLevel(*this, message, wParam, lParam))
        return 0;
    // A zero wParam means the window is being hidden. The button goes back to its normal state, so
    // the next showing does not start with it focused or pressed.
    if (message == plat::msg::ShowWindow && wParam == 0 && okButton)
        okButton->SetState(2);
    // Posted, not sent, so the command is handled after this key message has finished.
    if (message == plat::msg::KeyDown && static_cast<int>(wParam) == plat::vk::Escape)
        PostMessage(plat::msg::Command, 1);
    return GDialog::WindowProc(message, wParam, lParam);
}
