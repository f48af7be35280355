// The plane's geometry: octant vectors, the signed angle between two
// directions, a unit's turning, stepping, collision probes and deflection.

#include "world/geometry/angles.h"
#include "world/geometry/unit.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kRealPi = 3.14159265358979323846;

TEST(OctantVector, EachOctantAndNoDirection) {
    struct Case {
        int octant;
        GVector v;
    };
    const Case cases[] = {{0, {1, 0}},  {1, {1, 1}},   {2, {0, 1}},  {3, {-1, 1}},
                          {4, {-1, 0}}, {5, {-1, -1}}, {6, {0, -1}}, {7, {1, -1}},
                          {8, {0, 0}},  {-1, {0, 0}},  {9, {0, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(OctantVector(c.octant), c.v) << "octant " << c.octant;
}

TEST(AngleBetween, SignedSmallestDifference) {
    struct Case {
        double a, b, expected;
    };
    const Case cases[] = {
        {0, 0, 0},
        {1.0, 1.0, 0},
        {0, 1.0, 1.0},                  // b counter-clockwise of a
        {1.0, 0, -1.0},                 // b clockwise of a
        {3.0, -3.0, 6.283185307 - 6.0}, // across the seam, counter-clockwise
        {-3.0, 3.0, -(6.283185307 - 6.0)},
        {-kRealPi + 0.1, kRealPi - 0.1, -0.2},
        {kRealPi - 0.1, -kRealPi + 0.1, 0.2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AngleBetween(c.a, c.b), c.expected, 1e-8) << c.a << " to " << c.b;
}

TEST(AngleBetween, HalfATurnApartIsPlusOrMinusPiByWhichIsLarger) {
    const double half = AngleBetween(kRealPi, 0);
    EXPECT_NEAR(half, kRealPi, 1e-8);
    EXPECT_LE(half, kRealPi);
    const double other = AngleBetween(0, kRealPi);
    EXPECT_NEAR(other, -kRealPi, 1e-8);
    EXPECT_GT(other, -kRealPi);
    // Never outside (-pi, pi] for any pair of atan2 directions.
    for (double a = -3.1; a <= 3.1; a += 0.37)
        for (double b = -3.1; b <= 3.1; b += 0.29) {
            const double d = AngleBetween(a, b);
            EXPECT_GT(d, -kRealPi - 1e-9);
            EXPECT_LE(d, kRealPi + 1e-9);
        }
}

TEST(Vector, NormalizeAndPointOperations) {
    GVector zero;
    EXPECT_EQ(zero.Normalize(), GVector(0, 0));
    GVector v{3, 4};
    EXPECT_DOUBLE_EQ(v.Length(), 5);
    const GVector n = v.Normalize();
    EXPECT_DOUBLE_EQ(n.x, 0.6);
    EXPECT_DOUBLE_EQ(v.y, 0.8); // in place
    GPoint p{1, 2};
    EXPECT_EQ(p.Plus({1, 1}), GPoint(2, 3));
    EXPECT_EQ(p, GPoint(1, 2));
    EXPECT_EQ(p.Offset({1, 1}), GPoint(2, 3));
    EXPECT_EQ(p, GPoint(2, 3));
    EXPECT_DOUBLE_EQ(Distance({0, 0}, {6, 8}), 10);
}

TEST(Rect, BoundsAreInside) {
    const GRect r{10, 20, 30, 40};
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_TRUE(r.Contains({30, 40}));
    EXPECT_TRUE(r.Contains({10, 40}));
    EXPECT_FALSE(r.Contains({9.999, 30}));
    EXPECT_FALSE(r.Contains({20, 40.001}));
}

// TurnFromPoint turns away from the point, the way that widens the gap.
TEST(Unit, TurnFromPointFourCasesAndDeadZone) {
    struct Case {
        double facing;  // direction of the facing
        double bearing; // direction of the point from the unit
        double turned;  // direction of the facing afterwards
    };
    const double t = 0.25;
    const Case cases[] = {
        {1.0, 0.0, 1.0 + t},   // D > A, D - A <= pi: +angle
        {2.5, -2.5, 2.5 - t},  // D > A, D - A > pi: -angle
        {0.0, 1.0, -t},        // D < A, A - D <= pi: -angle
        {-2.5, 2.5, -2.5 + t}, // D < A, A - D > pi: +angle
        {1.0, 1.05, 1.0},      // within 0.1: no turn
        {3.1, -3.12, 3.1},     // within 0.1 the short way across the seam: no turn
    };
    for (const Case& c : cases) {
        GUnit u;
        u.position = {100, 100};
        u.facing = {std::cos(c.facing), std::sin(c.facing)};
        u.velocity = {1, 0};
        u.velocityTurn = 0.5;
        u.TurnFromPoint({100 + 50 * std::cos(c.bearing), 100 + 50 * std::sin(c.bearing)}, t);
        EXPECT_NEAR(std::atan2(u.facing.y, u.facing.x), c.turned, 1e-9)
            << "facing " << c.facing << " bearing " << c.bearing;
        const bool turned = c.turned != c.facing;
        EXPECT_NEAR(std::atan2(u.velocity.y, u.velocity.x), turned ? t * 0.5 : 0, 1e-9);
    }
}

TEST(Unit, StepAppliesThrustDragAndSpeedLimit) {
    GUnit still;
    still.Step();
    EXPECT_EQ(still.position, GPoint(0, 0));

    GUnit u;
    u.facing = {0, 2};
    u.thrust = 4;
    u.drag = 0.5;
    u.maxSpeed = 1.5;
    u.Step(); // velocity (0, 4) -> (0, 2) -> limited to (0, 1.5)
    EXPECT_NEAR(u.velocity.y, 1.5, 1e-12);
    EXPECT_NEAR(u.position.y, 1.5, 1e-12);
    u.thrust = 0;
    u.maxSpeed = 1000;
    u.Step(); // drag halves it
    EXPECT_NEAR(u.position.y, 2.25, 1e-12);
}

TEST(Unit, TurnRotatesFacingAndPartOfVelocity) {
    GUnit u;
    u.facing = {1, 0};
    u.velocity = {2, 0};
    u.velocityTurn = 0.5;
    u.Turn(kRealPi / 2);
    EXPECT_NEAR(u.facing.x, 0, 1e-12);
    EXPECT_NEAR(u.facing.y, 1, 1e-12);
    EXPECT_NEAR(std::atan2(u.velocity.y, u.velocity.x), kRealPi / 4, 1e-12);
    EXPECT_NEAR(u.velocity.Length(), 2, 1e-12);
}

TEST(Unit, CollisionProbes) {
    struct ItemCase {
        double speed, unitRadius, distance, itemRadius;
        int hit;
    };
    // Probe = position + towards the item * (speed + radius); contact when the
    // probe is nearer the centre than the item's radius.
    const ItemCase items[] = {
        {2, 1, 10, 8, 1},  // probe 3 along, 7 from centre < 8
        {2, 1, 10, 7, 0},  // exactly 7: not less
        {0, 0, 5, 5, 0},   // standing: probe at the unit, 5 away
        {0, 0, 5, 5.1, 1}, // unit inside the item
    };
    for (const ItemCase& c : items) {
        GUnit u;
        u.velocity = {0, c.speed};
        u.radius = c.unitRadius;
        GItem item;
        item.centre = {c.distance, 0}; // the probe goes towards it, whatever the velocity
        item.radius = c.itemRadius;
        EXPECT_EQ(u.HitsItem(item), c.hit) << c.distance << " " << c.itemRadius;
        EXPECT_EQ(u.velocity.Length(), c.hit ? 0 : c.speed);
    }

    struct RectCase {
        GVector velocity;
        double radius;
        int hit;
    };
    // The rectangle x 4-6, any y around 0; probe = along the velocity by speed + radius.
    const RectCase rects[] = {
        {{3, 0}, 1, 1},  // probe at 4: on the edge
        {{2, 0}, 1, 0},  // probe at 3
        {{-3, 0}, 1, 0}, // away from it
        {{0, 0}, 10, 0}, // standing: the probe stays at the unit
    };
    for (const RectCase& c : rects) {
        GUnit u;
        u.velocity = c.velocity;
        u.radius = c.radius;
        GRect r{4, -1, 6, 1};
        EXPECT_EQ(u.HitsRect(r), c.hit) << c.velocity.x;
    }

    struct UnitCase {
        GVector velocity;
        GVector facing;
        double otherX;
        int hit;
    };
    // Radii 1 and 1: contact when the probe is nearer than 2 to the other.
    const UnitCase units[] = {
        {{3, 0}, {0, 0}, 4.5, 1},   // probe at 3, 1.5 away
        {{1, 0}, {0, 0}, 4.5, 0},   // probe at 1, 3.5 away
        {{0, 0}, {1, 0}, 2.005, 1}, // standing: probe 0.01 along the facing
        {{0, 0}, {1, 0}, 2.02, 0},
    };
    for (const UnitCase& c : units) {
        GUnit u, other;
        u.velocity = c.velocity;
        u.facing = c.facing;
        u.radius = other.radius = 1;
        other.position = {c.otherX, 0};
        EXPECT_EQ(u.HitsUnit(other), c.hit) << c.otherX;
    }
}

TEST(Unit, GlancingDeflectionSharesTheSpeed) {
    // Head on: h is 0, replaced by a tiny angle, so nearly all the speed goes
    // to the other unit.
    GUnit a, b;
    a.velocity = {4, 0};
    b.position = {10, 0};
    a.OnHitUnit(b);
    EXPECT_NEAR(b.velocity.x, 4, 1e-4);
    EXPECT_NEAR(a.velocity.Length(), 0, 1e-4);

    // At 45 degrees: t = 0.5, u = 0.5.
    GUnit c, d;
    c.velocity = {4, 0};
    d.position = {10, 10};
    c.OnHitUnit(d);
    EXPECT_NEAR(d.velocity.Length(), 2, 1e-9);
    EXPECT_NEAR(std::atan2(d.velocity.y, d.velocity.x), kRealPi / 4, 1e-9);
    EXPECT_NEAR(c.velocity.Length(), 2, 1e-9);
    EXPECT_NEAR(std::atan2(c.velocity.y, c.velocity.x), -(kRealPi / 4) * 0.5, 1e-9);
}

} // namespace
