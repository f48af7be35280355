// The transition table: what a requested state change does depends on the
// current state. Each row names a state, a request it accepts and what the
// change does on arrival; before that, the state's leave function runs. A
// request without a row changes nothing at all, not even the leave actions
// (a quit request while hunting, for example, is ignored).

#include "engine/hunt/hunt_settings.h"
#include "engine/screen/hunting_screen.h"
#include "engine/screen/trophy_room_screen.h"
#include "game/screens/lodge_screen.h"
#include "game/tamber_game.h"
#include "ids/areas.h"
#include "ids/sounds.h"
#include "plat/window.h"

#include <array>

namespace gs = game_state;

struct GTamberGame::Transition {
    GameState from;
    GameState requested;
    void (GTamberGame::*arrive)(GameState requested);
};

// clang-format off
const GTamberGame::Transition GTamberGame::kTransitions[] = {
    {gs::Start,       gs::Splash,      &GTamberGame::ShowScreen},
    {gs::Splash,      gs::Initialise,  &GTamberGame::ShowScreen},
    {gs::Initialise,  gs::Quit,        &GTamberGame::Quit},

    {gs::Lodge,       gs::TrophyRoom,  &GTamberGame::ShowScreen},
    {gs::Lodge,       gs::Credits,     &GTamberGame::ShowScreen},
    {gs::Lodge,       gs::Map,         &GTamberGame::ShowScreen},
    {gs::Lodge,       gs::Quit,        &GTamberGame::ClearAndQuit},
    {gs::Lodge,       gs::Inactive,    &GTamberGame::Suspend},

    {gs::TrophyRoom,  gs::Lodge,       &GTamberGame::BackToLodge},
    {gs::TrophyRoom,  gs::Inactive,    &GTamberGame::Suspend},

    {gs::Credits,     gs::Lodge,       &GTamberGame::CreditsToLodge},
    {gs::Credits,     gs::Inactive,    &GTamberGame::Suspend},

    {gs::Map,         gs::Lodge,       &GTamberGame::ClearAndBackToLodge},
    {gs::Map,         gs::EnterHunt,   &GTamberGame::StartHunt},
    {gs::Map,         gs::Inactive,    &GTamberGame::SuspendMap},

    {gs::Hunting,     gs::Lodge,       &GTamberGame::ClearAndBackToLodge},
    {gs::Hunting,     gs::TrophyRoom,  &GTamberGame::ShowScreen},
    {gs::Hunting,     gs::Map,         &GTamberGame::ClearAndShowScreen},
    {gs::Hunting,     gs::Inactive,    &GTamberGame::SuspendHunt},

    {gs::TargetRange, gs::Map,         &GTamberGame::RangeToMap},
    // Only a range that cannot be entered asks for the lodge; without this
    // row the game would stay in a range that never opened.
    {gs::TargetRange, gs::Lodge,       &GTamberGame::ClearAndBackToLodge},
    {gs::TargetRange, gs::Inactive,    &GTamberGame::Suspend},

    {gs::EnterHunt,   gs::Lodge,       &GTamberGame::ClearAndBackToLodge},
    {gs::EnterHunt,   gs::Hunting,     &GTamberGame::ShowHunt},
    {gs::EnterHunt,   gs::Quit,        &GTamberGame::ClearAndQuit},

    {gs::Inactive,    gs::Lodge,       &GTamberGame::ShowScreen},
    {gs::Inactive,    gs::TrophyRoom,  &GTamberGame::ShowScreen},
    {gs::Inactive,    gs::Credits,     &GTamberGame::ShowScreen},
    {gs::Inactive,    gs::Map,         &GTamberGame::ShowScreen},
    {gs::Inactive,    gs::Hunting,     &GTamberGame::ResumeHunt},
    {gs::Inactive,    gs::EnterHunt,   &GTamberGame::ResumeHunt},
    {gs::Inactive,    gs::TargetRange, &GTamberGame::ResumeRange},
};
// clang-format on

bool GTamberGame::Accepts(GameState from, GameState requested) {
    return FindTransition(from, requested) != nullptr;
}

const GTamberGame::Transition* GTamberGame::FindTransition(GameState from, GameState requested) {
    for (const Transition& row : kTransitions) {
        if (row.from == from && row.requested == requested) {
            return &row;
        }
    }
    return nullptr;
}

std::int32_t GTamberGame::SetState(GameState requested) {
    const Transition* row = FindTransition(state, requested);
    if (row == nullptr) {
        return 1;
    }
    LeaveState(state);
    (this->*row->arrive)(requested);
    return 1;
}

// ---- leaving a state ----

