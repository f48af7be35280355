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

LegJoints SolveLeg(const LegBuild& leg, const LegPose& pose, bool leftSide) {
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
    return {root, mid, knee, fetlock, sole};
}

Vec3 AddLeg(Model& model, const LegBuild& leg, const LegPose& pose, bool leftSide) {
    const LegJoints j = SolveLeg(leg, pose, leftSide);
    const Vec3 root = j.root, mid = j.mid, knee = j.knee, fetlock = j.fetlock, sole = j.sole;

    // The colour runs from the body's coat at the top to the lower leg's
    // below the forearm or gaskin, with no seam at a joint.
    const double total = leg.upper + leg.lower + leg.cannon + leg.pastern;
    auto colourAt = [&](double along) {
        double w = std::clamp((along / total - leg.blendFrom) / leg.blendSpan, 0.0, 1.0);
        return Mix(leg.coat.base, leg.lowerCoat.base, w * w * (3 - 2 * w));
    };
    auto coatAt = [&](double along) {
        Material m = leg.lowerCoat;
        double w = std::clamp((along / total - leg.blendFrom) / leg.blendSpan, 0.0, 1.0);
        m.base = colourAt(along);
        m.blendAxis = {};
        m.grain = {0, 1, 0};
        // Less grain on the legs, whose short pieces would show it as bands.
        m.fur = 0.5 * (leg.coat.fur + (leg.lowerCoat.fur - leg.coat.fur) * w);
        return m;
    };
    // A piece from `from` to `to` along the leg: with a smooth blend its
    // colour runs from one end's to the other's along its own length.
    auto pieceCoat = [&](double from, double to) {
        Material m = coatAt((from + to) / 2);
        if (leg.smoothBlend) {
            m.base = colourAt(from);
            m.other = colourAt(to);
            m.blendAxis = {1, 0, 0};
            m.t0 = -1;
            m.t1 = 1;
        }
        return m;
    };
    // A bone from a to b, round seen from the side and narrower seen from
    // the front (legs are deeper than they are wide).
    auto bone = [&](Vec3 a, Vec3 b, double ra, double rb, double from, double to, int steps,
                    double flatten) {
        Vec3 d = b - a;
        Vec3 up{-d.y, d.x, 0};
        if (leg.pieceLength > 0)
            steps = std::max(steps, int(std::ceil(Length(d) / leg.pieceLength)));
        // Each piece reaches half way over its neighbours, so that the
        // pieces melt into one smooth limb instead of a string of beads.
        for (int i = 0; i < steps; ++i) {
            double t0 = double(i) / steps, t1 = double(i + 1) / steps;
            double r = ra + (rb - ra) * (t0 + t1) / 2;
            double e0 = std::max(0.0, t0 - 0.5 / steps), e1 = std::min(1.0, t1 + 0.5 / steps);
            model.addSegment(Lerp(a, b, e0), Lerp(a, b, e1), r,
                             pieceCoat(from + (to - from) * e0, from + (to - from) * e1), flatten,
                             up, 0.6);
        }
    };
    auto knob = [&](Vec3 at, double r, double along, double flatten = 0.85) {
        model.addBall(at, {r, r, r * flatten}, {}, coatAt(along));
    };
    const double a1 = leg.upper, a2 = a1 + leg.lower, a3 = a2 + leg.cannon;
    Vec3 back{-1, 0, 0};
    // Upper arm or thigh: muscle running from the body down to the elbow or
    // stifle; then the forearm or gaskin, thick at the top, lean at the
    // knee or hock.
    bone(root, mid, leg.rUpper, leg.rUpper * 0.78, 0, a1, 3, 0.8);
    bone(mid, knee, leg.rUpper * 0.7, leg.rLower * 0.95, a1, a2, 4, 0.88);
    if (leg.front) {
        // The point of the elbow behind the forearm's top.
        knob(mid + back * (leg.rUpper * 0.35) + Vec3{0, leg.rUpper * 0.1, 0}, leg.rUpper * 0.5, a1);
    } else {
        // The point of the hock sticks up and back from the joint.
        Vec3 gaskin = Normalize(mid - knee);
        Vec3 behind = Normalize(Vec3{gaskin.y, -gaskin.x, 0});
        if (behind.x > 0)
            behind = behind * -1;
        knob(knee + gaskin * (leg.rLower * 0.9) + behind * (leg.rLower * 0.75), leg.rLower * 0.55,
             a2, 0.7);
    }
    // Paws carry no knobby wrist; hooved legs show knee and fetlock.
    knob(knee, leg.rLower * (leg.paw ? 0.92 : 1.02), a2, 0.8);
    bone(knee, fetlock, leg.rCannon * 1.05, leg.rCannon * 0.95, a2, a3, 2, 0.86);
    if (!leg.paw) {
        knob(fetlock, leg.rCannon * 1.22, a3, 0.8);
        // Dewclaws: a small point of hair-covered horn behind the fetlock,
        // the colour of the leg, so the foot reads as one hoof.
        Vec3 dew = fetlock + back * (leg.rCannon * 0.9) + Vec3{0, -leg.rCannon * 0.5, 0};
        model.addBall(dew, Vec3{1, 0.8, 0.9} * (leg.rCannon * 0.38), {}, coatAt(total));
    }
    if (leg.paw) {
        // A broad flat paw: the heel pad under the fetlock, toes and claws
        // reaching forward along the ground.
        Ellipsoid paw;
        paw.radii = {leg.rCannon * 1.7, leg.rCannon * 0.66, leg.rCannon * 1.5};
        paw.centre = sole + Vec3{leg.rCannon * 0.75, paw.radii.y, 0};
        paw.axes = RotateZ(-0.08);
        paw.material = coatAt(total);
        model.addSegment(fetlock, paw.centre, leg.rCannon * 1.05, coatAt(total));
        model.add(paw);
        for (double dz : {-0.9, -0.3, 0.3, 0.9}) {
            Vec3 tip = sole + Vec3{leg.rCannon * 2.55, 0.012, dz * leg.rCannon};
            model.addSegment(tip - Vec3{leg.rCannon * 0.5, -0.01, 0}, tip,
                             leg.rCannon * 0.18 * leg.clawScale, leg.hoof, 1.0, {0, 1, 0}, 0.3);
        }
    } else {
        model.addSegment(fetlock, sole + Vec3{0, leg.rCannon * 1.1, 0}, leg.rCannon * 0.85,
                         coatAt(total), 0.8);
        // The hoof: a wedge whose front wall slopes down to the toe, its sole
        // flat on the ground.
        Ellipsoid hoof;
        double tilt = -0.7 - pose.cannon * 0.5;
        hoof.axes = RotateZ(tilt);
        hoof.radii = {leg.rCannon * 1.4, leg.rCannon * 1.0, leg.rCannon * 1.05};
        double below = std::sqrt(std::pow(hoof.radii.x * std::sin(tilt), 2) +
                                 std::pow(hoof.radii.y * std::cos(tilt), 2));
        hoof.centre = sole + Vec3{leg.rCannon * 0.35, below - 0.004, 0};
        hoof.material = leg.hoof;
        model.add(hoof);
    }
    return sole;
}

} // namespace art
