#include "tools/assetgen/art/animals/motion.h"

#include "tools/assetgen/art/render/vec.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

double Frac(double v) {
    return v - std::floor(v);
}

// Foot travel of one leg over a stride: on the ground it slides back from
// +stride/2 to -stride/2, in the air it swings forward on an arc.
LegPose Stride(double phase, double stance, double stride, double lift, double liftedCannon,
               bool front, double reach = 0, bool gallop = false) {
    LegPose lp;
    phase = Frac(phase);
    if (phase < stance) {
        double u = phase / stance;
        lp.footX = stride * (0.5 - u);
        lp.footY = 0;
        lp.cannon = 0.35 * (0.5 - u) * (front ? 0.6 : 0.4);
    } else {
        double q = (phase - stance) / (1 - stance);
        // At a gallop a foreleg swings forward early and reaches out ahead
        // before it lands; a hind leg stays kicked out behind after it
        // pushes off, then comes forward under the belly.
        double swing = !gallop ? q : front ? 1 - std::pow(1 - q, 1.8) : std::pow(q, 1.6);
        lp.footX = stride * (-0.5 + swing);
        double arc = std::sin(kPi * q);
        lp.footY = lift * arc;
        // The lower leg folds back while it is carried forward; at a run
        // a foreleg then reaches out straight ahead before it lands.
        lp.cannon = -liftedCannon * std::sin(kPi * std::min(1.0, q * (gallop ? 2.0 : 1.25)));
        if (front && reach > 0)
            lp.cannon +=
                reach * std::pow(std::sin(kPi * std::clamp((q - 0.45) / 0.55, 0.0, 1.0)), 2);
    }
    return lp;
}

Pose Standing(const Gait& g) {
    Pose p;
    p.neck = g.neck;
    p.head = g.head;
    // The near legs a little apart from the far ones, so that all four show
    // from the side.
    p.legs[FrontLeft].footX = -0.05;
    p.legs[FrontRight].footX = 0.12;
    p.legs[HindLeft].footX = 0.1;
    p.legs[HindRight].footX = -0.07;
    // The hind cannons slope down and forward from the hock, which stands
    // out behind the hoof.
    if (!g.plantigrade)
        p.legs[HindLeft].cannon = p.legs[HindRight].cannon = g.hockAngle;
    return p;
}

Pose Bedded(const Gait& g, bool asleep) {
    Pose p;
    p.drop = g.restDrop;
    p.feetOnBody = true;
    const double floor = g.restDrop + 0.06; // trunk-frame height of the ground, plus the hoof
    const double lf = g.frontLength, lh = g.hindLength;
    if (g.plantigrade) {
        // A bear lies like a sphinx: both forelegs stretched forward on the
        // ground with the paws out in front of the chest, the hind legs
        // folded beside the belly with the feet showing.
        p.legs[FrontLeft] = {0.5 * lf, floor, 1.25, 0.02};
        p.legs[FrontRight] = {0.62 * lf, floor, 1.3, 0.08};
        p.legs[HindLeft] = {0.22 * lh, floor, 0.9, 0.06};
        p.legs[HindRight] = {0.32 * lh, floor, 1.1, 0.2};
    } else {
        // The near foreleg (towards the viewer) stretched forward along the
        // ground, its hoof out in front of the chest; the far one folded at
        // the knee under the brisket. Both hind legs folded with the hock
        // behind at the ground and the cannon running forward under the
        // belly, the near one out to the side so that it shows.
        p.legs[FrontLeft] = {-0.06 * lf, floor, -1.45, 0.03};
        p.legs[FrontRight] = {0.68 * lf, floor, 1.4, 0.12};
        p.legs[HindLeft] = {0.24 * lh, floor, 1.5, 0.06};
        p.legs[HindRight] = {0.3 * lh, floor, 1.5, 0.24};
        // The hindquarters drawn in under the body and the croup rounded
        // down, as a resting animal lies.
        p.flex = -0.8;
    }
    if (asleep) {
        // Dozing: the neck stretched low and forward, the chin resting on
        // the ground in front of the forelegs, the face turned a little to
        // the viewer.
        p.neck = g.dozeNeck;
        p.head = g.dozeNeck - 0.57;
        p.headTurn = 0.3;
    } else {
        p.neck = g.neck + 0.1;
        p.head = g.head;
    }
    return p;
}

