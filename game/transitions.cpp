// The transition table: what a requested state change does depends on the
// current state. Requests that a state does not list leave everything as it
// is (a quit request while hunting, for example, is ignored).

#include "engine/hunt/hunt_settings.h"
#include "game/tamber_game.h"
#include "plat/window.h"

#include <initializer_list>

namespace gs = game_state;

namespace {

// The requests each state accepts. Any other request changes nothing at all:
// not even the actions a state runs before every change it accepts.
bool Accepts(GameState from, GameState requested) {
    auto any = [requested](std::initializer_list<GameState> states) {
        for (GameState s : states) {
            if (s == requested) {
                return true;
            }
        }
        return false;
    };
    switch (from) {
    case gs::Start:
        return requested == gs::Splash;
    case gs::Splash:
        return requested == gs::Initialise;
    case gs::Initialise:
        return requested == gs::Quit;
    case gs::Lodge:
        return any({gs::TrophyRoom, gs::Credits, gs::Map, gs::Quit, gs::Inactive});
    case gs::TrophyRoom:
    case gs::Credits:
        return any({gs::Lodge, gs::Inactive});
    case gs::Map:
        return any({gs::Lodge, gs::EnterHunt, gs::Inactive});
    case gs::Hunting:
        return any({gs::Lodge, gs::TrophyRoom, gs::Map, gs::Inactive});
    case gs::TargetRange:
        return any({gs::Map, gs::Lodge, gs::Inactive});
    case gs::EnterHunt:
        return any({gs::Lodge, gs::Hunting, gs::Quit});
    case gs::Inactive:
        return any({gs::Lodge, gs::TrophyRoom, gs::Credits, gs::Map, gs::Hunting, gs::EnterHunt,
                    gs::TargetRange});
    default:
        return false;
    }
}

} // namespace

std::int32_t GTamberGame::SetState(GameState requested) {
    if (!Accepts(state, requested)) {
        return 1;
    }
    switch (state) {
    case gs::Start:
        if (requested == gs::Splash) {
            state = gs::Splash;
            stamp = 0;
            startEntered = 0;
        }
        break;

    case gs::Splash:
        if (requested == gs::Initialise) {
            stamp = 0;
            splashEntered = 0;
            splashImage.reset();
            state = gs::Initialise;
        }
        break;

    case gs::Initialise:
        if (requested == gs::Quit) {
            QuitAction();
        }
        break;

    case gs::Lodge:
        lodgeSurface.reset();
        lodgeImage.reset();
        HideLodgeButtons();
        FocusMainWindow();
        lodgeEntered = 0;
        switch (requested) {
        case gs::TrophyRoom:
            EnterScreenState(gs::TrophyRoom);
            break;
        case gs::Credits:
            EnterScreenState(gs::Credits);
            break;
        case gs::Map:
            EnterScreenState(gs::Map);
            break;
        case gs::Quit:
            ClearScreen();
            QuitAction();
            break;
        case gs::Inactive:
            resumeState = gs::Lodge;
            state = gs::Inactive;
            break;
        default:
            break;
        }
        break;

    case gs::TrophyRoom:
        UnloadSound(215);
        UnloadSound(216);
        UnloadSound(217);
        subsystems->LeaveTrophyRoom(*this);
        trophyRoomEntered = 0;
        if (requested == gs::Lodge) {
            LodgeAgain();
            ResetCheats();
        } else if (requested == gs::Inactive) {
            resumeState = gs::TrophyRoom;
            state = gs::Inactive;
        }
        break;

    case gs::Credits:
        creditsEntered = 0;
        if (requested == gs::Lodge) {
            if (creditsButton) {
                SendKillFocus(subsystems->ButtonWindow(*creditsButton));
            }
            FocusMainWindow();
            creditsImage.reset();
            creditsSurface.reset();
            EnterScreenState(gs::Lodge);
        } else if (requested == gs::Inactive) {
            resumeState = gs::Credits;
            state = gs::Inactive;
        }
        break;

    case gs::Map:
        subsystems->LeaveMapView(*this);
        mapEntered = 0;
        if (requested == gs::Lodge) {
            ClearScreen();
            LodgeAgain();
            ResetCheats();
        } else if (requested == gs::EnterHunt) {
            StartHunt();
        } else if (requested == gs::Inactive) {
            state = gs::Inactive;
            framesEnabled = 0;
            resumeState = gs::Map;
        }
        break;

    case gs::Hunting:
        subsystems->LeaveHuntingView(*this);
        EnableSound(false);
        EnableSound(true);
        ambientLoopOn = 0;
        edgeScrollOn = 0;
        framesEnabled = 0;
        switch (requested) {
        case gs::Lodge:
            ClearScreen();
            LodgeAgain();
            huntViewOpened = 0;
            ResetCheats();
            break;
        case gs::TrophyRoom:
            huntViewOpened = 0;
            EnterScreenState(gs::TrophyRoom);
            break;
        case gs::Map:
            ClearScreen();
            mapEntered = 0;
            huntViewOpened = 0;
            state = gs::Map;
            break;
        case gs::Inactive:
            huntViewOpened = 0;
            resumeState = gs::EnterHunt;
            state = gs::Inactive;
            break;
        default:
            break;
        }
        break;

    case gs::TargetRange:
        subsystems->LeaveTargetRange(*this);
        EnableSound(false);
        EnableSound(true);
        ambientLoopOn = 0;
        framesEnabled = 0;
        edgeScrollOn = 0;
        targetRangeEntered = 0;
        if (requested == gs::Map) {
            mapEntered = 0;
            huntViewOpened = 0;
            state = gs::Map;
        } else if (requested == gs::Lodge) {
            // Only a range that cannot be entered asks for the lodge; without
            // this row the game would stay in a range that never opened.
            ClearScreen();
            LodgeAgain();
            ResetCheats();
        } else if (requested == gs::Inactive) {
            resumeState = gs::TargetRange;
            state = gs::Inactive;
        }
        break;

    case gs::EnterHunt:
        huntViewOpened = 0;
        if (requested == gs::Lodge) {
            ClearScreen();
            LodgeAgain();
            ResetCheats();
        } else if (requested == gs::Hunting) {
            framesEnabled = 1;
            edgeScrollOn = 1;
            state = gs::Hunting;
        } else if (requested == gs::Quit) {
            ClearScreen();
            QuitAction();
        }
        break;

    case gs::Inactive:
        switch (requested) {
        case gs::Lodge:
        case gs::TrophyRoom:
        case gs::Credits:
        case gs::Map:
            EnterScreenState(requested);
            break;
        case gs::Hunting:
        case gs::EnterHunt:
            framesEnabled = 1;
            edgeScrollOn = 1;
            huntViewOpened = 0;
            state = gs::EnterHunt;
            break;
        case gs::TargetRange:
            framesEnabled = 1;
            edgeScrollOn = 1;
            EnterScreenState(gs::TargetRange);
            break;
        default:
            break;
        }
        break;

    default:
        break;
    }
    return 1;
}

