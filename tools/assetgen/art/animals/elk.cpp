// The bull elk: tan body, dark brown neck and mane, pale rump patch, dark
// legs, and a wide six-point rack sweeping back over the shoulders.
#include "tools/assetgen/art/animals/animal_kinds.h"

#include <cmath>

namespace art {

namespace {

const Colour kBody = Rgb(168, 128, 82);
const Colour kBelly = Rgb(110, 78, 50);
const Colour kNeck = Rgb(78, 52, 32);
const Colour kLegs = Rgb(62, 44, 30);
const Colour kRump = Rgb(226, 204, 150);
const Colour kAntler = Rgb(112, 86, 58);
const Colour kTip = Rgb(236, 226, 200);

void ElkAntlers(Model& m, const HeadFrame& head, const Pose&) {
    // Points in a frame turned back to upright for the usual head carriage,
    // so that y is roughly up and -x back over the neck.
    HeadFrame upright = head;
    upright.axes = RotateZ(0.95).then(head.axes);
    upright.origin = head.at({0.05, 0.06, 0});
    Material beam = Shaded(kAntler, kTip, {1, 0, 0}, 0.35, 1.0, 0.05);
    beam.gloss = 0.15;
    beam.blend = false;
    Material tine = Shaded(kAntler, kTip, {1, 0, 0}, 0.0, 0.9, 0.05);
    tine.gloss = 0.15;
    tine.blend = false;
    for (double s : {-1.0, 1.0}) {
        auto P = [s](double x, double y, double z) { return Vec3{x, y, z * s}; };
        AddBeam(m, upright,
                {P(0, 0.02, 0.06), P(-0.12, 0.28, 0.2), P(-0.32, 0.55, 0.33), P(-0.52, 0.78, 0.38),
                 P(-0.66, 0.98, 0.34), P(-0.68, 1.14, 0.24)},
                0.036, 0.016, beam);
        // brow, bez, trez, royal, sixth
        AddBeam(m, upright, {P(-0.02, 0.08, 0.1), P(0.2, 0.16, 0.17), P(0.33, 0.28, 0.16)}, 0.026,
                0.012, tine);
        AddBeam(m, upright, {P(-0.07, 0.18, 0.15), P(0.12, 0.3, 0.22), P(0.2, 0.42, 0.21)}, 0.022,
                0.011, tine);
        AddBeam(m, upright, {P(-0.3, 0.52, 0.32), P(-0.14, 0.72, 0.34), P(-0.08, 0.84, 0.32)},
                0.022, 0.011, tine);
        AddBeam(m, upright, {P(-0.48, 0.74, 0.38), P(-0.3, 0.96, 0.38), P(-0.24, 1.1, 0.35)}, 0.024,
                0.011, tine);
        AddBeam(m, upright, {P(-0.64, 0.96, 0.35), P(-0.52, 1.12, 0.3)}, 0.018, 0.01, tine);
    }
}

void ElkBody(Model& m, const Pose&) {
    // Pale rump patch and a dark shaggy mane under the neck.
    m.addBall({-0.64, 1.15, 0}, {0.28, 0.26, 0.262}, RotateZ(0.2), Coat(kRump, 0.06));
    m.addBall({0.72, 1.08, 0}, {0.2, 0.26, 0.2}, RotateZ(-0.5), Coat(kNeck, 0.18));
}

} // namespace

BodyPlan ElkPlan() {
    BodyPlan p;
    Material body = Shaded(kBody, kBelly, {0, -1, 0}, 0.35, 0.95, 0.1);
    p.chest = {
        {0.45, 1.12, 0}, {0.46, 0.35, 0.29}, Shaded(kNeck, kBody, {-1, 0.3, 0}, -0.2, 0.5, 0.12)};
    p.barrel = {{-0.05, 1.1, 0}, {0.6, 0.31, 0.31}, body};
    p.hips = {{-0.58, 1.15, 0}, {0.38, 0.31, 0.27}, body, 0.1};
    p.withers = {{0.36, 1.36, 0}, {0.38, 0.12, 0.16}, Coat(kNeck, 0.14), -0.15};
    p.neckBase = {0.66, 1.28, 0};
    p.neckLength = 0.62;
    p.neckRadiusBase = 0.25;
    p.neckRadiusTop = 0.15;
    p.neckCoat = Coat(kNeck, 0.16);
    p.skull = {{0.1, 0, 0}, {0.17, 0.11, 0.095}, Coat(kNeck, 0.08)};
    p.muzzle = {
        {0.34, -0.03, 0}, {0.19, 0.085, 0.072}, Shaded(kNeck, kLegs, {1, 0, 0}, 0, 0.9, 0.06)};
    p.nose = Glossy(Rgb(30, 24, 20), 0.3);
    p.eye = Glossy(Rgb(15, 12, 10), 0.6);
    p.eyeAt = {0.13, 0.05, 0.085};
    p.earAt = {-0.02, 0.08, 0.07};
    p.earSize = {0.11, 0.045, 0.02};
    p.earCoat = Coat(kBody, 0.06);
    p.tailRoot = {-0.9, 1.24, 0};
    p.tailLength = 0.12;
    p.tailRadius = 0.05;
    p.tailCoat = Coat(kRump, 0.05);
    LegBuild front;
    front.root = {0.5, 1.06, 0.16};
    front.upper = 0.34;
    front.lower = 0.4;
    front.cannon = 0.3;
    front.pastern = 0.1;
    front.rUpper = 0.15;
    front.rLower = 0.06;
    front.rCannon = 0.042;
    front.front = true;
    front.coat = Coat(kNeck, 0.12);
    front.lowerCoat = Coat(kLegs, 0.08);
    front.hoof = Glossy(Rgb(34, 28, 24), 0.25);
    LegBuild hind = front;
    hind.root = {-0.55, 1.14, 0.14};
    hind.upper = 0.44;
    hind.lower = 0.46;
    hind.cannon = 0.36;
    hind.rUpper = 0.19;
    hind.rLower = 0.07;
    hind.rCannon = 0.044;
    hind.front = false;
    hind.coat = body;
    p.frontLeg = front;
    p.hindLeg = hind;
    p.vital = {0.4, 1.0, 0};
    p.gait.walkStride = 0.55;
    p.gait.runStride = 1.15;
    p.gait.runLift = 0.26;
    p.pixelsPerMetre = 50;
    p.headExtras = ElkAntlers;
    p.bodyExtras = ElkBody;
    return p;
}

} // namespace art