// A leg of a lying animal in the trunk's frame, stretched from its root:
// `reach` of the leg's length at `angle` from the trunk's down (+ forward).
LegPose Stretched(const Gait& g, int leg, double reach, double angle, double spread) {
    bool front = leg < 2;
    Vec3 root = front ? g.frontRoot : g.hindRoot;
    double length = reach * (front ? g.frontLength : g.hindLength);
    LegPose lp;
    lp.footX = length * std::sin(angle);
    lp.footY = root.y - length * std::cos(angle);
    lp.cannon = angle;
    lp.spread = spread;
    return lp;
}

// A leg of an animal lying on its side (the pose's drop and roll set),
// stretched as Stretched does, its foot `height` of the leg's length above
// the ground: the lower legs lie on the ground, the upper ones hang from
// the shoulder or hip down onto them instead of standing out sideways.
LegPose Lying(const Gait& g, const Pose& p, int leg, double reach, double angle, double height) {
    const bool front = leg < 2;
    const double side = leg % 2 == 0 ? -1 : 1;
    LegPose lp = Stretched(g, leg, reach, angle, 0);
    // The trunk turns about the pivot (0, 1, 0): a trunk-frame point
    // (y, z) lies at 1 + (y - 1) cos(roll) - z sin(roll) - drop.
    const double c = std::cos(p.roll), s = std::sin(p.roll);
    const double h = height * (front ? g.frontLength : g.hindLength);
    const double footZ = (1 + (lp.footY - 1) * c - p.drop - h) / s;
    const double rootZ = side * std::fabs(front ? g.frontRoot.z : g.hindRoot.z);
    lp.spread = (footZ - rootZ) * side;
    return lp;
}

Pose DeadPose(const Gait& g) {
    Pose p;
    p.drop = g.deadDrop;
    p.roll = g.deadRoll;
    p.feetOnBody = true;
    // Flat on its side, the belly to the viewer: the forelegs stretched out
    // forward from the shoulder and the hind legs back from the hip, along
    // the ground, so that each leg stands free of the body with its hoof at
    // the far end. The lower pair lies on the ground, the upper pair a
    // little above it, bent more at the knee and hock.
    const bool rightUp = g.deadRoll < 0;
    const int upperFront = rightUp ? FrontRight : FrontLeft;
    const int lowerFront = rightUp ? FrontLeft : FrontRight;
    const int upperHind = rightUp ? HindRight : HindLeft;
    const int lowerHind = rightUp ? HindLeft : HindRight;
    // A bear's limbs lie limp and bent, not stretched like a runner's.
    const double limp = g.plantigrade ? 0.72 : 1.0;
    p.legs[lowerFront] = Lying(g, p, lowerFront, 0.9, 0.75, 0.05);
    p.legs[upperFront] = Lying(g, p, upperFront, 0.82 * limp, 0.55, 0.3);
    p.legs[lowerHind] = Lying(g, p, lowerHind, 0.9, -0.75, 0.05);
    p.legs[upperHind] = Lying(g, p, upperHind, 0.75 * limp, -0.45, 0.28);
    // The neck stretched out ahead of the chest and swung down to the
    // ground, the head lying on its cheek.
    p.neck = 0.0;
    p.head = -0.5;
    p.neckTurn = rightUp ? -g.deadNeckDrop : g.deadNeckDrop;
    // The head rolls nearly as far as the body: the antlers or horns lie
    // over on one side, propped on the lower beam, not standing upright.
    p.headRoll = rightUp ? g.deadHeadRoll : -g.deadHeadRoll;
    p.tail = -0.2;
    return p;
}

