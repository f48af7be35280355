#pragma once
// GGraphicsInfo: which two sprite lists and which two viewports make up the picture.

#include "engine/base/object.h"

class GSpriteList;
class GViewport;

class GGraphicsInfo : public GObject {
public:
    GSpriteList* backgroundSprites = nullptr;
    GSpriteList* overlaySprites = nullptr;
    GViewport* fullViewport = nullptr;
    GViewport* upperViewport = nullptr;
};
