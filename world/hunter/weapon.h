#pragma once
// GWeapon: the weapon in the hunter's hands as the hunter drives it. The
// weapons library derives its weapons from this class; GWeaponMaker builds the
// weapon that a weapon id names.

#include "engine/base/object.h"

#include <cstdint>
#include <memory>

namespace plat {
class Window;
}

class GWeapon : public GObject {
public:
    // Weapon states the hunter tests.
    static constexpr int kLowered = 0;
    static constexpr int kReady = 1;

    // Each starts its movement; the per-frame step carries it on.
    virtual void Raise() = 0;
    virtual void Lower() = 0;
    virtual void Fire() = 0;
    // One frame of the weapon's state machine.
    virtual void Update() = 0;
    virtual int State() const = 0;
};

class GWeaponMaker {
public:
    virtual ~GWeaponMaker() = default;
    // The weapon of the id, belonging to view; none for an id that names no weapon.
    virtual std::unique_ptr<GWeapon> MakeWeapon(std::int32_t weaponId, plat::Window* view) = 0;
};
