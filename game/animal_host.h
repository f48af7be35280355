#pragma once
// GGameAnimalHost: the game object as the animals see it — the hunting view's
// state, the scene, sprite list and viewport their pictures join, the sound
// system, the rain, the hunter's remarks and the pending kill.

#include "animals/animal_host.h"

class GTamberGame;

class GGameAnimalHost : public GAnimalHost {
public:
    explicit GGameAnimalHost(GTamberGame& game) : game(game) {}

    bool Hunting() const override;
    GScene* Scene() const override;
    GSpriteList* BackgroundSprites() const override;
    GSurface* SceneBackground() const override;
    GViewport* FullViewport() const override;
    GDXSound* Sound() const override;
    bool Raining() const override;
    void Speak(int kind, int chance) override;
    void RestartSound(std::int32_t id) override;
    void SetPendingKill(GAnimal* animal) override;

private:
    GTamberGame& game;
};
