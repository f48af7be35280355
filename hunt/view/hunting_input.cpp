// The hunting view's input: the mouse, the keys, the typed codes and the
// control bar's commands.

#include "animals/animal.h"
#include "animals/animal_world.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/viewport.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/sound/dx_sound.h"
#include "engine/ui/push_button.h"
#include "hunt/dialogs/hunt_control_bar.h"
#include "hunt/instruments/look_cursor.h"
#include "hunt/instruments/zoom.h"
#include "hunt/view/hunting_wnd.h"
#include "hunt/view/scene_sounds.h"
#include "ids/items.h"
#include "ids/remarks.h"
#include "ids/sounds.h"
#include "ids/weapons.h"
#include "plat/cursor.h"
#include "plat/keys.h"
#include "plat/messages.h"
#include "plat/random.h"
#include "weapons/hunting_weapon.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

#include <cmath>

namespace {

constexpr int kEvilLaugh = 229;
constexpr std::int32_t kScentSound = 280;
constexpr std::uint32_t kCallPitchSpread = 2000;
constexpr int kHelpId = 31;
constexpr int kQuitId = 26;
// Where the captured cursor is held: the scene above the control bar.

bool IsWeaponId(int id) {
    return id == weapon_id::Bow || id == weapon_id::MuzzleLoader || id == weapon_id::Pistol ||
           id == weapon_id::Rifle || id == weapon_id::Shotgun || id == weapon_id::RocketLauncher;
}

} // namespace

// Until Enter sets active, and again after Leave, messages go straight to the base window.
// Afterwards a case that returns keeps the message to itself, while one that breaks also hands it
// to the base procedure.
plat::LResult GHuntingWnd::WindowProc(std::uint32_t message, plat::WParam wParam,
                                      plat::LParam lParam) {
    if (!active) {
        return GWnd::WindowProc(message, wParam, lParam);
    }
    switch (message) {
    case plat::msg::Paint:
        // Nothing is painted here, because the picture comes from DrawFrame. The update region
        // still has to be validated, or Windows would go on sending paint messages.
        if (GetUpdateRect()) {
            ValidateRect();
        }
        return 0;
    case plat::msg::EraseBackground:
        // A nonzero answer tells Windows the background is dealt with, so it does not erase the
        // scene between frames.
        return 1;
    case plat::msg::ActivateApp:
        if (devices.mainWindow != nullptr) {
            devices.mainWindow->SendMessage(message, wParam, lParam);
        }
        return 0;
    case plat::msg::MouseMove:
        OnMouseMove(plat::PointParamX(lParam), plat::PointParamY(lParam));
        break;
    case plat::msg::LButtonDown:
        OnLeftButton();
        break;
    case plat::msg::RButtonUp:
        OnRightButton();
        break;
    case plat::msg::KeyDown:
        OnKeyDown(static_cast<int>(wParam));
        break;
    case plat::msg::Char:
        OnCharacter(static_cast<int>(wParam));
        break;
    case plat::msg::SysKeyDown:
        // Windows sends F10 as a system key. Returning here keeps it from the default handling,
        // which would open the menu mode and take the keyboard.
        if (static_cast<int>(wParam) == plat::vk::F10) {
            host.SystemKey(wParam, lParam);
            return 0;
        }
        break;
    case plat::msg::Notify: {
        const auto* header = reinterpret_cast<const plat::NotifyHeader*>(lParam);
        if (header != nullptr && header->code == plat::notify::Click) {
            // OnCommand answers 0 only for a weapon button that has just been checked; that click
            // ends here, and the others go on to the base window.
            if (OnCommand(static_cast<int>(wParam)) == 0) {
                return 0;
            }
        }
        break;
    }
    default:
        break;
    }
    return GWnd::WindowProc(message, wParam, lParam);
}

// A move counts only while a weapon or the binoculars are up. It becomes a scroll added to the
// host's pending one, and the cursor is then put back in the centre so that the next move is
// measured from there.
void GHuntingWnd::OnMouseMove(int x, int y) {
    plat::Point scroll;
    if (Aiming()) {
        scroll = look_cursor::AimScroll(x, y);
    } else if (BinocularsUp()) {
        scroll = look_cursor::GlassScroll(x, y, Magnification());
    } else {
        return;
    }
    host.AddPendingScroll(scroll.x, scroll.y);
    look_cursor::Recentre();
}

