#include "tools/assetgen/art/animals/body_plan.h"

#include <cmath>

namespace art {

Material Coat(Colour c, double fur) {
    Material m;
    m.base = c;
    m.fur = fur;
    return m;
}

Material Shaded(Colour from, Colour to, Vec3 axis, double t0, double t1, double fur) {
    Material m;
    m.base = from;
    m.other = to;
    m.blendAxis = axis;
    m.t0 = t0;
    m.t1 = t1;
    m.fur = fur;
    return m;
}

Material Glossy(Colour c, double gloss) {
    Material m;
    m.base = c;
    m.fur = 0.02;
    m.gloss = gloss;
    m.blend = false;
    return m;
}

namespace {

// The trunk's rigid motion for a pose: pitch about z at the body's middle,
// roll about the long axis, then the drop.
Basis TrunkRotation(const Pose& pose) {
    return RotateX(pose.roll + pose.sway).then(RotateZ(pose.pitch));
}

void AddBlob(Model& m, const Blob& b, double swell = 0) {
    Basis axes = RotateZ(b.tilt);
    Vec3 r = b.radii;
    r.y *= 1 + swell;
    r.z *= 1 + swell;
    if (!b.paired) {
        m.addBall(b.centre, r, axes, b.material);
        return;
    }
    for (double side : {-1.0, 1.0}) {
        Vec3 c = b.centre;
        c.z = std::fabs(c.z) * side;
        m.addBall(c, r, axes, b.material);
    }
}

// The spine's flex at a gallop: stretched out, the hindquarters are drawn
// back and the croup rises; gathered, they come forward under the body and
// the croup tucks down. It moves the parts behind the loin.
struct SpineFlex {
    double split = 0; // parts centred behind this x belong to the hindquarters
    Vec3 pivot, shift;
    Basis turn;
    Vec3 apply(Vec3 p) const { return turn.apply(p - pivot) + pivot + shift; }
};

SpineFlex FlexOf(const BodyPlan& plan, const Pose& pose) {
    SpineFlex f;
    f.split = plan.barrel.centre.x - 0.25 * plan.barrel.radii.x;
    f.pivot = {f.split, plan.hips.centre.y, 0};
    const double span = plan.frontLeg.root.x - plan.hindLeg.root.x;
    f.shift = {-0.08 * span * pose.flex, 0, 0};
    f.turn = RotateZ(-0.1 * pose.flex);
    return f;
}

// Leg i's build, the hind legs' roots moved with the hindquarters.
LegBuild LegOf(const BodyPlan& plan, const Pose& pose, int i) {
    if (i < 2)
        return plan.frontLeg;
    LegBuild hind = plan.hindLeg;
    if (pose.flex != 0)
        hind.root = FlexOf(plan, pose).apply(hind.root);
    return hind;
}

// Leg i's pose in the trunk's frame: the feet are given relative to the
// ground, which in the trunk frame lies where the pose's drop and rotation
// put it (unless the pose gives them on the body already).
LegPose LegInTrunk(const BodyPlan& plan, const Pose& pose, int i) {
    const LegBuild build = LegOf(plan, pose, i);
    LegPose lp = pose.legs[std::size_t(i)];
    if (pose.feetOnBody)
        return lp;
    const double side = (i % 2) == 0 ? -1 : 1;
    Vec3 root = build.root;
    root.z *= side;
    Vec3 groundFoot{root.x + lp.footX, lp.footY, root.z + side * lp.spread};
    Vec3 pivot{0, 1.0, 0};
    Vec3 local =
        TrunkRotation(pose).applyInverse(groundFoot + Vec3{0, pose.drop, 0} - pivot) + pivot;
    lp.footX = local.x - root.x;
    lp.footY = local.y;
    // A rolled body moves a planted foot sideways in the trunk's frame too.
    lp.spread = (local.z - root.z) * side;
    return lp;
}

} // namespace

Gait GaitFor(const BodyPlan& plan) {
    Gait g = plan.gait;
    auto length = [](const LegBuild& l) { return l.upper + l.lower + l.cannon + l.pastern; };
    g.frontRoot = plan.frontLeg.root;
    g.hindRoot = plan.hindLeg.root;
    g.frontLength = length(plan.frontLeg);
    g.hindLength = length(plan.hindLeg);
    // Lying on its side, the trunk sinks until its lowest mass presses a
    // little into the ground.
    const double c = std::cos(g.deadRoll), s = std::sin(g.deadRoll);
    double lowest = 1e9;
    std::vector<Blob> trunk = plan.masses;
    trunk.insert(trunk.end(), {plan.chest, plan.barrel, plan.hips, plan.withers});
    for (const Blob& b : trunk)
        for (double side : {-1.0, 1.0}) {
            if (!b.paired && side < 0)
                continue;
            double z = b.paired ? std::fabs(b.centre.z) * side : b.centre.z;
            double y = 1 + (b.centre.y - 1) * c - z * s;
            double reach = std::hypot(b.radii.y * c, b.radii.z * s);
            lowest = std::min(lowest, y - reach);
        }
    g.deadDrop = lowest + 0.03;
    return g;
}

std::array<LegJoints, 4> PosedLegs(const BodyPlan& plan, const Pose& pose) {
    std::array<LegJoints, 4> out;
    for (int i = 0; i < 4; ++i) {
        LegJoints j = SolveLeg(LegOf(plan, pose, i), LegInTrunk(plan, pose, i), i % 2 == 0);
        for (Vec3* p : {&j.root, &j.mid, &j.knee, &j.fetlock, &j.sole})
            *p = PosedTrunkPoint(pose, *p);
        out[std::size_t(i)] = j;
    }
    return out;
}

Vec3 PosedTrunkPoint(const Pose& pose, Vec3 p) {
    Vec3 pivot{0, 1.0, 0};
    Vec3 r = TrunkRotation(pose).apply(p - pivot) + pivot;
    return r - Vec3{0, pose.drop, 0};
}

Model BuildAnimal(const BodyPlan& plan, const Pose& pose) {
    // Trunk, neck and head are built standing and then moved by the pose;
    // the legs are solved in the trunk's frame so that their roots stay on
    // the body, and their feet are given in the same frame.
    Model trunk, hindquarters;
    const SpineFlex flex = FlexOf(plan, pose);
    double swell = 0.015 * pose.breath;
    AddBlob(hindquarters, plan.hips);
    AddBlob(trunk, plan.barrel, swell);
    AddBlob(trunk, plan.chest, swell);
    AddBlob(trunk, plan.withers);
    for (const Blob& b : plan.masses)
        AddBlob(b.centre.x < flex.split ? hindquarters : trunk, b, swell * 0.5);

    // Neck: a chain from the chest towards the poll.
    Vec3 poll = plan.neckBase +
                RotateY(-pose.neckTurn).apply(Vec3{std::cos(pose.neck), std::sin(pose.neck), 0}) *
                    plan.neckLength;
    trunk.addTapered(plan.neckBase, poll, plan.neckRadiusBase, plan.neckRadiusTop, plan.neckCoat, 2,
                     plan.neckFlatten);
    if (plan.mane > 0) {
        Vec3 along = Normalize(poll - plan.neckBase);
        Vec3 under{along.y, -along.x, 0};
        trunk.addTapered(plan.neckBase + under * (plan.mane * 0.55) - along * 0.05,
                         Lerp(plan.neckBase, poll, 0.85) + under * (plan.neckRadiusTop * 0.45),
                         plan.neckRadiusBase * 0.75, plan.neckRadiusTop * 0.6, plan.maneCoat, 3,
                         0.8);
    }

    HeadFrame head;
    head.origin = poll;
    double headAngle = pose.neck - pose.head - 1.1; // head points down from the neck line
    head.axes = RotateX(pose.headRoll)
                    .then(RotateZ(headAngle))
                    .then(RotateY(-pose.headTurn - pose.neckTurn));
    // re-centre the turn on the poll
    {
        Model h;
        AddBlob(h, plan.skull);
        AddBlob(h, plan.muzzle);
        for (const Blob& b : plan.headMasses)
            AddBlob(h, b);
        Vec3 noseTip =
            plan.muzzle.centre + Vec3{plan.muzzle.radii.x * 0.82, -plan.muzzle.radii.y * 0.1, 0};
        h.addBall(noseTip,
                  Vec3{0.05, plan.muzzle.radii.y * 0.55, plan.muzzle.radii.z * 0.8} *
                      plan.noseScale,
                  {}, plan.nose);
        for (double side : {-1.0, 1.0}) {
            Vec3 eye = plan.eyeAt;
            eye.z *= side;
            // Set into the head, not bulging from it.
            h.addBall(eye, {plan.eyeSize, plan.eyeSize * 0.8, plan.eyeSize * 0.55}, {}, plan.eye);
            // The eye, the nostril and the mouth as the pixels an artist
            // would set; each shows only where its side faces the viewer.
            // A lighter ring of bare skin and short hair round the eye,
            // so that the dark eye reads on a dark face.
            Mark ring;
            ring.at = eye + Vec3{0, 0, side * plan.eyeSize * 0.8};
            ring.radius = plan.eyeSize * 0.85;
            ring.colour = plan.eyeRing;
            ring.minPixels = 1.8;
            ring.grow = 0.6;
            ring.sink = plan.eyeSize * 2.5;
            h.addMark(ring);
            Mark eyeMark;
            eyeMark.at = eye + Vec3{0, 0, side * plan.eyeSize * 0.8};
            eyeMark.radius = plan.eyeSize * 0.85;
            eyeMark.colour = plan.eye.base;
            eyeMark.minPixels = 1.8;
            eyeMark.sink = plan.eyeSize * 2.5;
            eyeMark.catchLightFrom = 3;
            h.addMark(eyeMark);
            Mark nostril;
            nostril.at = plan.nostrilAt;
            nostril.at.z *= side;
            nostril.radius = plan.eyeSize * 0.9;
            nostril.colour = plan.nostril;
            nostril.minPixels = 1.2;
            nostril.sink = plan.eyeSize * 2;
            h.addMark(nostril);
            Mark mouth;
            mouth.line = true;
            mouth.at = plan.mouthFrom;
            mouth.to = plan.mouthTo;
            mouth.at.z *= side;
            mouth.to.z *= side;
            mouth.radius = plan.eyeSize * 0.25;
            mouth.colour = plan.mouth;
            mouth.minPixels = 1;
            mouth.sink = plan.eyeSize * 2;
            h.addMark(mouth);
            Vec3 ear = plan.earAt;
            ear.z *= side;
            double flick = side > 0 ? pose.ears : -pose.ears * 0.5;
            Basis earAxes = RotateZ(1.35 + flick * 0.4).then(RotateX(side * plan.earSpread));
            Vec3 earCentre = ear + earAxes.apply({plan.earSize.x * 0.8, 0, 0});
            h.addBall(earCentre, plan.earSize, earAxes, plan.earCoat);
            Material inside = plan.earCoat;
            inside.base = plan.earInside;
            inside.blend = false;
            inside.rim = 0.3;
            h.addBall(earCentre + earAxes.apply({plan.earSize.x * 0.1, -plan.earSize.y * 0.15,
                                                 side * plan.earSize.z * 0.55}),
                      {plan.earSize.x * 0.72, plan.earSize.y * 0.6, plan.earSize.z * 0.6}, earAxes,
                      inside);
        }
        h.transform(head.axes, head.origin);
        trunk.append(h);
    }
    if (plan.headExtras)
        plan.headExtras(trunk, head, pose);

    // Tail
    Vec3 tailDir{-std::cos(1.15 - pose.tail), -std::sin(1.15 - pose.tail), 0};
    hindquarters.addSegment(plan.tailRoot, plan.tailRoot + tailDir * plan.tailLength,
                            plan.tailRadius, plan.tailCoat, 0.8);
    hindquarters.transform({}, flex.pivot * -1);
    hindquarters.transform(flex.turn, flex.pivot + flex.shift);
    trunk.append(hindquarters);
    if (plan.bodyExtras)
        plan.bodyExtras(trunk, pose);

    // Legs in the trunk frame, then everything moved together.
    for (int i = 0; i < (pose.withLegs ? 4 : 0); ++i)
        AddLeg(trunk, LegOf(plan, pose, i), LegInTrunk(plan, pose, i), i % 2 == 0);

    Basis rot = TrunkRotation(pose);
    Vec3 pivot{0, 1.0, 0};
    trunk.transform({}, pivot * -1);
    trunk.transform(rot, pivot - Vec3{0, pose.drop, 0});
    return trunk;
}

} // namespace art
