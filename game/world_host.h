#pragma once
// GGameWorldHost: the game object as the world sees it — the frame timer, the
// hunting area, spoken remarks and sounds, and the pending kill.

#include "world/world_host.h"

class GTamberGame;

class GGameWorldHost : public GWorldHost {
public:
    explicit GGameWorldHost(GTamberGame& game) : game(game) {}

    bool FrameDue() const override;
    std::int32_t Area() const override;
    void Speak(int kind, int chance) override;
    void RestartSound(int id) override;
    void ClearPendingKill() override;

private:
    GTamberGame& game;
};