void GTamberGame::EnterScreenState(int screen) {
    // Clearing the screen's entered flag makes its next step run the entry actions.
    switch (screen) {
    case gs::Lodge:
        lodgeEntered = 0;
        break;
    case gs::TrophyRoom:
        trophyRoomEntered = 0;
        break;
    case gs::Credits:
        creditsEntered = 0;
        break;
    case gs::Map:
        mapEntered = 0;
        break;
    case gs::TargetRange:
        targetRangeEntered = 0;
        break;
    default:
        break;
    }
    state = screen;
}

void GTamberGame::LodgeAgain() {
    FocusMainWindow();
    EnterScreenState(gs::Lodge);
}

void GTamberGame::ResetCheats() {
    GHuntSettings::Get().ResetCheats();
}

void GTamberGame::QuitAction() {
    if (graphics) {
        subsystems->RestoreSystemColours(*this);
    }
    ShowMainWindow(plat::sw::Hide);
    state = gs::Quit;
    // The destroy message ends the program; without a window to carry it
    // (no display could be opened) it is handled at once.
    plat::Window* main = MainWnd();
    if (main == nullptr || !main->PostMessage(plat::msg::Destroy)) {
        WndProc(main, plat::msg::Destroy, 0, 0);
    }
}

void GTamberGame::StartHunt() {
    ClearScreen();
    subsystems->ShowLoading(*this);
    loadingShown = 1;
    subsystems->AdvanceLoading(*this, 1);
    subsystems->LoadScene(*this);
    subsystems->AdvanceLoading(*this, 1);
    if (area == 5) {
        edgeScrollOn = 1;
        framesEnabled = 1;
        EnterScreenState(gs::TargetRange);
    } else {
        subsystems->PauseHuntingClock(*this);
        state = gs::EnterHunt;
    }
}

void GTamberGame::CloseLoading() {
    subsystems->CloseLoading(*this);
    loadingShown = 0;
}
