// The animals of the game object: their world (moods, pictures, population),
// what they ask of the game, and the game's calls into them.

#include "animals/animal.h"
#include "animals/animal_world.h"
#include "engine/graphics/viewport.h"
#include "engine/hunt/kill_sighting.h"
#include "game/animal_host.h"
#include "game/startup_subsystems.h"
#include "game/tamber_game.h"

bool GGameAnimalHost::Hunting() const {
    return game.state == game_state::Hunting;
}

GScene* GGameAnimalHost::Scene() const {
    return game.scene.get();
}

GSpriteList* GGameAnimalHost::BackgroundSprites() const {
    return game.backgroundSprites.get();
}

GSurface* GGameAnimalHost::SceneBackground() const {
    // The panorama the full viewport shows, which the scenery is drawn into.
    return game.fullViewport ? game.fullViewport->Source() : nullptr;
}

GViewport* GGameAnimalHost::FullViewport() const {
    return game.fullViewport.get();
}

GDXSound* GGameAnimalHost::Sound() const {
    return game.sound.get();
}

bool GGameAnimalHost::Raining() const {
    return game.rainfall.get() != nullptr;
}

void GGameAnimalHost::Speak(int kind, int chance) {
    game.Speak(kind, chance);
}

void GGameAnimalHost::RestartSound(std::int32_t id) {
    game.RestartSound(id);
}

void GGameAnimalHost::SetPendingKill(GAnimal* animal) {
    game.pendingKill = animal;
}

GAnimalWorld* GStartupSubsystems::Animals(GTamberGame& game) {
    if (!animalWorld) {
        animalHost = std::make_unique<GGameAnimalHost>(game);
        animalWorld = std::make_unique<GAnimalWorld>(game.random, animalHost.get());
    }
    return animalWorld.get();
}

void GStartupSubsystems::ReleaseAnimalSprites(GTamberGame&) {
    if (animalWorld)
        animalWorld->Sprites().ReleaseAll();
}
