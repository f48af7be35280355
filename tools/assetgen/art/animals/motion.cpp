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
               bool front) {
    LegPose lp;
    phase = Frac(phase);
    if (phase < stance) {
        double u = phase / stance;
        lp.footX = stride * (0.5 - u);
        lp.footY = 0;
        lp.cannon = 0.35 * (0.5 - u) * (front ? 0.6 : 0.4);
    } else {
        double q = (phase - stance) / (1 - stance);
        lp.footX = stride * (-0.5 + q);
        double arc = std::sin(kPi * q);
        lp.footY = lift * arc;
        // The lower leg folds back while it is carried forward.
        lp.cannon = -liftedCannon * std::sin(kPi * std::min(1.0, q * 1.25));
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
    return p;
}

Pose Bedded(const Gait& g, bool asleep) {
    Pose p;
    p.drop = g.restDrop;
    p.feetOnBody = true;
    double floor = g.restDrop + 0.06; // body-frame height of the ground plus a little
    // Forelegs folded under the chest, hind legs tucked forward under the belly.
    // The near foreleg (right, towards the viewer) reaches forward with its
    // hoof on the ground in front of the chest; the far one is folded at the
    // knee under the brisket. Both hind legs fold forward under the belly,
    // the near one out to the side, so its hock and cannon show.
    for (int i : {FrontLeft, FrontRight}) {
        bool near = i == FrontRight;
        p.legs[i].footX = g.plantigrade ? 0.3 + (near ? 0.06 : 0) : (near ? 0.32 : -0.08);
        p.legs[i].footY = floor;
        p.legs[i].cannon = g.plantigrade ? 0.2 : (near ? 1.25 : -1.45);
        p.legs[i].spread = near ? 0.07 : 0.03;
    }
    for (int i : {HindLeft, HindRight}) {
        bool near = i == HindRight;
        p.legs[i].footX = g.plantigrade ? 0.25 : 0.45 + (near ? 0.08 : 0);
        p.legs[i].footY = floor;
        p.legs[i].cannon = g.plantigrade ? 0.9 : 1.3;
        p.legs[i].spread = near ? 0.17 : 0.06;
    }
    if (asleep) {
        // Dozing: the neck low, the muzzle resting forward on the ground and
        // turned a little towards the viewer, so that the face still shows.
        p.neck = 0.2;
        p.head = 0.45;
        p.headTurn = 0.35;
    } else {
        p.neck = g.neck + 0.1;
        p.head = g.head;
    }
    return p;
}

Pose DeadPose(const Gait& g) {
    Pose p;
    p.drop = g.deadDrop;
    p.roll = g.deadRoll;
    p.feetOnBody = true;
    // On its side with the legs towards the viewer, stretched out and a
    // little apart: forelegs forward, hind legs back. Heights scale with the
    // species' build.
    double k = g.deadDrop / 0.75;
    // Reaching well forward and back, the legs lie across the picture as
    // four clear strokes rather than pointing at the viewer.
    p.legs[FrontLeft] = {0.45 * k, 0.32 * k, 0.9, 0.06};
    p.legs[FrontRight] = {0.55 * k, 0.4 * k, 1.1, 0.22};
    p.legs[HindLeft] = {-0.35 * k, 0.3 * k, -0.4, 0.06};
    p.legs[HindRight] = {-0.6 * k, 0.36 * k, -0.7, 0.2};
    // The neck stretched out ahead of the forelegs, the head on the ground.
    p.neck = 0.1;
    p.head = 0.2;
    // The head lies on its cheek less far than the body has rolled, so the
    // antlers or horns still spread over it rather than stand edge-on.
    p.headRoll = g.deadHeadRoll;
    p.tail = -0.2;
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

// A standing pose with its feet given in the trunk's frame, to blend into
// the lying poses.
Pose StandingOnBody(const Gait& g) {
    Pose p = Standing(g);
    p.feetOnBody = true;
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
                               front ? g.liftedCannonFront * 0.8 : g.liftedCannonHind * 0.7, front);
            p.legs[i].footX += front ? 0.04 : 0.02;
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
        double stance = g.trot ? 0.42 : 0.34;
        double gallop[4] = {0.52, 0.62, 0.0, 0.1};
        double trot[4] = {0.5, 0.0, 0.0, 0.5};
        for (int i = 0; i < 4; ++i) {
            bool front = i < 2;
            p.legs[i] = Stride(t + (g.trot ? trot[i] : gallop[i]), stance, g.runStride, g.runLift,
                               front ? g.liftedCannonFront : g.liftedCannonHind, front);
        }
        p.pitch = g.trot ? 0.02 * std::sin(2 * turn) : 0.03 * std::sin(turn + 1.2);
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
        // Knees buckle first, then the body rolls over and the neck stretches out.
        Pose stand = StandingOnBody(g);
        // Half way down the animal is already tipping over onto its side,
        // nose first, so that no frame reads as a crouch or a lunge.
        Pose bedded = Bedded(g, true);
        bedded.neck = 0.3;
        bedded.headTurn = 0;
        bedded.roll = g.deadRoll * 0.3;
        bedded.pitch = -0.08;
        // Going down the legs give way rather than fold neatly: the near
        // foreleg buckles at the knee, the near hind leg slides out behind.
        if (!g.plantigrade) {
            double floor = g.restDrop + 0.06;
            bedded.legs[FrontRight] = {0.02, floor, -1.3, 0.08};
            bedded.legs[HindRight] = {-0.4, floor, -0.9, 0.14};
        }
        Pose dead = DeadPose(g);
        double e = std::clamp(t, 0.0, 1.0);
        if (e < 0.45)
            return Blend(stand, bedded, std::pow(e / 0.45, 1.4));
        return Blend(bedded, dead, std::min(1.0, (e - 0.45) / 0.5));
    }
    }
    return Standing(g);
}

} // namespace art
