/*
 * Builds the strip of controls under the hunting view and keeps its buttons in step with the hunt
 * settings. The constructor makes the fixed controls and calls RefreshButtons for those that
 * depend on the settings; it must be called again when the carried items or the weapon change. The
 * bar owns its controls, while the display, control surface, sprites, sound and settings are
 * borrowed and must outlive it. Input goes on to the owner window, so the bar decides nothing
 * about the hunt itself.
 */
#include "hunt/dialogs/hunt_control_bar.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/push_button.h"
#include "hunt/dialogs/forward_to_top.h"
#include "hunt/instruments/instrument_ctrl.h"
#include "ids/items.h"
#include "plat/keys.h"
#include "plat/messages.h"

namespace {

constexpr int kPressSound = 141;
constexpr int kNormalPressed = 2 | 8;
constexpr int kSlotX = 18, kSlotStep = 56, kButtonY = 12;
constexpr int kWeaponX = 249;

} // namespace

GHuntControlBar::GHuntControlBar(GGraphics* display, plat::Window* huntingView,
                                 GSurface* controlSurface, GSpriteMap* controlSprites,
                                 GDXSound* sound, const GHuntSettings& settings)
    : settings(settings), graphics(display), controlSurface(controlSurface),
      controlSprites(controlSprites), sound(sound), image(std::make_unique<GImage>()),
      backgroundSurface(std::make_unique<GSurface>()) {
    image->LoadResource(pictureResource);
    backgroundSurface->CreateFromImage(display, image.get(), false);
    // A strip 73 pixels high, from 407 to 480, along the bottom of a 640 by 480 screen.
    const plat::Rect rect{0, 407, 640, 480};
    // On failure the bar stays without controls, so the other methods test each pointer before
    // using it.
    if (!Create(display, huntingView, &rect, 1, false) || !controlSurface || !controlSprites)
        return;
    RefreshButtons(); // only the weapon button is made here: the slots follow the settings
    compass = std::make_unique<GCompassCtrl>();
    if (compass->Create(display, Picture(compassId, 409, 8), this, compassId))
        AddControl(compass.get());
    windGauge = std::make_unique<GWindCtrl>();
    if (windGauge->Create(display, Picture(windGaugeId, 491, 8), this, windGaugeId))
        AddControl(windGauge.get());
    mapButton = std::make_unique<GButton>();
    if (mapButton->Create(display, kNormalPressed, Picture(mapButtonId, 565, kButtonY), this,
                          mapButtonId, sound, false)) {
        mapButton->SetSound(8, kPressSound);
        mapButton->SetPixelHit(false);
        AddControl(mapButton.get());
    }
    SetBackground(backgroundSurface.get());
}

// Releasing the controls by hand puts them ahead of the remaining members, whatever order the
// class declares them in.
GHuntControlBar::~GHuntControlBar() {
    for (auto& button : itemButtons)
        button.reset();
    weaponButton.reset();
    mapButton.reset();
    compass.reset();
    windGauge.reset();
}

// The caller owns the sprite. Both the constructor and RefreshButtons check the control surface
// and sprites before coming here, and each passes the same number as sprite set and control id.
std::unique_ptr<GSprite> GHuntControlBar::Picture(int set, int x, int y) {
    auto sprite = std::make_unique<GSprite>(x, y, 0, controlSurface, set, controlSprites);
    sprite->AttachTo(graphics->Primary(), Viewport());
    sprite->SetViaViewport(true);
    return sprite;
}

