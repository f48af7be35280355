/*
 * Builds the tool bar from a table of places and passes what the player does there to the map
 * view. The constructor makes the buttons and the wind gauge as children of the dialog, and their
 * clicks come back to WindowProc as notifications. WindowProc sends those on to the owner, which
 * decides what a button means; the bar itself carries out no command. Other code reaches a button
 * through its control id and has to allow for one that was not created.
 */
#include "hunt/map/map_toolbar_dlg.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "engine/ui/button.h"
#include "engine/ui/button_states.h"
#include "hunt/instruments/instrument_ctrl.h"
#include "plat/keys.h"
#include "plat/messages.h"

namespace {

constexpr int kPressSound = 141;
constexpr int kFocusSound = 140;
// Hunt here and back to the lodge: focused and normal frames; the tools:
// disabled and normal.
constexpr int kCommandStates = button_state::Focused | button_state::Normal;
// The tools need a disabled frame because the map view greys them out; the two command buttons
// have none.
constexpr int kToolStates = button_state::Disabled | button_state::Normal;

struct Place {
    int id, x, y, states;
};
// One entry for each slot of the buttons array, which has six; the constructor indexes both with
// the same i. Positions are within the bar, not the screen.
constexpr Place kPlaces[] = {{GMapToolbarDlg::lodgeId, 32, 14, kCommandStates},
                             {GMapToolbarDlg::baitId, 170, 2, kToolStates},
                             {GMapToolbarDlg::standId, 230, 2, kToolStates},
                             {GMapToolbarDlg::showAnimalsId, 290, 2, kToolStates},
                             {GMapToolbarDlg::markerId, 350, 2, kToolStates},
                             {GMapToolbarDlg::huntHereId, 490, 14, kCommandStates}};
constexpr int kWindX = 400, kWindY = 2;

} // namespace

GMapToolbarDlg::GMapToolbarDlg(GGraphics* display, plat::Window* mapView, GSurface* controlSurface,
                               GSpriteMap* controlSprites, GDXSound* sound)
    : graphics(display), controlSurface(controlSurface), controlSprites(controlSprites),
      image(std::make_unique<GImage>()), backgroundSurface(std::make_unique<GSurface>()) {
    image->LoadResource(pictureResource);
    backgroundSurface->CreateFromImage(display, image.get(), false);
    // Without a window or the control pictures the bar stays empty: Button then returns null for
    // any id and WindGauge returns null.
    if (!Create(display, mapView, &kRect, 1, false) || !controlSurface || !controlSprites)
        return;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Place& p = kPlaces[i];
        auto button = std::make_unique<GButton>();
        // A button that fails to be created leaves its slot null, and the others are still made.
        if (!button->Create(display, p.states, Picture(p.id, p.x, p.y), this, p.id, sound, false))
            continue;
        button->SetSound(button_state::Pressed, kPressSound);
        button->SetSound(button_state::Focused, kFocusSound);
        button->SetPixelHit(false);
        // The dialog gets a plain pointer; the buttons array keeps the ownership.
        AddControl(button.get());
        buttons[i] = std::move(button);
    }
    windGauge = std::make_unique<GWindCtrl>();
    if (windGauge->Create(display, Picture(windGaugeId, kWindX, kWindY), this, windGaugeId))
        AddControl(windGauge.get());
    SetBackground(backgroundSurface.get());
}

// The controls were handed to the dialog as plain pointers and made with it as parent, so they are
// destroyed here, while the GDialog part still exists.
GMapToolbarDlg::~GMapToolbarDlg() {
    for (auto& button : buttons)
        button.reset();
    windGauge.reset();
}

// Makes the sprite for one control, tied to the primary surface through the dialog's viewport. The
// caller owns it until it is moved into the control.
std::unique_ptr<GSprite> GMapToolbarDlg::Picture(int set, int x, int y) {
    auto sprite = std::make_unique<GSprite>(x, y, 0, controlSurface, set, controlSprites);
    sprite->AttachTo(graphics->Primary(), Viewport());
    sprite->SetViaViewport(true);
    return sprite;
}

GButton* GMapToolbarDlg::Button(int id) const {
    for (const auto& button : buttons)
        if (button && button->GetDialogControlId() == id)
            return button.get();
    return nullptr;
}

plat::LResult GMapToolbarDlg::WindowProc(std::uint32_t message, plat::WParam wParam,
                                         plat::LParam lParam) {
    // The map view was passed to Create; whichever link the window has, owner or parent, leads
    // back to it.
    plat::Window* owner = GetOwner() ? GetOwner() : GetParent();
    switch (message) {
    case plat::msg::ActivateApp:
        if (owner)
            owner->SendMessage(message, wParam, lParam);
        return 0;
    case plat::msg::SysKeyDown:
        // F10 goes to the map view and stops here. Other system keys take the dialog's usual path.
        if (static_cast<int>(wParam) == plat::vk::F10) {
            if (owner)
                owner->SendMessage(message, wParam, lParam);
            return 0;
        }
        break;
    // These two go to the map view and then also to GDialog, unlike KeyDown, which ends here.
    case plat::msg::Notify:
    case plat::msg::Char:
        if (owner)
            owner->SendMessage(message, wParam, lParam);
        break;
    case plat::msg::KeyDown:
        // Enter and Escape belong to the map, not to the bar's buttons.
        if (owner)
            owner->SendMessage(message, wParam, lParam);
        return 0;
    default:
        break;
    }
    return GDialog::WindowProc(message, wParam, lParam);
}
