/*
 * Builds the window and the game, ties them together through a raw pointer on each side, and
 * unties them before either is destroyed. InitInstance must come before Run, which uses the game
 * unchecked.
 */
#include "app/tamber_app.h"

#include "game/tamber_game.h"
#include "plat/profile.h"

GTamberApp::GTamberApp(std::unique_ptr<GSubsystems> subsystems, GRunOptions options)
    : subsystems_(std::move(subsystems)), options_(options), random_(ownRandom_) {}

GTamberApp::GTamberApp(std::unique_ptr<GSubsystems> subsystems, GRunOptions options,
                       plat::Random& random)
    : subsystems_(std::move(subsystems)), options_(options), random_(random) {}

GTamberApp::~GTamberApp() {
    // Unlink first: destroying a window that still exists sends it messages,
    // which must not reach a game that is going away.
    if (mainWindow) {
        mainWindow->game = nullptr;
    }
    if (game) {
        game->mainWindow = nullptr;
    }
    mainWindow.reset();
    game.reset();
}

bool GTamberApp::InitInstance() {
    plat::SetApplicationProfile(CompanyKey, ApplicationName);
    mainWindow = std::make_unique<GTamberWnd>();
    mainWindow->CreateMainWindow();
    // The subsystems are moved out here, so InitInstance can hand them over only once.
    game = std::make_unique<GTamberGame>(std::move(subsystems_), random_, options_);
    game->mainWindow = mainWindow.get();
    mainWindow->game = game.get();
    // Shown after linking, so that messages this call sends reach the game's WndProc.
    mainWindow->ShowWindow(plat::sw::ShowNormal);
    return true;
}

std::int32_t GTamberApp::Run() {
    return game->Run();
}
