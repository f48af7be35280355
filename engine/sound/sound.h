#pragma once
// GSound: the abstract base of the sound system. It has no state and no
// operations of its own; GDXSound is the one sound system.

#include "engine/base/object.h"

class GSound : public GObject {
public:
    ~GSound() override = 0;

protected:
    GSound() = default;
};

inline GSound::~GSound() = default;