void GHuntingWnd::OnLeftButton() {
    if (Aiming() && devices.hunter != nullptr && devices.hunter->WeaponReady()) {
        devices.hunter->FireWeapon();
        // The outcome is not read here. The flag makes the following frames call HandleShotResult
        // until the weapon has a result or nothing is in flight any more.
        shotPending = true;
        return;
    }
    if (controlBar && controlBar->BinocularsUp() && devices.huntingMap != nullptr) {
        // The cast gives null both when there is no sprite and when the sprite is not an animal,
        // and then no remark is played.
        const auto* animal = dynamic_cast<const GAnimal*>(devices.huntingMap->MostCentredAnimal());
        if (animal != nullptr) {
            host.RestartSound(animal->TrophyRemark());
        }
    }
}

void GHuntingWnd::OnRightButton() {
    if (Aiming()) {
        // A weapon that is not ready, or is already lowered, ignores the click and the aim stays
        // as it is.
        if (devices.hunter != nullptr && !devices.hunter->WeaponLowered() &&
            devices.hunter->WeaponReady()) {
            FreeCursor();
            devices.hunter->LowerWeapon();
            // Aiming reads this check mark, so clearing it is what ends the aim. The control bar
            // exists here, since Aiming has just found its button.
            controlBar->WeaponButton()->SetCheck(false);
        }
    } else if (BinocularsUp()) {
        PutBinocularsDown();
        const auto remarks = hunt_sounds::RemarkSounds();
        if (devices.sound != nullptr) {
            // These are the remarks that OnCommand loaded when the binoculars went up.
            devices.sound->UnloadSounds(remarks.data(), static_cast<int>(remarks.size()));
        }
    }
}

void GHuntingWnd::OnKeyDown(int key) {
    const double m = Magnification();
    switch (key) {
    case plat::vk::Escape:
        // Escape first puts down whatever is raised; only with empty hands does it ask for the
        // map.
        if (Aiming() || BinocularsUp()) {
            OnRightButton();
        } else {
            host.RequestMap();
        }
        break;
    case plat::vk::Prior:
        // Page Up climbs to the next whole stop: 2.4 goes to 3, 3.4 goes to 4, and 4 stays.
        if (m >= 3 && m < 4) {
            SetMagnification(4);
        } else if (m < 3) {
            SetMagnification(3);
        }
        break;
    case plat::vk::Next:
        // Page Down falls to the stop below: 3.4 goes to 3, 3 goes to 2, and 2 stays.
        if (m > 3) {
            SetMagnification(3);
        } else if (m > 2) {
            SetMagnification(2);
        }
        break;
    case plat::vk::Add:
        // Plus and minus move by 0.2 between the stops, so 3 becomes 3.2 and a Page Down after
        // that returns to 3.
        if (m < 4 && m + 0.2 >= 1) {
            SetMagnification(m + 0.2);
        }
        break;
    case plat::vk::Subtract:
        if (m > 2 && m - 0.2 >= 1) {
            SetMagnification(m - 0.2);
        }
        break;
    default:
        break;
    }
}

void GHuntingWnd::SetMagnification(double m) {
    // The zoom view exists only from PrepareScene to Leave; without it the request is dropped.
    if (binocularView) {
        binocularView->SetMagnification(m);
    }
}

void GHuntingWnd::OnCharacter(int character) {
    // Every typed character is fed, whatever it is. The second argument keeps the launcher code
    // from completing while a weapon is raised, since its case makes a new weapon.
    const int code = codes.Feed(character, !Aiming());
    GHuntSettings& settings = GHuntSettings::Get();
    switch (code) {
    case GHuntCodes::Exposure:
        if (devices.hunter != nullptr) {
            devices.hunter->exposureSwitch = !devices.hunter->exposureSwitch;
        }
        settings.cheated = 1;
        host.Speak(remark::CheatUsed, 100);
        break;
    case GHuntCodes::Launcher:
        // Only the current weapon changes. Enter copies the chosen weapon over it, so the next
        // hunt does not inherit the launcher from here.
        settings.currentWeapon = weapon_id::RocketLauncher;
        if (devices.hunter != nullptr) {
            devices.hunter->CreateWeapon();
        }
        // The weapon button shows the weapon in hand.
        RefreshControlBar();
        settings.cheated = 1;
        SoundOnce(kEvilLaugh);
        break;
    case GHuntCodes::Weather:
        // Emptying the host's own pointers ends both effects at once: DrawWeatherParticles then
        // finds nothing to draw, and the zoom lists come out empty.
        host.Snowfall().reset();
        host.Rainfall().reset();
        weather->NewWeatherSchedule();
        weather->ClearWeather();
        // The values below are set after the new schedule, and the duration after the new fade, so
        // that those calls cannot overwrite them.
        weather->targetDarkness = 0;
        weather->weatherWait = 0;
        weather->weatherChance = 100;
        weather->NewFade();
        weather->fadeDuration = 2000;
        weather->weatherStarting = true;
        break;
    case GHuntCodes::Sway:
        if (GHuntingWeapon* weapon = HuntingWeapon()) {
            weapon->SetSwayOn(!weapon->SwayOn());
        }
        settings.cheated = 1;
        host.Speak(remark::CheatUsed, 25);
        break;
    case GHuntCodes::Colours:
        // Entries 31-62 keep only their red, entries 63-253 only their blue.
        devices.graphics->TintPalette(100, 2 | 4, 31, 32);
        // The last two arguments are the first entry and the count: 63 + 191 - 1 = 253.
        devices.graphics->TintPalette(100, 1 | 2, 63, 191);
        settings.cheated = 1;
        host.Speak(remark::CheatUsed, 25);
        break;
    default:
        break;
    }
}

