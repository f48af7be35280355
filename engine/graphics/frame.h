#pragma once
// GFrame: one frame of a sprite file as a sprite uses it — its rectangle on
// the sprite surface, its id and its hotspot.

#include "engine/base/object.h"
#include "plat/rect.h"

class GFrame : public GObject {
public:
    plat::Rect rect{};
    int frameId = 0;
    int hotX = 0;
    int hotY = 0;
};
