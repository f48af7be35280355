// The state steps: each screen state runs its entry actions once after every
// change into it (its entered flag), and some states do work on every turn.

#include "engine/screen/hunting_screen.h"
#include "engine/screen/trophy_room_screen.h"
#include "engine/ui/button_states.h"
#include "game/data_file_text.h"
#include "game/kill_retrieval.h"
#include "game/screen_geometry.h"
#include "game/screens/lodge_screen.h"
#include "game/shell_timings.h"
#include "game/tamber_game.h"
#include "ids/remarks.h"
#include "ids/sounds.h"
#include "plat/clock.h"
#include "plat/message_box.h"
#include "plat/window.h"

namespace gs = game_state;

// Runs one state per call. A step that changes the state returns first, and the new state's step
// runs on the next call. States not listed, such as Quit, have no work here.
void GTamberGame::Step() {
    switch (state) {
    case gs::Start:
        StepStart();
        break;
    case gs::Splash:
        StepSplash();
        break;
    case gs::Initialise:
        StepInitialise();
        break;
    case gs::Lodge:
        StepLodge();
        break;
    case gs::TrophyRoom:
        StepTrophyRoom();
        break;
    case gs::Credits:
        StepCredits();
        break;
    case gs::Map:
        StepMap();
        break;
    case gs::Hunting:
        StepHunting();
        break;
    case gs::TargetRange:
        StepTargetRange();
        break;
    case gs::EnterHunt:
        StepEnterHunt();
        break;
    default:
        break;
    }
}

void GTamberGame::StepStart() {
    if (!startEntered) {
        subsystems->GatherSystemInfo(*this);
        // Stamped after the information is gathered, so the time that takes does not shorten the
        // pause. StepSplash does the same with its picture.
        stamp = plat::GetTickCount();
        startEntered = 1;
    } else if (plat::GetTickCount() - stamp > shell_timing::kStartPause) {
        SetState(gs::Splash);
    }
}

void GTamberGame::StepSplash() {
    if (!splashEntered) {
        subsystems->ShowSplash(*this);
        stamp = plat::GetTickCount();
        splashEntered = 1;
    } else if (plat::GetTickCount() - stamp > shell_timing::kSplashTime) {
        SetState(gs::Initialise);
    }
}

// The order is fixed: the controls use the graphics and the sound, and the hunt objects come last.
// A failure ends in FailInitialise, and the early return keeps the game from reaching the lodge.
void GTamberGame::StepInitialise() {
    timer.SetRate(static_cast<std::int32_t>(framesPerSecond));
    int errorCode = 0;
    if (!subsystems->InitGraphics(*this, errorCode)) {
        graphics.reset();
        FailInitialise(GraphicsErrorText(errorCode));
        return;
    }
    if (!subsystems->InitSound(*this)) {
        sound.reset();
        FailInitialise("ERROR: Sound initialization failed.");
        return;
    }
    if (!subsystems->InitControls(*this)) {
        sound.reset();
        FailInitialise("ERROR: Controls initialization failed.\n" +
                       DataFileProblemText("control.spf"));
        return;
    }
    subsystems->CreateHuntObjects(*this);
    stamp = plat::GetTickCount();
    state = gs::Lodge;
    framesEnabled = 1;
    // StartHuntAtOnce runs after the lodge state has been set, so it starts from a fully
    // initialised game.
    if (options.hunt) {
        StartHuntAtOnce();
    }
}

// The main window is hidden first, and the message box has no owner window. The box waits for the
// player, so the change to Quit happens only after it is closed.
void GTamberGame::FailInitialise(const std::string& text) {
    ShowMainWindow(plat::sw::Hide);
    plat::MessageBox(nullptr, text, MessageBoxCaption, plat::mb::Ok | plat::mb::IconExclamation);
    startFailed = true;
    SetState(gs::Quit);
}

void GTamberGame::StepLodge() {
    if (!lodgeEntered) {
        // The lodge sets lodgeEntered itself once its buttons are shown. It
        // is where every screen that cannot be shown leads, so a lodge that
        // cannot be shown has nowhere to send the game: it stays, unshown.
        EnterScreen(lodgeScreen.get());
        lodgeEntered = 1;
        // The picture just shown reaches the other page in the next passes.
        lodgePassesToShow = screen_geometry::kDisplayPages;
    }
}

void GTamberGame::StepTrophyRoom() {
    if (!trophyRoomEntered) {
        EnterTrophyRoomSequence();
    }
}

