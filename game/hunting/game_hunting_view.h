#pragma once
// GGameHuntingView: the hunting view as the game shows it — the view's
// screen, answering its requests from the game object: the devices and the
// hunting world it works with, the state changes it asks for, the remarks,
// the loading window, help, screenshots, the scroll it adds to the next frame
// and the weather settings and effects.

#include "hunt/view/hunting_wnd.h"

class GTamberGame;
class GAnimalWorld;

class GGameHuntingView : public GHuntingWnd, private GHuntingHost {
public:
    GGameHuntingView(GTamberGame& game, GAnimalWorld* animals);

private:
    void SetHunterFacing(int panoramaX) override;
    void PauseHuntingClock() override;
    GKillSighting SightPendingKill(GAnimal* kill) override;

    GHuntingDevices HuntDevices() override;
    int Area() const override;
    void RequestMap() override;
    void QuitHunt() override;
    void Speak(int kind, int chance) override;
    void AdvanceLoading(int steps) override;
    void OpenHelp() override;
    void SystemKey(plat::WParam key, plat::LParam lParam) override;
    void AddPendingScroll(int dx, int dy) override;
    bool ScrollPending() const override;

    bool RainingAllowed() const override;
    bool SnowingAllowed() const override;
    GOwned<GSnowfall>& Snowfall() override;
    GOwned<GRainfall>& Rainfall() override;
    void RestartSound(std::int32_t id) override;
    std::uint32_t EffectSeed() override;

    GTamberGame& game;
    GAnimalWorld* animals;
};
