#pragma once
// GWeapon: the common root of the weapons.

#include "engine/base/object.h"

class GWeapon : public GObject {};
