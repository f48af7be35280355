/*
 * Moves a circular unit and resolves its contacts. Step changes the velocity and then the
 * position, while the Hits probes look one step ahead using the velocity as it stands. On contact
 * they call the matching OnHit handler, which changes velocities but not positions, so a contact
 * affects a move only if the probe runs before Step.
 */
#include "world/geometry/unit.h"

#include "world/geometry/angles.h"

#include <cmath>

namespace {

constexpr double kTurnDeadZone = 0.1;
constexpr double kTwoOverPi = 0.6366197723857773;
constexpr double kNoDeflection = 0.000001;
constexpr double kStandingProbe = 0.01;

} // namespace

GVector Rotated(const GVector& v, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void GUnit::Turn(double angle) {
    facing = Rotated(facing, angle * kStepScale);
    velocity = Rotated(velocity, angle * velocityTurn * kStepScale);
}

void GUnit::TurnFromPoint(const GPoint& point, double angle) {
    const double bearing = DirectionOf(point - position);
    const double direction = DirectionOf(facing);
    // The dead zone is measured the short way round, so a facing just across
    // the +-pi seam from the bearing counts as on it.
    if (std::fabs(AngleBetween(direction, bearing)) <= kTurnDeadZone)
        return;
    double turn = 0;
    // With the facing at 0.5 and the bearing at 0, +angle widens the gap. A gap above pi means the
    // short way crosses the seam, so the sign flips.
    if (direction > bearing)
        turn = direction - bearing <= world::kPi ? angle : -angle;
    else
        turn = bearing - direction <= world::kPi ? -angle : angle;
    facing = Rotated(facing, turn);
    velocity = Rotated(velocity, angle * velocityTurn);
}

void GUnit::Step() {
    if (thrust != 0)
        velocity += facing.Normalized().Scaled(thrust);
    // Drag takes a fraction of the speed, new thrust included: at 0.1, a speed of 10 becomes 9.
    // The limit comes last so that it bounds the actual move.
    velocity -= velocity.Scaled(drag);
    if (velocity.Length() > maxSpeed)
        velocity = velocity.Normalized().Scaled(maxSpeed);
    position.Offset(velocity.Scaled(kStepScale));
}

int GUnit::HitsItem(GItem& item) {
    const GVector towards = (item.centre - position).Normalized();
    // Reaches for the unit's leading edge after a step straight at the item, whatever the
    // direction of the velocity.
    const GPoint probe = position.Plus(towards.Scaled(velocity.Length() * kStepScale + radius));
    if (Distance(probe, item.centre) < item.radius) {
        OnHitItem(item);
        return 1;
    }
    return 0;
}

int GUnit::HitsRect(GRect& rect) {
    const GPoint probe =
        position.Plus(velocity.Normalized().Scaled(velocity.Length() * kStepScale + radius));
    if (rect.Contains(probe)) {
        OnHitRect(rect);
        return 1;
    }
    return 0;
}

int GUnit::HitsUnit(GUnit& other) {
    GVector direction = velocity;
    // A standing unit has no direction to probe, so a tiny one along the facing is used; velocity
    // itself stays unchanged.
    if (direction.Length() == 0)
        direction = facing.Normalized().Scaled(kStandingProbe);
    const GPoint probe =
        position.Plus(direction.Normalized().Scaled(direction.Length() * kStepScale));
    if (Distance(probe, other.position) < radius + other.radius) {
        OnHitUnit(other);
        return 1;
    }
    return 0;
}

void GUnit::OnHitItem(GItem&) {
    velocity = {};
}

void GUnit::OnHitRect(GRect&) {
    velocity = {};
}

void GUnit::OnHitUnit(GUnit& other) {
    const GVector d = other.position - position;
    double h = AngleBetween(DirectionOf(velocity), DirectionOf(d));
    // A dead-centre hit would make t zero and wipe out this unit's velocity; the tiny angle leaves
    // it a trace of speed.
    if (h == 0)
        h = kNoDeflection;
    // At h = pi/4, t and u are both 0.5: the other unit gains half the speed along the line of
    // centres, and this one keeps half, turned pi/8 away from that line.
    const double t = std::fabs(h) * kTwoOverPi;
    const double u = 1 - t;
    const double speed = velocity.Length();
    other.velocity += d.Normalized().Scaled(speed * u);
    velocity = Rotated(velocity.Normalized().Scaled(speed * t), -(h * u));
}
