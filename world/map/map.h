#pragma once
// GMap: a data file that describes a plane, with the plane's extent.

#include "engine/data/data.h"

class GMap : public GData {
public:
    float width = 0;
    float height = 0;
};
