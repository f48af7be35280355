// The main window's message handler. What it does not consume ends with the
// window's default processing, so the window behaves as a plain pop-up window
// for every message the game ignores.

#include "engine/hunt/hunt_settings.h"
#include "engine/screen/hunting_screen.h"
#include "game/tamber_game.h"
#include "ids/control_sets.h"
#include "plat/keys.h"
#include "plat/message_loop.h"
#include "plat/window.h"

namespace gs = game_state;

plat::LResult GTamberGame::WndProc(plat::Window* window, std::uint32_t message, plat::WParam wParam,
                                   plat::LParam lParam) {
    switch (message) {
    case plat::msg::Destroy:
        desktop->CloseHelp();
        EnableSound(false);
        ReleaseObjects();
        plat::PostQuitMessage(0);
        // The loop ends after this turn even if a modal dialog's loop takes
        // the quit message for itself.
        running = 0;
        exitCode = 0;
        break;

    case plat::msg::Close:
        // Closing the window, Alt+F4 included, is the quit action from any state.
        if (state == gs::Quit) {
            return 0;
        }
        // The state ends as any change out of it ends it: the screen shown
        // leaves, giving back what it lent to the objects released next
        // (the trophy room's mounts in the sprite list, the range's weapon).
        LeaveState(state);
        ClearScreen();
        QuitAction();
        return 0;

    case plat::msg::SetFocus:
        if (state == gs::Lodge) {
            SendKillFocus(plat::WindowFromParam(wParam));
            return 0;
        }
        break;

    case plat::msg::KillFocus:
        if (state == gs::Lodge) {
            return 0;
        }
        break;

    case plat::msg::Paint:
        // The display device draws everything; the window only stops asking.
        if (window != nullptr && window->GetUpdateRect()) {
            window->ValidateRect();
        }
        return 0;

    case plat::msg::EraseBackground:
        return 1;

    case plat::msg::ActivateApp:
        return OnActivateApp(wParam != 0);

    case plat::msg::Notify:
        return OnNotify(reinterpret_cast<const plat::NotifyHeader*>(lParam), wParam);

    case plat::msg::RButtonDown:
    case plat::msg::RButtonUp:
        return 0;

    case plat::msg::KeyDown:
        OnKeyDown(static_cast<int>(wParam));
        break;

    case plat::msg::Char:
        if (state == gs::Credits) {
            typedCodes->MatchCreditsCharacter(static_cast<int>(wParam));
        }
        break;

    case plat::msg::SysKeyDown:
        if (wParam == static_cast<plat::WParam>(plat::vk::F10)) {
            desktop->TakeScreenshot();
            return 0;
        }
        break;

    case plat::msg::MouseMove:
        if (state == gs::Lodge) {
            if (focusedControl != nullptr && !inSetupDialog) {
                SendKillFocus(focusedControl);
                focusedControl = nullptr;
            }
        } else if (state == gs::Credits && creditsButton) {
            SendKillFocus(subsystems->ButtonWindow(*creditsButton));
        }
        break;

    default:
        break;
    }
    return DefaultProcessing(window, message, wParam, lParam);
}

plat::LResult GTamberGame::OnActivateApp(bool active) {
    if (active) {
        ShowMainWindow(plat::sw::ShowNormal);
        if (graphics) {
            subsystems->ResumeDisplay(*this);
        }
        SetState(resumeState);
        return 0;
    }
    if (state == gs::Inactive) {
        return 0;
    }
    resumeState = state;
    if (inSetupDialog) {
        huntSession->ForwardActivationToSetup(false);
    }
    SetState(gs::Inactive);
    if (graphics) {
        subsystems->SuspendDisplay(*this);
    }
    ShowMainWindow(plat::sw::Minimize);
    return 0;
}

plat::LResult GTamberGame::OnNotify(const plat::NotifyHeader* header, plat::WParam id) {
    if (header == nullptr) {
        return 0;
    }
    switch (header->code) {
    case plat::notify::SetFocus:
        // The control that had the focus before is told it lost it, then the sender becomes the
        // remembered one. A null focusedControl is passed over by SendKillFocus.
        if (state == gs::Lodge) {
            SendKillFocus(focusedControl);
            focusedControl = header->from;
        }
        break;
    case plat::notify::Click:
        if (state == gs::Lodge) {
            // Clicks count only in the state that shows the control, so a late one from a screen
            // already left does nothing.
            switch (id) {
            case control_set::LodgeCredits:
                SetState(gs::Credits);
                break;
            case control_set::LodgeQuit:
                SetState(gs::Quit);
                break;
            case control_set::LodgeHelp:
                OpenHelp();
                break;
            case control_set::LodgeGoHunting:
                GoHunting();
                break;
            case control_set::LodgeTrophyRoom:
                SetState(gs::TrophyRoom);
                break;
            default:
                break;
            }
        } else if (state == gs::Credits && id == control_set::Back) {
            SetState(gs::Lodge);
        }
        break;
    default:
        break;
    }
    return 0;
}

void GTamberGame::OnKeyDown(int key) {
    if (key == plat::vk::Escape) {
        if (state == gs::Lodge) {
            SetState(gs::Quit);
        } else if (state == gs::TrophyRoom || state == gs::Credits || state == gs::Map) {
            SetState(gs::Lodge);
        }
    } else if (key == plat::vk::Space) {
        if (state == gs::Inactive) {
            SetState(gs::Hunting);
        }
    } else {
        typedCodes->MatchKey(key);
    }
    // Any key ends the start and the splash at once.
    if (state == gs::Start) {
        SetState(gs::Splash);
    } else if (state == gs::Splash) {
        SetState(gs::Initialise);
    }
}

void GTamberGame::GoHunting() {
    FocusMainWindow();
    HideLodgeButtons();
    inSetupDialog = 1;
    if (huntSession->RunSetup() != 1) {
        inSetupDialog = 0;
        lodgeEntered = 0;
        return;
    }
    // The new hunt is prepared (the map read, the animals placed) under the
    // loading window, which goes before the map is shown.
    huntSession->ShowLoading();
    loadingShown = 1;
    huntSession->AdvanceLoading(1);
    huntSession->PrepareHunter();
    huntSession->AdvanceLoading(1);
    CloseLoading();
    inSetupDialog = 0;
    if (huntingView) {
        huntingView->RefreshControlBar();
    }
    SaveSettings();
    GHuntSettings::Get().cheated = 0;
    SetState(gs::Map);
}

// The main window does the processing whatever window was passed in. Without one the result is 1,
// which is the path of a quit before any window exists.
plat::LResult GTamberGame::DefaultProcessing(plat::Window* window, std::uint32_t message,
                                             plat::WParam wParam, plat::LParam lParam) {
    plat::Window* main = MainWnd();
    if (main == nullptr) {
        return 1;
    }
    return main->DefWindowProc(message, wParam, lParam);
}

// Only sends the message, with the main window named as the one gaining the focus; the real
// keyboard focus does not move. Null and destroyed windows are skipped, so callers need not check
// first.
void GTamberGame::SendKillFocus(plat::Window* target) {
    if (target != nullptr && plat::IsWindow(target)) {
        target->SendMessage(plat::msg::KillFocus, plat::WindowParam(MainWnd()));
    }
}

void GTamberGame::FocusMainWindow() {
    if (plat::Window* main = MainWnd()) {
        main->SetFocus();
    }
}

void GTamberGame::ShowMainWindow(int command) {
    if (plat::Window* main = MainWnd()) {
        main->ShowWindow(command);
    }
}
