#include "tools/assetgen/art/animals/quadruped.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
Vec3 Down(double angle) {
    return {std::sin(angle), -std::cos(angle), 0};
}
} // namespace

Vec3 SolveKnee(Vec3 root, Vec3 target, double upper, double lower, bool bendForward) {
    Vec3 d = target - root;
    double dist = std::hypot(d.x, d.y);
    dist = std::clamp(dist, std::fabs(upper - lower) + 1e-4, upper + lower - 1e-4);
    double ang = std::atan2(d.y, d.x);
    double cosA = (upper * upper + dist * dist - lower * lower) / (2 * upper * dist);
    double a = std::acos(std::clamp(cosA, -1.0, 1.0));
    // Rotating the root-target direction by +a bends a downward chain's
    // middle joint towards +x for a leg pointing down.
    double sign = bendForward ? 1 : -1;
    double t = ang + sign * a;
    return {root.x + upper * std::cos(t), root.y + upper * std::sin(t), root.z};
}

Vec3 AddLeg(Model& model, const LegBuild& leg, const LegPose& pose, bool leftSide) {
    double side = leftSide ? -1 : 1;
    Vec3 root = leg.root;
    root.z *= side;
    double footZ = root.z + side * pose.spread;
    Vec3 sole{root.x + pose.footX, pose.footY, footZ};

    // From the sole up: the pastern leans forward of the cannon, so the
    // fetlock lies behind and above the hoof.
    double pasternAngle = pose.cannon + (leg.paw ? 1.35 : 0.75);
    Vec3 fetlock = sole - Down(pasternAngle) * leg.pastern;
    fetlock.y += leg.paw ? 0.02 : 0.03;
    Vec3 knee = fetlock - Down(pose.cannon) * leg.cannon;
    Vec3 rootInPlane{root.x, root.y, knee.z};
    Vec3 mid = SolveKnee(rootInPlane, knee, leg.upper, leg.lower, !leg.front);
    mid.z = (root.z + knee.z) / 2;

    // Muscle tapers from the body to the joint; the knee and fetlock are
    // knobs, so the leg reads as bone and tendon rather than a stick.
    model.addTapered(root, mid, leg.rUpper, leg.rUpper * 0.72, leg.coat, 3);
    model.addTapered(mid, knee, leg.rUpper * 0.66, leg.rLower, leg.lowerCoat, 3);
    model.addBall(knee, Vec3{1, 1, 1} * (leg.rLower * 1.08), {}, leg.lowerCoat);
    model.addSegment(knee, fetlock, leg.rCannon, leg.lowerCoat);
    model.addBall(fetlock, Vec3{1, 1, 1} * (leg.rCannon * 1.22), {}, leg.lowerCoat);
    if (leg.paw) {
        // A broad flat paw: the heel pad under the fetlock, toes and claws
        // reaching forward along the ground.
        Ellipsoid paw;
        paw.radii = {leg.rCannon * 1.55, leg.rCannon * 0.62, leg.rCannon * 1.25};
        paw.centre = sole + Vec3{leg.rCannon * 0.75, paw.radii.y, 0};
        paw.axes = RotateZ(-0.08);
        paw.material = leg.lowerCoat;
        model.addSegment(fetlock, paw.centre, leg.rCannon * 1.05, leg.lowerCoat);
        model.add(paw);
        for (double dz : {-0.6, 0.0, 0.6}) {
            Vec3 tip = sole + Vec3{leg.rCannon * 2.2, 0.012, dz * leg.rCannon};
            model.addSegment(tip - Vec3{leg.rCannon * 0.5, -0.01, 0}, tip, leg.rCannon * 0.18,
                             leg.hoof, 1.0, {0, 1, 0}, 0.3);
        }
    } else {
        model.addSegment(fetlock, sole + Vec3{0, leg.rCannon * 1.1, 0}, leg.rCannon * 0.82,
                         leg.lowerCoat);
        // The hoof: a wedge whose front wall slopes down to the toe, its sole
        // flat on the ground.
        Ellipsoid hoof;
        double tilt = -0.7 - pose.cannon * 0.5;
        hoof.axes = RotateZ(tilt);
        hoof.radii = {leg.rCannon * 1.3, leg.rCannon * 0.95, leg.rCannon * 1.1};
        double below = std::sqrt(std::pow(hoof.radii.x * std::sin(tilt), 2) +
                                 std::pow(hoof.radii.y * std::cos(tilt), 2));
        hoof.centre = sole + Vec3{leg.rCannon * 0.35, below - 0.004, 0};
        hoof.material = leg.hoof;
        model.add(hoof);
    }
    return sole;
}

} // namespace art
