#pragma once
// GAnimalHost: what the animals ask of the game that runs them beyond the
// hunting map: whether the hunting view is up, where their pictures go, the
// sound system, the rain, the hunter's remarks and the pending kill. The game
// object implements it; tests supply their own. Without a host the animals
// live unseen and silent.

#include <cstdint>

class GAnimal;
class GDXSound;
class GScene;
class GSpriteList;
class GSurface;
class GViewport;

class GAnimalHost {
public:
    virtual ~GAnimalHost() = default;

    // The game is in its Hunting state (the first-person view is shown).
    virtual bool Hunting() const = 0;
    // The scene that projects map points into the panorama.
    virtual GScene* Scene() const = 0;
    // The background sprite list the animals' pictures join, and the
    // surface and viewport they are drawn through, as the scenery is.
    virtual GSpriteList* BackgroundSprites() const = 0;
    virtual GSurface* SceneBackground() const = 0;
    virtual GViewport* FullViewport() const = 0;
    // The sound system, or null.
    virtual GDXSound* Sound() const = 0;
    // It rains (the game's rainfall exists).
    virtual bool Raining() const = 0;
    // A spoken remark of a kind with a chance in percent.
    virtual void Speak(int kind, int chance) = 0;
    // Stops a sound, rewinds it and plays it once.
    virtual void RestartSound(std::int32_t id) = 0;
    // The animal that has started dying becomes the game's pending kill.
    virtual void SetPendingKill(GAnimal* animal) = 0;
};
