#pragma once
// A scope: the magnified inset a scoped weapon draws with its own picture as
// the frame. The hunting screen makes them (its zoom); the weapon owns the one
// it holds and draws it once per frame.

#include "engine/base/object.h"
#include "plat/rect.h"

#include <functional>
#include <memory>

class GSprite;

class GScope : public GObject {
public:
    virtual void Draw() = 0;
};

// Makes a scope on the picture with the lens window given in the picture's
// own coordinates.
using ScopeFactory =
    std::function<std::unique_ptr<GScope>(GSprite* picture, const plat::Rect& window)>;
