/*
 * Builds and tears down the game object and holds the shorter actions used while it runs:
 * settings, screen clearing, edge scrolling, help and sound. The constructor has the subsystems
 * make the services, sprite lists and screens; later actions reach the display through the
 * subsystems and the sounds through their service.
 */
#include "game/tamber_game.h"

#include "engine/hunt/hunt_settings.h"
#include "engine/screen/hunting_screen.h"
#include "engine/ui/button_states.h"
#include "game/edge_scroll_step.h"
#include "game/screen_geometry.h"
#include "plat/clock.h"
#include "plat/cursor.h"
#include "plat/profile.h"
#include "plat/random.h"

namespace gs = game_state;

GTamberGame::GTamberGame(std::unique_ptr<GSubsystems> gameSubsystems, plat::Random& runRandom,
                         GRunOptions runOptions)
    : subsystems(gameSubsystems ? std::move(gameSubsystems)
                                : std::make_unique<GMissingSubsystems>()),
      random(runRandom), options(runOptions), timer(plat::TimeGetTime()) {
    ambientStamp = plat::GetTickCount();
    sounds = subsystems->CreateSounds(*this);
    typedCodes = subsystems->CreateTypedCodes(*this);
    desktop = subsystems->CreateDesktopServices(*this);
    subsystems->CreateSpriteLists(*this);
    subsystems->CreateScreens(*this);
    // Tests whether a seed was given, not its value, so 0 counts. Numbers drawn inside the makers
    // above would not follow this seed.
    random.Seed(options.seed ? *options.seed : static_cast<std::uint32_t>(plat::Time()));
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
    // Another game object may have been published since; its pointer must stay.
    if (publishedGame == this) {
        publishedGame = nullptr;
    }
    // The releases run in the destructor body, while the services and subsystems still exist;
    // members are destroyed only after it.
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
        subsystems->FillScreens(*this, 0);
    }
}

void GTamberGame::HideLodgeButtons() {
    for (GButton* button : lodgeButtons) {
        subsystems->SetButtonState(*button, button_state::None);
        subsystems->ShowButton(*button, false);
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
    // Pending scrolls join the edge step. The early returns above leave them in place, so they
    // wait for a later call.
    int left =
        subsystems->ScrollFullViewport(*this, step.dx + pendingScrollX, step.dy + pendingScrollY);
    // The panorama wraps: a view whose centre passed its east end is moved
    // back by one panorama width.
    constexpr int kPanorama = screen_geometry::kPanoramaWidth;
    // Illustration with a width of 1000 and a centre offset of 100: left 950 puts the centre at
    // 1050, so left becomes -50 and the facing below 50. A centre exactly at the width is not
    // moved.
    if (left + screen_geometry::kCentreX > kPanorama) {
        subsystems->ShiftFullViewport(*this, -kPanorama);
        left -= kPanorama;
    }
    if (huntingView) {
        huntingView->SetHunterFacing(left + screen_geometry::kCentreX);
    }
    pendingScrollX = 0;
    pendingScrollY = 0;
}

void GTamberGame::OpenHelp() {
    // Copied before SetState, which can change state; afterwards the state help was opened from
    // would be lost.
    resumeState = state;
    SetState(gs::Inactive);
    ClearScreen();
    if (graphics) {
        subsystems->RestoreSystemColours(*this);
    }
    ShowMainWindow(plat::sw::Minimize);
    desktop->OpenHelp();
}

void GTamberGame::StopSound(int id) {
    // The test is on sound, the system itself; the call goes to sounds, the service made in the
    // constructor.
    if (sound) {
        sounds->Stop(id);
    }
}

void GTamberGame::RewindSound(int id) {
    if (sound) {
        sounds->SetPosition(id, 0);
    }
}

void GTamberGame::PlaySound(int id) {
    if (sound) {
        sounds->Play(id);
    }
}

void GTamberGame::LoadSound(int id) {
    if (sound) {
        sounds->Load(id);
    }
}

void GTamberGame::UnloadSound(int id) {
    if (sound) {
        sounds->Unload(id);
    }
}

void GTamberGame::EnableSound(bool on) {
    if (sound) {
        sounds->Enable(on);
    }
}
