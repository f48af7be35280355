#include "game/tamber_game.h"

#include "app/tamber_wnd.h"
#include "game/edge_scroll_step.h"
#include "game/hunt_settings.h"
#include "plat/clock.h"
#include "plat/cursor.h"
#include "plat/profile.h"
#include "plat/random.h"

namespace gs = game_state;

GTamberGame::GTamberGame(std::unique_ptr<GGameParts> gameParts)
    : parts(gameParts ? std::move(gameParts) : std::make_unique<GMissingParts>()),
      timer(plat::TimeGetTime()) {
    ambientStamp = plat::GetTickCount();
    parts->CreateSpriteLists(*this);
    plat::Srand(static_cast<std::uint32_t>(plat::Time()));
    ReadSettings();
}

namespace {
GTamberGame* publishedGame = nullptr;
} // namespace

GTamberGame* GTamberGame::Published() {
    return publishedGame;
}

void GTamberGame::Publish() {
    publishedGame = this;
}

GTamberGame::~GTamberGame() {
    if (publishedGame == this) {
        publishedGame = nullptr;
    }
    DeleteGameObjects();
    sound.reset();
    system.reset();
    snowfall.reset();
    rainfall.reset();
    backgroundSprites.reset();
    overlaySprites.reset();
}

plat::Window* GTamberGame::MainWnd() const {
    return mainWindow;
}

void GTamberGame::ReadSettings() {
    plat::ProfileStore& profile = plat::ApplicationProfile();
    GHuntSettings::Get().Load(profile);
    snowing = profile.GetProfileInt(GHuntSettings::Section, "Snowing", 1);
    raining = profile.GetProfileInt(GHuntSettings::Section, "Raining", 1);
}

void GTamberGame::SaveSettings() {
    GHuntSettings::Get().Save(plat::ApplicationProfile());
}

void GTamberGame::ClearScreen() {
    if (graphics) {
        parts->FillScreens(*this, 0);
    }
}

void GTamberGame::HideLodgeButtons() {
    for (GButton* button : lodgeButtons) {
        parts->SetButtonState(*button, 0);
        parts->ShowButton(*button, false);
    }
}

void GTamberGame::EdgeScroll() {
    if (!edgeScrollOn) {
        return;
    }
    plat::Point cursor;
    if (!plat::GetCursorPos(&cursor)) {
        return;
    }
    const GScrollStep step = EdgeScrollStep(cursor.x, cursor.y);
    int left = parts->ScrollFullViewport(*this, step.dx + pendingScrollX, step.dy + pendingScrollY);
    // The panorama wraps: a view whose centre passed its east end is moved
    // back by one panorama width.
    if (left + 320 > 2560) {
        parts->ShiftFullViewport(*this, -2560);
        left -= 2560;
    }
    parts->SetHunterFacing(*this, left + 320);
    pendingScrollX = 0;
    pendingScrollY = 0;
}

void GTamberGame::OpenHelp() {
    resumeState = state;
    SetState(gs::Inactive);
    ClearScreen();
    if (graphics) {
        parts->RestoreSystemColours(*this);
    }
    ShowMainWindow(plat::sw::Minimize);
    parts->OpenHelpViewer(*this);
}

void GTamberGame::StopSound(int id) {
    if (sound) {
        parts->StopSound(*this, id);
    }
}

void GTamberGame::RewindSound(int id) {
    if (sound) {
        parts->SetSoundPosition(*this, id, 0);
    }
}

void GTamberGame::PlaySound(int id) {
    if (sound) {
        parts->PlaySound(*this, id);
    }
}

void GTamberGame::LoadSound(int id) {
    if (sound) {
        parts->LoadSound(*this, id);
    }
}

void GTamberGame::UnloadSound(int id) {
    if (sound) {
        parts->UnloadSound(*this, id);
    }
}

void GTamberGame::EnableSound(bool on) {
    if (sound) {
        parts->EnableSound(*this, on);
    }
}