plat::LResult GHuntingWnd::OnCommand(int id) {
    // The animal world may be absent. Calls and scents are then still heard, but no mood is told
    // of them.
    GMoods* moods = devices.animals != nullptr ? &devices.animals->Moods() : nullptr;
    if (IsWeaponId(id)) {
        // The button's check mark already shows the new state: checked means the weapon is to come
        // up, unchecked leaves the message to the base window.
        if (Aiming()) {
            CaptureCursor();
            if (devices.hunter != nullptr && devices.hunter->WeaponLowered()) {
                devices.hunter->RaiseWeapon();
            }
            return 0;
        }
        return 1;
    }
    switch (id) {
    case 12:
        host.RequestMap();
        break;
    case item_id::BearPredatorCall:
        PlayCall(sound_id::BearPredatorCall);
        if (moods) {
            moods->AddCall(GCall::BearPredator);
        }
        break;
    case item_id::ElkCowCall:
        PlayCall(sound_id::ElkCowCall);
        if (moods) {
            moods->AddCall(GCall::ElkCow);
        }
        break;
    case item_id::ElkBullCall:
        PlayCall(sound_id::ElkBullCall);
        if (moods) {
            moods->AddCall(GCall::ElkBull);
        }
        break;
    case item_id::MooseCall:
        PlayCall(sound_id::MooseCowCall);
        if (moods) {
            moods->AddCall(GCall::Moose);
        }
        break;
    case item_id::ElkScent:
        SoundOnce(kScentSound);
        if (moods) {
            moods->PutOutElkScent();
        }
        break;
    case item_id::MooseScent:
        SoundOnce(kScentSound);
        if (moods) {
            moods->PutOutMooseScent();
        }
        break;
    case item_id::CoverScent:
        if (devices.hunter != nullptr) {
            devices.hunter->PutOnCoverScent();
        }
        SoundOnce(kScentSound);
        break;
    case item_id::Binoculars:
        // As with the weapon, the bar already holds the new state, so this runs only when the
        // binoculars have just gone up.
        if (controlBar && controlBar->BinocularsUp()) {
            CaptureCursor();
            const auto remarks = hunt_sounds::RemarkSounds();
            if (devices.sound != nullptr) {
                devices.sound->LoadSounds(remarks.data(), static_cast<int>(remarks.size()));
            }
        }
        break;
    case kQuitId:
        host.QuitHunt();
        break;
    case kHelpId:
        host.OpenHelp();
        break;
    default:
        break;
    }
    return 1;
}

void GHuntingWnd::PlayCall(std::int32_t id) {
    if (devices.sound == nullptr) {
        return;
    }
    devices.sound->Stop(id);
    devices.sound->SetPosition(id, 0);
    // In DirectSound a frequency of 0 restores the sound's own rate. Reading it back after that
    // keeps the random shifts from adding up from call to call.
    devices.sound->SetFrequency(id, 0);
    std::uint32_t f = 0;
    devices.sound->GetFrequency(id, &f);
    // The first draw gives the size of the shift, 0 to 1999, and the second its direction. A rate
    // of 22050 with a shift of 1500 is played at 20550 or 23550.
    const auto r = static_cast<std::uint32_t>(devices.random->Next()) % kCallPitchSpread;
    const std::uint32_t pitch = devices.random->Next() % 2 == 0 ? f - r : f + r;
    devices.sound->SetFrequency(id, pitch);
    devices.sound->Play(id, 0);
}

void GHuntingWnd::SoundOnce(std::int32_t id) {
    if (devices.sound != nullptr) {
        devices.sound->Play(id, 0);
    }
}

void GHuntingWnd::CaptureCursor() {
    look_cursor::Capture(devices.fullViewport);
}

void GHuntingWnd::FreeCursor() {
    look_cursor::Release();
}

void GHuntingWnd::PutBinocularsDown() {
    // The cursor is released even when there is no control bar, so it cannot stay captured.
    FreeCursor();
    if (controlBar) {
        controlBar->PutBinocularsDown();
    }
}
