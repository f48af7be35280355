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

    model.addTapered(root, mid, leg.rUpper, leg.rUpper * 0.75, leg.coat, 2);
    model.addTapered(mid, knee, leg.rUpper * 0.62, leg.rLower, leg.lowerCoat, 2);
    model.addSegment(knee, fetlock, leg.rCannon, leg.lowerCoat);
    if (leg.paw) {
        Vec3 toe = sole + Vec3{0.11, 0.0, 0};
        model.addSegment(fetlock, toe + Vec3{0, 0.04, 0}, leg.rCannon * 1.15, leg.hoof, 0.9);
    } else {
        model.addSegment(fetlock, sole + Vec3{0, 0.035, 0}, leg.rCannon * 0.8, leg.lowerCoat);
        Ellipsoid hoof;
        hoof.centre = sole + Vec3{0.02, 0.04, 0};
        hoof.axes = RotateZ(-pose.cannon * 0.5);
        hoof.radii = {leg.rCannon * 1.25, 0.045, leg.rCannon * 1.05};
        hoof.material = leg.hoof;
        model.add(hoof);
    }
    return sole;
}

} // namespace art
