/*
 * Passes a blast on to the scene and the map; a null scene gives a default GroundPoint, a null map
 * skips the kill.
 */
#include "weapons/scene_blast.h"

#include "world/map/hunting_map.h"
#include "world/scene/scene.h"

GroundPoint GSceneBlast::ScreenToMap(int x, int y) {
    if (scene == nullptr)
        return {};
    const GScene::MapPoint p = scene->ScreenToMap(x, y);
    return {p.point.x, p.point.y, p.scale, p.depthKey};
}

void GSceneBlast::KillAnimalNear(double x, double y) {
    if (map != nullptr)
        map->KillAnimalNear(GPoint(x, y));
}
