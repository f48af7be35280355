#pragma once
// GSceneBlast: what a rocket's blast reaches in a hunt — the scene's inverse
// projection and the hunting map's animals.

#include "weapons/blast_world.h"

class GHuntingMap;
class GScene;

class GSceneBlast : public GBlastWorld {
public:
    GSceneBlast(GScene* scene, GHuntingMap* map) : scene(scene), map(map) {}

    GroundPoint ScreenToMap(int x, int y) override;
    void KillAnimalNear(double x, double y) override;

private:
    GScene* scene;
    GHuntingMap* map;
};
