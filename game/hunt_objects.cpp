// The hunter, the hunting map and the scene of the game object, and the game's
// calls into them.

#include "animals/animal_world.h"
#include "engine/graphics/sprite_list.h"
#include "game/startup_subsystems.h"
#include "game/tamber_game.h"
#include "game/world_host.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"
#include "world/scene/scene.h"

bool GGameWorldHost::FrameDue() const {
    return game.timer.due != 0;
}

std::int32_t GGameWorldHost::Area() const {
    return game.area;
}

void GGameWorldHost::Speak(int kind, int chance) {
    game.Speak(kind, chance);
}

void GGameWorldHost::RestartSound(int id) {
    game.RestartSound(id);
}

void GGameWorldHost::ClearPendingKill() {
    game.pendingKill = nullptr;
}

// Builds the hunt's objects in the order they need each other. The map's constructor takes the
// hunter, so the hunter is made first and gets his map pointer afterwards; the scene comes last
// because it takes the finished map.
void GStartupSubsystems::CreateHuntObjects(GTamberGame& game) {
    if (!worldHost)
        worldHost = std::make_unique<GGameWorldHost>(game);
    auto* hunter = new GHunter(worldHost.get(), nullptr);
    game.hunter.reset(hunter);
    auto* map = new GHuntingMap(worldHost.get(), hunter, game.random);
    game.huntingMap.reset(map);
    hunter->map = map;
    // Animals makes the animal world on the first call and hands out the same one afterwards.
    map->SetWildlife(Animals(game));
    game.scene.reset(new GScene(game.backgroundSprites.get(), map));
}