// Item buttons are rebuilt on every call, so a check mark on one is not carried over. The weapon
// button is replaced only when its id differs from the current weapon, and otherwise keeps its
// state.
void GHuntControlBar::RefreshButtons() {
    if (!controlSurface || !controlSprites)
        return;
    for (std::size_t k = 0; k < itemButtons.size(); ++k) {
        // The dialog was given a bare pointer, so the control is taken off its list before the
        // object is deleted.
        if (itemButtons[k]) {
            RemoveControl(itemButtons[k].get());
            itemButtons[k].reset();
        }
        const std::int32_t item = settings.carriedItems[k];
        // The two items of the overhead map have no button here.
        if (item == item_id::None || item == item_id::OverheadItemA ||
            item == item_id::OverheadItemB)
            continue;
        std::unique_ptr<GButton> button;
        // Only the binoculars stay down when pressed; SetItemChecked and IsItemChecked rely on
        // this type.
        if (item == item_id::Binoculars)
            button = std::make_unique<GPushButton>();
        else
            button = std::make_unique<GButton>();
        // The place follows the slot index, not the number of buttons made: slot 2 is at 18 + 2 *
        // 56 = 130 even if slot 1 is empty.
        const int x = kSlotX + kSlotStep * static_cast<int>(k);
        if (!button->Create(graphics, kNormalPressed, Picture(item, x, kButtonY), this, item, sound,
                            false))
            continue;
        button->SetSound(8, kPressSound);
        button->SetPixelHit(false);
        // Must come before the move, after which button is null; the object itself keeps its
        // address.
        AddControl(button.get());
        itemButtons[k] = std::move(button);
    }
    if (weaponButton && weaponButton->GetDialogControlId() != settings.currentWeapon) {
        RemoveControl(weaponButton.get());
        weaponButton.reset();
    }
    if (!weaponButton) {
        auto button = std::make_unique<GPushButton>();
        if (button->Create(graphics, kNormalPressed,
                           Picture(settings.currentWeapon, kWeaponX, kButtonY), this,
                           settings.currentWeapon, sound, false)) {
            button->SetSound(8, kPressSound);
            button->SetPixelHit(false);
            AddControl(button.get());
            weaponButton = std::move(button);
        }
    }
}

// Sets every item button with this id. The cast passes over plain buttons, and the weapon button
// is not searched.
void GHuntControlBar::SetItemChecked(int id, bool on) {
    for (const auto& button : itemButtons)
        if (button && button->GetDialogControlId() == id)
            if (auto* toggle = dynamic_cast<GPushButton*>(button.get()))
                toggle->SetCheck(on);
}

// The first button with this id decides; a plain button or an absent item counts as not checked.
bool GHuntControlBar::IsItemChecked(int id) const {
    for (const auto& button : itemButtons)
        if (button && button->GetDialogControlId() == id) {
            const auto* toggle = dynamic_cast<const GPushButton*>(button.get());
            return toggle != nullptr && toggle->IsChecked();
        }
    return false;
}

bool GHuntControlBar::BinocularsUp() const {
    return IsItemChecked(item_id::Binoculars);
}

void GHuntControlBar::PutBinocularsDown() {
    SetItemChecked(item_id::Binoculars, false);
}

plat::LResult GHuntControlBar::WindowProc(std::uint32_t message, plat::WParam wParam,
                                          plat::LParam lParam) {
    // The owner is preferred, with the parent as the fallback; both can be null, hence the tests
    // below.
    plat::Window* owner = GetOwner() ? GetOwner() : GetParent();
    switch (message) {
    case plat::msg::ShowWindow:
        if (wParam == 0 && mapButton)
            mapButton->SetState(2);
        break;
    case plat::msg::ActivateApp:
        ForwardToTopLevel(*this, message, wParam, lParam);
        return 0;
    case plat::msg::SysKeyDown:
        if (static_cast<int>(wParam) == plat::vk::F10) {
            if (owner)
                owner->SendMessage(message, wParam, lParam);
            return 0;
        }
        break;
    // The owner handles these before the dialog's own processing, which still follows, unlike
    // activation and F10, which end here.
    case plat::msg::Notify:
    case plat::msg::KeyDown:
    case plat::msg::Char:
        if (owner)
            owner->SendMessage(message, wParam, lParam);
        break;
    default:
        break;
    }
    return GDialog::WindowProc(message, wParam, lParam);
}
