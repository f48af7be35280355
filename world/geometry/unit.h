#pragma once
// GUnit: a positioned object that moves, with a facing, a velocity, thrust,
// drag and a speed limit, and collision probes against items, rectangles and
// other units. The hunter and the animals move by their own code; this class
// gives them the shared fields and the general movement step.

#include "engine/base/object.h"
#include "world/geometry/item.h"
#include "world/geometry/rect.h"
#include "world/geometry/vector.h"

class GUnit : public GObject {
public:
    // The step scale of every movement: one step per call.
    static constexpr double kStepScale = 1.0;

    // Rotates the facing by angle and the velocity by angle * velocityTurn.
    virtual void Turn(double angle);
    // Turns the facing by +angle or -angle away from the bearing to point
    // (nothing within 0.1 radian of it), and the velocity by angle * velocityTurn.
    virtual void TurnFromPoint(const GPoint& point, double angle);
    // One movement step: thrust, drag, speed limit, then position += velocity.
    virtual void Step();
    // Collision probes: 1 and the matching OnHit call on contact, else 0.
    virtual int HitsItem(GItem& item);
    virtual int HitsRect(GRect& rect);
    virtual int HitsUnit(GUnit& other);
    // Contact with an item or a rectangle stops the unit.
    virtual void OnHitItem(GItem& item);
    virtual void OnHitRect(GRect& rect);
    // Contact with another unit: a glancing deflection that hands part of
    // this unit's speed to the other.
    virtual void OnHitUnit(GUnit& other);

    GPoint position;
    GVector velocity;
    GVector facing;
    double thrust = 0;
    double drag = 0;
    double maxSpeed = 1000;
    double velocityTurn = 0;
    double radius = 0;
};

// v rotated counter-clockwise by angle.
GVector Rotated(const GVector& v, double angle);