// Has three outcomes: no kill is pending and the room is just shown, the kill is taken with a
// remark, or it is refused with a report. If the room cannot be made or entered, the game goes
// back to the lodge and trophyRoomEntered is not set here.
void GTamberGame::EnterTrophyRoomSequence() {
    GTrophyRoomScreen* room = trophyRoom.get();
    const bool made = room != nullptr && room->EnsureCreated();
    // Offered before Enter, so that a trophy that is taken is already in the room when the room is
    // shown.
    const bool taken = made && pendingKill != nullptr && room->OfferKill(*pendingKill);
    if (!made || !room->Enter()) {
        SetState(gs::Lodge);
        return;
    }
    if (pendingKill != nullptr) {
        huntLog.TrophyOffered(*pendingKill, taken);
    }
    if (taken) {
        sounds->Speak(remark::TrophyTaken, remark::kAlwaysSpoken);
        pendingKill = nullptr;
    } else {
        StopSound(sound_id::Nightingale3);
        RewindSound(sound_id::Nightingale3);
        if (pendingKill != nullptr) {
            LoadSound(sound_id::TooSmallForTrophyRoom);
            PlaySound(sound_id::TooSmallForTrophyRoom);
            // The room's buttons are put away while the report is up and brought back after it.
            // The room is then entered a second time, now without a pending kill.
            room->SetButtons(button_state::None, false);
            room->ShowKillReport(*pendingKill);
            room->SetButtons(button_state::Normal, true);
            pendingKill = nullptr;
            room->Enter();
        }
    }
    trophyRoomEntered = 1;
}

// GGameTypedCodes clears creditsEntered when the credits code is completed, which brings the game
// through here again with altCredits set.
void GTamberGame::StepCredits() {
    if (!creditsEntered) {
        EnterScreen(creditsScreen.get());
        creditsEntered = 1;
    }
}

void GTamberGame::StepMap() {
    if (!mapEntered) {
        // Set before the attempt, so a map that fails is not tried again on the next turn. The
        // first turn only enters the screen; frames start with the second.
        mapEntered = 1;
        if (!EnterScreen(mapView.get())) {
            SetState(gs::Lodge);
        }
        return;
    }
    if (timer.due) {
        huntSession->UpdateHuntingMap(true);
        if (mapView) {
            mapView->DrawFrame();
        }
    }
    // Updated after the check above, so that check works with the timer as the previous turn left
    // it.
    timer.Update(plat::TimeGetTime());
}

void GTamberGame::StepHunting() {
    huntLog.Turn(*this);
    CheckKillRetrieval();
}

// Runs on each hunting turn and leaves early while no kill is waiting or the view does not count
// it as found. pendingKill is kept, because the trophy room step offers it next.
void GTamberGame::CheckKillRetrieval() {
    if (pendingKill == nullptr) {
        return;
    }
    if (!huntingView) {
        return;
    }
    const GKillSighting sighting = huntingView->SightPendingKill(pendingKill);
    if (!KillFound(sighting)) {
        return;
    }
    huntLog.KillFound(*this, *pendingKill);
    // A kill the player saw dying needs no announcement. Otherwise the remark plays and the game
    // stands still for five seconds before it moves on.
    if (!sighting.seenDying) {
        PlaySound(sound_id::ThereHeIs);
        plat::Delay(shell_timing::kKillFoundPause);
    }
    SetState(gs::TrophyRoom);
    // The ambient sounds and the poem test these pointers, so dropping them ends the thunder and
    // the snow line along with the hunt.
    snowfall.reset();
    rainfall.reset();
}

void GTamberGame::StepTargetRange() {
    if (targetRangeEntered) {
        return;
    }
    targetRangeEntered = 1;
    if (!EnterScreen(targetRange.get())) {
        // The loading window of the hunt start must not stay over the lodge.
        if (loadingShown) {
            CloseLoading();
        }
        SetState(gs::Lodge);
        return;
    }
    CloseLoading();
    // Recorded only once the range has been entered, so a failed attempt leaves the previously
    // loaded area in place.
    loadedArea = area;
}

// Unlike the target range, the flag is set only on success. Hunting begins on the next call, after
// the loading window is closed and the log has noted the start.
void GTamberGame::StepEnterHunt() {
    if (huntViewOpened) {
        return;
    }
    if (!EnterScreen(huntingView.get())) {
        if (loadingShown) {
            CloseLoading();
        }
        SetState(gs::Lodge);
        return;
    }
    CloseLoading();
    huntViewOpened = 1;
    SetState(gs::Hunting);
    huntLog.HuntBegins(*this);
    loadedArea = area;
}

// Stops at the first failure: a null screen counts as one that cannot be shown, and Enter is
// called only on a screen that has been created.
bool GTamberGame::EnterScreen(GScreen* screen) {
    return screen != nullptr && screen->EnsureCreated() && screen->Enter();
}