// The ground-frame feet of `p` moved into the trunk's frame, as the body
// builder does, so that poses of both kinds can be blended.
Pose OnTrunk(const Gait& g, Pose p) {
    if (p.feetOnBody)
        return p;
    const Basis rot = RotateX(p.roll + p.sway).then(RotateZ(p.pitch));
    const Vec3 pivot{0, 1.0, 0};
    for (int i = 0; i < 4; ++i) {
        const double side = i % 2 == 0 ? -1 : 1;
        Vec3 root = i < 2 ? g.frontRoot : g.hindRoot;
        root.z *= side;
        LegPose& lp = p.legs[std::size_t(i)];
        Vec3 foot{root.x + lp.footX, lp.footY, root.z + side * lp.spread};
        Vec3 local = rot.applyInverse(foot + Vec3{0, p.drop, 0} - pivot) + pivot;
        lp.footX = local.x - root.x;
        lp.footY = local.y;
        lp.spread = (local.z - root.z) * side;
        lp.cannon -= p.pitch;
    }
    p.feetOnBody = true;
    return p;
}

// Hit, the animal goes down nose first: the forelegs buckle at the knees
// while the hind legs still stand.
Pose Kneeling(const Gait& g) {
    Pose p;
    p.pitch = -0.38;
    p.drop = 0.24 * g.frontLength;
    const double lf = g.frontLength, lh = g.hindLength;
    if (g.plantigrade) {
        p.legs[FrontLeft] = {0.25 * lf, 0, 0.9, 0.02};
        p.legs[FrontRight] = {0.35 * lf, 0, 1.1, 0.06};
    } else {
        p.legs[FrontLeft] = {-0.05 * lf, 0, -1.4, 0.02};
        p.legs[FrontRight] = {0.08 * lf, 0, -1.25, 0.06};
    }
    p.legs[HindLeft] = {0.1 * lh, 0, 0.15, 0.03};
    p.legs[HindRight] = {-0.04 * lh, 0, -0.1, 0.08};
    p.neck = 0.05;
    p.head = 0.1;
    p.tail = 0.3;
    return p;
}

// Down on its chest and tipping over: the forelegs folded under the
// brisket, the chest and chin on the ground, the rump still up on hind legs
// that buckle at the hocks, the near one giving way out to the side as the
// body starts to roll away from the viewer.
Pose Tipping(const Gait& g) {
    Pose p;
    const double lf = g.frontLength, lh = g.hindLength;
    p.pitch = -0.22;
    p.roll = g.deadRoll * 0.4;
    p.drop = 0.3 * lf + 0.4 * (g.deadDrop - 0.3 * lf);
    if (g.plantigrade) {
        p.legs[FrontLeft] = {0.3 * lf, 0, 1.0, 0.02};
        p.legs[FrontRight] = {0.45 * lf, 0, 1.2, 0.25};
    } else {
        p.legs[FrontLeft] = {-0.05 * lf, 0, -1.45, 0.02};
        p.legs[FrontRight] = {0.12 * lf, 0.0, -1.2, 0.2};
    }
    p.legs[HindLeft] = {0.2 * lh, 0, 0.9, 0.02};
    p.legs[HindRight] = {0.02 * lh, 0.0, 0.25, 0.3};
    // A bear's short neck holds its head up clear of the forelegs.
    p.neck = g.plantigrade ? 0.35 : 0.0;
    p.head = 0.1;
    // The head rolls a little less than the body, so that the antlers or
    // horns lean over with it yet still show both beams.
    p.headRoll = g.deadRoll * -0.2;
    p.tail = 0.4;
    return p;
}

