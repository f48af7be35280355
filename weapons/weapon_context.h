#pragma once
// What a weapon works with: the display device (its viewports, scratch
// surface and the two sprite lists), the sound system, the control sprite
// file its pictures come from, the window it belongs to, the scroll state of
// the view, the maker of scopes and the world a blast reaches.

#include "weapons/scope.h"

#include <functional>

class GBlastWorld;
class GDXSound;
class GGraphics;
class GSpriteMap;
class GSurface;

namespace plat {
class Window;
}

struct WeaponContext {
    GGraphics* graphics = nullptr;
    GDXSound* sound = nullptr;
    GSpriteMap* controlMap = nullptr;
    GSurface* controlSprites = nullptr;
    plat::Window* window = nullptr;
    // Whether the view is scrolling (the sway then uses its wider box).
    std::function<bool()> scrollPending;
    ScopeFactory makeScope;
    GBlastWorld* world = nullptr;
};
