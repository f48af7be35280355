/*
 * Builds the bar and its buttons over the range window and passes what the user does there on to
 * that window. The constructor makes the dialog first, then three of the buttons; SetWeaponButton
 * adds the weapon's and swaps it when the weapon changes. Each button goes through MakeButton,
 * which takes its image from Picture and registers it with the dialog. The weapon and binocular
 * buttons are push buttons, and their checks are what Aiming and Glassing report to the range.
 */
#include "range/target_control_bar_dlg.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "engine/ui/button.h"
#include "engine/ui/button_states.h"
#include "engine/ui/push_button.h"
#include "ids/control_sets.h"
#include "ids/resources.h"
#include "ids/sounds.h"
#include "plat/keys.h"
#include "plat/messages.h"

namespace {

constexpr int kStates = button_state::Normal | button_state::Pressed;
constexpr int kWeaponX = 249;
constexpr int kWeaponY = 12;
constexpr int kBinocularX = 119;
constexpr int kClearHolesX = 18;
constexpr int kMapX = 545;
constexpr int kCentred = -1;

} // namespace

GTargetControlBarDlg::GTargetControlBarDlg(GGraphics* display, plat::Window* rangeWindow,
                                           GSurface* controlSurface, GSpriteMap* controlSprites,
                                           GDXSound* sound)
    : range(rangeWindow), graphics(display), controlSurface(controlSurface),
      controlSprites(controlSprites), sound(sound), barPicture(std::make_unique<GImage>()),
      barSurface(std::make_unique<GSurface>()) {
    if (barPicture->LoadResource(resource_id::ControlBar)) {
        barSurface->CreateFromImage(display, barPicture.get(), false);
    }
    const plat::Rect rect{0, kBarTop, 640, kBarTop + kBarHeight};
    if (!Create(display, rangeWindow, &rect, 1, false)) {
        return;
    }
    SetBackground(barSurface.get());
    // Without the control pictures no button is made and the pointers stay null, so Aiming and
    // Glassing answer false.
    if (controlSurface == nullptr || controlSprites == nullptr) {
        return;
    }
    // The weapon button comes first: SetWeaponButton makes it on each entry.
    binocularButton = MakeButton<GPushButton>(control_set::Binoculars, kBinocularX, kCentred, 0);
    clearHolesButton =
        MakeButton<GButton>(control_set::ClearHoles, kClearHolesX, kCentred, sound_id::ButtonFocus);
    mapButton = MakeButton<GButton>(control_set::RangeMap, kMapX, kCentred, sound_id::ButtonFocus);
}

GTargetControlBarDlg::~GTargetControlBarDlg() {
    // The buttons go before the bar's surface and the dialog itself, which they were given as
    // parent.
    weaponButton.reset();
    binocularButton.reset();
    clearHolesButton.reset();
    mapButton.reset();
}

std::unique_ptr<GSprite> GTargetControlBarDlg::Picture(std::int32_t set, int x, int y) {
    auto sprite = std::make_unique<GSprite>(0, 0, 0, controlSurface, set, controlSprites);
    plat::Rect frame{};
    sprite->GetRect(&frame);
    // A frame 49 high is centred at (73 - 49) / 2 = 12.
    const int top = y == kCentred ? (kBarHeight - frame.Height()) / 2 : y;
    // MoveTo places the anchor, so the distance from the frame's edge to its anchor is added to
    // bring the left edge to x and the upper edge to top.
    sprite->MoveTo(x + sprite->AnchorX() - sprite->Left(), top + sprite->AnchorY() - sprite->Top());
    sprite->AttachTo(graphics->Primary(), Viewport());
    sprite->SetViaViewport(true);
    return sprite;
}

template <typename Button>
std::unique_ptr<Button> GTargetControlBarDlg::MakeButton(std::int32_t set, int x, int y,
                                                         std::int32_t focusSound) {
    auto button = std::make_unique<Button>();
    // A button that can't be created comes back as null and isn't registered with the dialog.
    if (!button->Create(graphics, kStates, Picture(set, x, y), this, set, sound, false)) {
        return nullptr;
    }
    button->SetSound(button_state::Pressed, sound_id::ButtonDown);
    if (focusSound != 0) {
        button->SetSound(button_state::Focused, focusSound);
    }
    button->SetPixelHit(false);
    AddControl(button.get());
    return button;
}

void GTargetControlBarDlg::SetWeaponButton(std::int32_t weaponId) {
    if (weaponButton && weaponButton->GetDialogControlId() != weaponId) {
        // The dialog was given a bare pointer by AddControl, so the button is taken out before it
        // is freed.
        RemoveControl(weaponButton.get());
        weaponButton.reset();
    }
    if (!weaponButton && controlSurface != nullptr && controlSprites != nullptr) {
        weaponButton = MakeButton<GPushButton>(weaponId, kWeaponX, kWeaponY, 0);
    }
}

bool GTargetControlBarDlg::Aiming() const {
    return weaponButton && weaponButton->IsChecked();
}

bool GTargetControlBarDlg::Glassing() const {
    return binocularButton && binocularButton->IsChecked();
}

plat::LResult GTargetControlBarDlg::WindowProc(std::uint32_t message, plat::WParam wParam,
                                               plat::LParam lParam) {
    switch (message) {
    case plat::msg::EraseBackground:
        return 1;
    case plat::msg::ShowWindow:
        // wParam is zero when the bar is being hidden. The buttons return to rest and the weapon's
        // check is dropped, so the bar doesn't come back with the weapon still up.
        if (wParam == 0) {
            for (GButton* b : {static_cast<GButton*>(binocularButton.get()), clearHolesButton.get(),
                               mapButton.get()}) {
                if (b != nullptr) {
                    b->SetState(button_state::Normal);
                }
            }
            if (weaponButton) {
                weaponButton->SetCheck(false);
            }
        }
        break;
    case plat::msg::ActivateApp:
        if (range != nullptr) {
            range->SendMessage(message, wParam, lParam);
        }
        return 0;
    case plat::msg::Notify:
        if (range != nullptr) {
            range->SendMessage(message, wParam, lParam);
        }
        break;
    case plat::msg::KeyDown:
        if (range != nullptr) {
            // Posted, not sent, so the dialog finishes with the key before the range acts on it.
            range->PostMessage(message, wParam, lParam);
        }
        break;
    case plat::msg::SysKeyDown:
        // F10 ends here once the range has had it; other system keys get the dialog's usual
        // handling.
        if (static_cast<int>(wParam) == plat::vk::F10 && range != nullptr) {
            range->SendMessage(message, wParam, lParam);
            return 0;
        }
        break;
    default:
        break;
    }
    return GDialog::WindowProc(message, wParam, lParam);
}
