#pragma once
// GItem: a circular object of the plane, a centre and a radius.

#include "engine/base/object.h"
#include "world/geometry/vector.h"

class GItem : public GObject {
public:
    GPoint centre;
    double radius = 0;
};
