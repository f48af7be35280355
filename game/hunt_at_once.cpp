// The command line's straight start into a hunt.

#include "game/tamber_game.h"
#include "ids/areas.h"
#include "ids/map_items.h"
#include "world/hunter/hunter.h"
#include "world/map/area_place.h"
#include "world/map/hunting_map.h"

void GTamberGame::StartHuntAtOnce() {
    huntSession->PrepareHunter();
    if (options.area) {
        area = *options.area;
        // Stand the hunter in the chosen area, as a walk on the map would,
        // so the scene around him is that area's.
        if (huntingMap && hunter) {
            if (const auto place = world::PlaceInArea(*huntingMap, hunter->position, area)) {
                hunter->position = *place;
                hunter->destination = *place;
            }
        }
    } else if (huntingMap && hunter) {
        // The terrain types of the four hunting areas follow one another.
        area = huntingMap->TerrainAt(hunter->position) - map_item::LowGround + area_id::First;
    }
    if (area < area_id::First || area > area_id::Last) {
        area = area_id::Valley;
    }
    StartHunt(game_state::EnterHunt);
}