// Crashing down onto the side: the legs come out from under the body, bent
// at the knees and hocks, on their way to the stretched-out legs of the
// dead animal, the head swinging down to the ground.
Pose Landing(const Gait& g) {
    Pose p;
    p.feetOnBody = true;
    p.drop = g.deadDrop * 0.96;
    p.neck = 0.1;
    p.head = -0.3;
    p.roll = g.deadRoll * 0.85;
    p.pitch = -0.05;
    const bool rightUp = g.deadRoll < 0;
    p.neckTurn = (rightUp ? -g.deadNeckDrop : g.deadNeckDrop) * 0.5;
    p.headRoll = (rightUp ? g.deadHeadRoll : -g.deadHeadRoll) * 0.8;
    p.legs[FrontLeft] = Lying(g, p, FrontLeft, 0.86, 0.45, 0.05);
    p.legs[FrontRight] = Lying(g, p, FrontRight, 0.8, 0.7, 0.3);
    p.legs[HindLeft] = Lying(g, p, HindLeft, 0.86, -0.35, 0.05);
    p.legs[HindRight] = Lying(g, p, HindRight, 0.8, -0.55, 0.3);
    p.tail = 0.1;
    return p;
}

Pose Blend(const Pose& a, const Pose& b, double t) {
    Pose p = t < 0.5 ? a : b;
    auto mix = [t](double x, double y) { return x + (y - x) * t; };
    p.drop = mix(a.drop, b.drop);
    p.pitch = mix(a.pitch, b.pitch);
    p.roll = mix(a.roll, b.roll);
    p.neck = mix(a.neck, b.neck);
    p.head = mix(a.head, b.head);
    p.headTurn = mix(a.headTurn, b.headTurn);
    p.headRoll = mix(a.headRoll, b.headRoll);
    p.tail = mix(a.tail, b.tail);
    for (int i = 0; i < 4; ++i) {
        p.legs[i].footX = mix(a.legs[i].footX, b.legs[i].footX);
        p.legs[i].footY = mix(a.legs[i].footY, b.legs[i].footY);
        p.legs[i].cannon = mix(a.legs[i].cannon, b.legs[i].cannon);
        p.legs[i].spread = mix(a.legs[i].spread, b.legs[i].spread);
    }
    p.feetOnBody = a.feetOnBody && b.feetOnBody;
    return p;
}

} // namespace