void GTamberGame::LeaveState(GameState left) {
    switch (left) {
    case gs::Start:
        stamp = 0;
        startEntered = 0;
        break;
    case gs::Splash:
        stamp = 0;
        splashEntered = 0;
        splashImage.reset();
        break;
    case gs::Lodge:
        LeaveLodge();
        break;
    case gs::TrophyRoom:
        LeaveTrophyRoom();
        break;
    case gs::Credits:
        LeaveScreen(creditsScreen.get());
        creditsEntered = 0;
        break;
    case gs::Map:
        LeaveScreen(mapView.get());
        mapEntered = 0;
        break;
    case gs::Hunting:
        LeaveScreen(huntingView.get());
        StopHuntFrames();
        huntViewOpened = 0;
        break;
    case gs::TargetRange:
        LeaveScreen(targetRange.get());
        StopHuntFrames();
        targetRangeEntered = 0;
        break;
    case gs::EnterHunt:
        huntViewOpened = 0;
        break;
    default:
        break;
    }
}

void GTamberGame::LeaveScreen(GScreen* screen) {
    if (screen != nullptr) {
        screen->Leave();
    }
}

void GTamberGame::LeaveLodge() {
    LeaveScreen(lodgeScreen.get());
    lodgeSurface.reset();
    lodgeImage.reset();
    HideLodgeButtons();
    FocusMainWindow();
    lodgeEntered = 0;
}

void GTamberGame::LeaveTrophyRoom() {
    // The remarks of the room's visit.
    UnloadSound(sound_id::GreatLookingTrophy);
    UnloadSound(sound_id::NotABadLookingAnimal);
    UnloadSound(sound_id::TooSmallForTrophyRoom);
    LeaveScreen(trophyRoom.get());
    trophyRoomEntered = 0;
}

void GTamberGame::StopHuntFrames() {
    // Muting and unmuting stops every sound of the hunt, the ambient loop too.
    EnableSound(false);
    EnableSound(true);
    ambientLoopOn = 0;
    edgeScrollOn = 0;
    framesEnabled = 0;
}

// ---- arriving ----

void GTamberGame::ShowScreen(GameState screen) {
    EnterScreenState(screen);
}

void GTamberGame::ClearAndShowScreen(GameState screen) {
    ClearScreen();
    EnterScreenState(screen);
}

void GTamberGame::BackToLodge(GameState) {
    LodgeAgain();
    ResetCheats();
}

void GTamberGame::ClearAndBackToLodge(GameState) {
    ClearScreen();
    LodgeAgain();
    ResetCheats();
}

void GTamberGame::CreditsToLodge(GameState) {
    // Back to the lodge keeps the typed codes.
    if (creditsButton) {
        SendKillFocus(subsystems->ButtonWindow(*creditsButton));
    }
    FocusMainWindow();
    creditsImage.reset();
    creditsSurface.reset();
    EnterScreenState(gs::Lodge);
}

void GTamberGame::RangeToMap(GameState) {
    // The map leads to a hunt whose view is opened anew.
    huntViewOpened = 0;
    EnterScreenState(gs::Map);
}

void GTamberGame::ShowHunt(GameState) {
    framesEnabled = 1;
    edgeScrollOn = 1;
    state = gs::Hunting;
}

void GTamberGame::ResumeHunt(GameState) {
    // Coming back into a hunt reopens its view.
    framesEnabled = 1;
    edgeScrollOn = 1;
    huntViewOpened = 0;
    state = gs::EnterHunt;
}

void GTamberGame::ResumeRange(GameState) {
    framesEnabled = 1;
    edgeScrollOn = 1;
    EnterScreenState(gs::TargetRange);
}

void GTamberGame::Suspend(GameState) {
    // state is still the state left: it is the one to come back to.
    resumeState = state;
    state = gs::Inactive;
}

void GTamberGame::SuspendMap(GameState) {
    framesEnabled = 0;
    resumeState = gs::Map;
    state = gs::Inactive;
}

void GTamberGame::SuspendHunt(GameState) {
    // Coming back reopens the hunting view.
    resumeState = gs::EnterHunt;
    state = gs::Inactive;
}

void GTamberGame::Quit(GameState) {
    QuitAction();
}

void GTamberGame::ClearAndQuit(GameState) {
    ClearScreen();
    QuitAction();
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
    // A kill not found in the hunt just left is not the trophy room's to
    // offer from the lodge, and its animal goes with the next hunt's start.
    pendingKill = nullptr;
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

void GTamberGame::StartHunt(GameState) {
    ClearScreen();
    huntSession->ShowLoading();
    loadingShown = 1;
    huntSession->AdvanceLoading(1);
    huntSession->LoadScene();
    huntSession->AdvanceLoading(1);
    if (area == area_id::TargetRange) {
        edgeScrollOn = 1;
        framesEnabled = 1;
        EnterScreenState(gs::TargetRange);
    } else {
        if (huntingView) {
            huntingView->PauseHuntingClock();
        }
        state = gs::EnterHunt;
    }
}

void GTamberGame::CloseLoading() {
    huntSession->CloseLoading();
    loadingShown = 0;
}

void GTamberGame::AdvanceLoading(int steps) {
    huntSession->AdvanceLoading(steps);
}
