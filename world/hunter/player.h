#pragma once
// GPlayer: a player on the plane — a position, a velocity and a facing, with a
// name and a few values the game does not use.

#include "engine/base/object.h"
#include "world/geometry/vector.h"

#include <cstdint>
#include <string>

class GPlayer : public GObject {
public:
    GPoint position;
    GVector velocity;
    GVector facing;
    std::int32_t unused1 = 0;
    std::int32_t unused2 = 0;
    std::string name = "Player";
    std::int32_t unused3 = 0;
    std::int32_t unused4 = 1;
};
