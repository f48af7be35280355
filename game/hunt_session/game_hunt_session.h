#pragma once
// GGameHuntSession: the hunt's objects as the game object holds them: the
// set-up dialog and the loading window in its fields (made and deleted here),
// the hunting map it owns, and the area's scene sprite file and surface.

#include "game/screens/hunt_session.h"

class GTamberGame;

class GGameHuntSession : public GHuntSession {
public:
    explicit GGameHuntSession(GTamberGame& game) : game(game) {}

    int RunSetup() override;
    void ForwardActivationToSetup(bool active) override;
    void PrepareHunter() override;
    void UpdateHuntingMap(bool mapShown) override;
    void ShowLoading() override;
    void AdvanceLoading(int steps) override;
    void CloseLoading() override;
    bool LoadScene() override;

private:
    GTamberGame& game;
};
