// The state steps: each screen state runs its entry actions once after every
// change into it (its entered flag), and some states do work on every turn.

#include "game/kill_retrieval.h"
#include "game/tamber_game.h"
#include "plat/clock.h"
#include "plat/message_box.h"
#include "plat/window.h"

namespace gs = game_state;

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
        stamp = plat::GetTickCount();
        startEntered = 1;
    } else if (plat::GetTickCount() - stamp > 500) {
        SetState(gs::Splash);
    }
}

void GTamberGame::StepSplash() {
    if (!splashEntered) {
        subsystems->ShowSplash(*this);
        stamp = plat::GetTickCount();
        splashEntered = 1;
    } else if (plat::GetTickCount() - stamp > 5000) {
        SetState(gs::Initialise);
    }
}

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
        FailInitialise("ERROR: Controls initialization failed.");
        return;
    }
    subsystems->CreateHuntObjects(*this);
    stamp = plat::GetTickCount();
    state = gs::Lodge;
    framesEnabled = 1;
}

void GTamberGame::FailInitialise(const std::string& text) {
    ShowMainWindow(plat::sw::Hide);
    plat::MessageBox(nullptr, text, MessageBoxCaption, plat::mb::Ok | plat::mb::IconExclamation);
    SetState(gs::Quit);
}

void GTamberGame::StepLodge() {
    if (!lodgeEntered) {
        // The lodge sets lodgeEntered itself once its buttons are shown.
        subsystems->ShowLodge(*this);
        lodgeEntered = 1;
    }
}

void GTamberGame::StepTrophyRoom() {
    if (!trophyRoomEntered) {
        EnterTrophyRoomSequence();
    }
}

void GTamberGame::EnterTrophyRoomSequence() {
    subsystems->CreateTrophyRoom(*this);
    const bool taken = pendingKill != nullptr && subsystems->OfferKill(*this);
    if (!subsystems->EnterTrophyRoom(*this)) {
        SetState(gs::Lodge);
        return;
    }
    if (taken) {
        subsystems->Speak(*this, 7, 100);
        pendingKill = nullptr;
    } else {
        StopSound(154);
        RewindSound(154);
        if (pendingKill != nullptr) {
            LoadSound(217);
            PlaySound(217);
            subsystems->SetTrophyRoomButtons(*this, 0, false);
            subsystems->RunKillReport(*this);
            subsystems->SetTrophyRoomButtons(*this, 2, true);
            pendingKill = nullptr;
            subsystems->EnterTrophyRoom(*this);
        }
    }
    trophyRoomEntered = 1;
}

void GTamberGame::StepCredits() {
    if (!creditsEntered) {
        subsystems->ShowCredits(*this);
        creditsEntered = 1;
    }
}

void GTamberGame::StepMap() {
    if (!mapEntered) {
        mapEntered = 1;
        if (!subsystems->EnterMapView(*this)) {
            SetState(gs::Lodge);
        }
        return;
    }
    if (timer.due) {
        subsystems->UpdateHuntingMap(*this, true);
        subsystems->DrawMapView(*this);
    }
    timer.Update(plat::TimeGetTime());
}

void GTamberGame::StepHunting() {
    CheckKillRetrieval();
}

void GTamberGame::CheckKillRetrieval() {
    if (pendingKill == nullptr) {
        return;
    }
    const GKillSighting sighting = subsystems->SightPendingKill(*this);
    if (!KillFound(sighting)) {
        return;
    }
    if (!sighting.seenDying) {
        PlaySound(283);
        plat::Delay(5000);
    }
    SetState(gs::TrophyRoom);
    snowfall.reset();
    rainfall.reset();
}

void GTamberGame::StepTargetRange() {
    if (targetRangeEntered) {
        return;
    }
    targetRangeEntered = 1;
    if (!subsystems->EnterTargetRange(*this)) {
        // The loading window of the hunt start must not stay over the lodge.
        if (loadingShown) {
            CloseLoading();
        }
        SetState(gs::Lodge);
        return;
    }
    CloseLoading();
    loadedArea = area;
}

void GTamberGame::StepEnterHunt() {
    if (huntViewOpened) {
        return;
    }
    if (!subsystems->EnterHuntingView(*this)) {
        if (loadingShown) {
            CloseLoading();
        }
        SetState(gs::Lodge);
        return;
    }
    CloseLoading();
    huntViewOpened = 1;
    SetState(gs::Hunting);
    loadedArea = area;
}