Pose PoseAt(const Gait& g, Action action, double t) {
    const double turn = 2 * kPi * t;
    switch (action) {
    case Action::Stand: {
        Pose p = Standing(g);
        p.neck += 0.05 * std::sin(turn);
        p.head += 0.06 * std::sin(turn + 1.0);
        p.headTurn = 0.1 + 0.14 * std::sin(turn);
        p.tail = 0.35 * std::max(0.0, std::sin(2 * turn));
        p.ears = 0.6 * std::max(0.0, std::sin(3 * turn));
        p.breath = std::sin(2 * turn);
        return p;
    }
    case Action::Walk: {
        Pose p = Standing(g);
        const double stance = 0.68;
        const double offsets[4] = {0.25, 0.75, 0.0, 0.5}; // FL FR HL HR: lateral four-beat
        for (int i = 0; i < 4; ++i) {
            bool front = i < 2;
            p.legs[i] = Stride(t + offsets[i], stance, g.walkStride, g.walkLift,
                               front ? g.liftedCannonFront : g.liftedCannonHind * 0.95, front);
            p.legs[i].footX += front ? 0.04 : 0.02;
            if (!front && !g.plantigrade)
                p.legs[i].cannon += g.hockAngle;
        }
        p.neck = g.neck - 0.08 + 0.04 * std::sin(2 * turn);
        p.head = g.head + 0.05;
        // The body rises over each supporting leg and dips between: two bobs
        // a stride, and the head nods with them.
        p.drop = g.walkBob * (0.5 + 0.5 * std::cos(4 * kPi * t));
        p.pitch = 0.012 * std::sin(2 * turn);
        p.sway = 0.025 * std::sin(turn);
        p.tail = 0.1;
        // The head turned a little towards the viewer, so that the far
        // antler or horn shows beside the near one.
        p.headTurn = 0.14;
        return p;
    }
    case Action::Run: {
        Pose p = Standing(g);
        // Galloping, the hind feet land one after the other, then the
        // forefeet; after the forefeet push off the animal flies with its
        // legs gathered under it until the next hind foot lands.
        double stance = g.trot ? 0.42 : 0.3;
        double gallop[4] = {0.5, 0.64, 0.0, 0.14};
        double trot[4] = {0.5, 0.0, 0.0, 0.5};
        for (int i = 0; i < 4; ++i) {
            bool front = i < 2;
            // Galloping forelegs are carried high, folded up under the chest.
            double lift = g.runLift * (front && !g.trot ? 1.5 : 1.0);
            p.legs[i] = Stride(t + (g.trot ? trot[i] : gallop[i]), stance, g.runStride, lift,
                               front ? g.liftedCannonFront : g.liftedCannonHind, front,
                               g.trot ? 0 : g.runReach, !g.trot);
            // A galloping foreleg reaches out ahead of the shoulder and a
            // hind leg drives back behind the hip, so that the legs land
            // under the shoulders and hips instead of bunching under the
            // belly.
            if (!g.trot)
                p.legs[i].footX += g.runStride * (front ? 0.1 : -0.12);
        }
        // The spine stretches out as the forelegs reach for the ground and
        // the hind legs push off, and gathers in the leap that follows the
        // forelegs' push, all four legs bunched under the body.
        if (!g.trot)
            p.flex = g.runFlex * std::cos(turn - 2 * kPi * 0.35);
        // Galloping, the forehand rises as the forelegs reach out and dips
        // as they take the weight.
        p.pitch = g.trot ? 0.02 * std::sin(2 * turn) : 0.035 * std::sin(turn - 1.0);
        // Lowest as the legs gather under the body, highest in the leap.
        p.drop = g.runBob *
                 (g.trot ? 0.5 + 0.5 * std::cos(4 * kPi * t) : 0.5 + 0.5 * std::cos(turn + 0.6));
        p.neck = g.runNeck + (g.trot ? 0.02 : 0.03) * std::sin(turn + 2.0);
        p.head = g.runHead;
        p.tail = 0.5;
        p.ears = -0.8;
        p.headTurn = 0.12;
        return p;
    }
    case Action::RestAlert: {
        Pose p = Bedded(g, false);
        p.breath = std::sin(turn);
        p.headTurn = 0.35 * std::sin(turn) * std::max(0.0, std::sin(turn));
        p.ears = 0.5 * std::max(0.0, std::sin(4 * turn));
        return p;
    }
    case Action::RestAsleep: {
        Pose p = Bedded(g, true);
        p.breath = std::sin(turn);
        p.ears = 0.3 * std::max(0.0, std::sin(2 * turn + 1));
        return p;
    }
    case Action::Die: {
        // Standing, the forelegs buckle, the body drops and tips over and
        // the legs stiffen out; the last frames lie still.
        Pose stand = OnTrunk(g, Standing(g));
        Pose kneel = OnTrunk(g, Kneeling(g));
        Pose tip = OnTrunk(g, Tipping(g));
        Pose land = Landing(g);
        Pose dead = DeadPose(g);
        double e = std::clamp(t, 0.0, 1.0);
        // Key poses at the frames of an eight-frame set: kneeling at the
        // third, tipping over at the fifth, down on the side at the sixth.
        const double kneelAt = 2 / 7.0, tipAt = 4 / 7.0, landAt = 5 / 7.0, deadAt = 6.3 / 7.0;
        if (e < kneelAt)
            return Blend(stand, kneel, std::pow(e / kneelAt, 1.2));
        if (e < tipAt)
            return Blend(kneel, tip, (e - kneelAt) / (tipAt - kneelAt));
        if (e < landAt)
            return Blend(tip, land, (e - tipAt) / (landAt - tipAt));
        return Blend(land, dead, std::min(1.0, (e - landAt) / (deadAt - landAt)));
    }
    }
    return Standing(g);
}

} // namespace art
