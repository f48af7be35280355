// The bull moose: near-black body on long pale legs, a high shoulder hump, a
// long overhanging muzzle with the bell beneath, and broad palmate antlers.
#include "tools/assetgen/art/animals/animal_kinds.h"

#include <cmath>

namespace art {

namespace {

const Colour kBody = Rgb(72, 54, 40);
const Colour kHump = Rgb(52, 40, 31);
const Colour kLegs = Rgb(150, 132, 108);
const Colour kMuzzle = Rgb(82, 62, 46);
const Colour kPalm = Rgb(172, 150, 114);
const Colour kPalmEdge = Rgb(206, 190, 150);

void MooseHead(Model& m, const HeadFrame& head, const Pose&) {
    // The bell: a flap of skin and hair hanging straight down from the
    // throat, whichever way the head is carried.
    Vec3 down = head.axes.applyInverse({0, -1, 0});
    Vec3 throat{0.12, -0.12, 0};
    AddBeam(m, head, {throat, throat + down * 0.14 + Vec3{-0.02, 0, 0}, throat + down * 0.3}, 0.07,
            0.04, Coat(Rgb(58, 44, 34), 0.2), 0.55);
    // The overhanging upper lip that makes the moose's nose droop.
    m.addBall(head.at({0.63, -0.09, 0}), {0.13, 0.12, 0.11}, head.axes, Coat(kMuzzle, 0.08));
    HeadFrame upright = head;
    upright.axes = RotateZ(1.0).then(head.axes);
    upright.origin = head.at({0.02, 0.1, 0});
    Material palm = Glossy(kPalm, 0.1);
    palm.fur = 0.05;
    Material tip = Glossy(kPalmEdge, 0.1);
    palm.keepWhole = true;
    tip.keepWhole = true;
    for (double s : {-1.0, 1.0}) {
        auto P = [s](double x, double y, double z) { return Vec3{x, y, z * s}; };
        // A short, thick beam: the palm starts right above the ear.
        Vec3 base = P(-0.03, 0.07, 0.19);
        AddBeam(m, upright, {P(0, 0, 0.06), P(-0.02, 0.04, 0.13), base}, 0.06, 0.055, palm);
        // The palm: a broad blade reaching out and up from the short beam,
        // turned half way between facing up and facing forward so that it
        // shows its breadth from the side, the front and behind.
        Vec3 w = Normalize(P(0.5, 0.62, 0.5));
        Vec3 u0 = P(-0.3, 0.35, 0.9);
        Vec3 u = Normalize(u0 - w * Dot(u0, w));
        Vec3 v = Cross(w, u);
        if (v.y < 0)
            v = v * -1;
        Basis plate{upright.axes.apply(u), upright.axes.apply(v), upright.axes.apply(w)};
        Vec3 centre = upright.at(base) + plate.x * 0.3 + plate.y * 0.06;
        // The palm is a shallow dish, not a flat card: a second, smaller
        // blade bent along the palm's length keeps it broad from the side,
        // and the root blade joins it to the beam.
        m.addBall(centre, {0.38, 0.23, 0.05}, plate, palm);
        Basis bent = RotateX(0.75).then(plate);
        m.addBall(centre - plate.y * 0.06 - plate.x * 0.02, {0.28, 0.13, 0.05}, bent, palm);
        m.addBall(upright.at(base) + plate.x * 0.08 + plate.y * 0.06, {0.14, 0.11, 0.07}, plate,
                  palm);
        // Points round the palm's upper and outer rim.
        for (int k = 0; k < 6; ++k) {
            double th = -0.1 + k * 0.34;
            Vec3 radial = plate.x * std::cos(th) + plate.y * std::sin(th);
            Vec3 rim = centre + plate.x * (0.35 * std::cos(th)) + plate.y * (0.2 * std::sin(th));
            double len = 0.07 + 0.03 * ((k * 5) % 3);
            m.addSegment(rim, rim + radial * len, 0.024, tip, 1.0, {0, 1, 0}, 1.0);
        }
    }
}

} // namespace

BodyPlan MoosePlan() {
    BodyPlan p;
    Material body = Shaded(kBody, kHump, {0, -1, 0}, 0.2, 0.9, 0.12);
    body.sheen = 0.08;
    // High withers over a deep chest, the back falling away to lower hips:
    // the moose's slope from shoulder to rump.
    p.chest = {{0.45, 1.48, 0}, {0.5, 0.45, 0.33}, Coat(kHump, 0.14)};
    p.barrel = {{-0.08, 1.5, 0}, {0.64, 0.36, 0.35}, body};
    p.hips = {{-0.62, 1.47, 0}, {0.38, 0.32, 0.33}, body, 0.08};
    p.withers = {{0.12, 1.76, 0}, {0.78, 0.2, 0.31}, Coat(kHump, 0.16), 0.1};
    p.masses = {
        {{0.7, 1.3, 0}, {0.24, 0.3, 0.24}, Coat(kHump, 0.14)},
        {{0.45, 1.52, 0.15}, {0.3, 0.38, 0.17}, Coat(kHump, 0.14), -0.45, true},
        {{-0.68, 1.4, 0.16}, {0.32, 0.35, 0.16}, body, 0.2, true},
        {{-0.66, 1.72, 0}, {0.34, 0.1, 0.2}, body, 0.1},
    };
    p.neckBase = {0.72, 1.7, 0};
    p.neckLength = 0.5;
    p.neckRadiusBase = 0.3;
    p.neckRadiusTop = 0.21;
    p.neckCoat = Coat(kHump, 0.16);
    p.skull = {{0.12, 0, 0}, {0.23, 0.15, 0.125}, Coat(kHump, 0.1)};
    p.muzzle = {{0.43, -0.04, 0}, {0.28, 0.15, 0.12}, Coat(kMuzzle, 0.08), -0.08};
    p.nose = Coat(Rgb(70, 52, 40), 0.08);
    p.eye = Glossy(Rgb(14, 11, 9), 0.6);
    p.eyeAt = {0.15, 0.07, 0.1};
    p.eyeRing = Rgb(104, 86, 68);
    p.nostrilAt = {0.72, -0.07, 0.08};
    p.mouthFrom = {0.52, -0.17, 0.07};
    p.mouthTo = {0.7, -0.17, 0.06};
    p.earInside = Rgb(96, 80, 66);
    p.earAt = {-0.02, 0.1, 0.09};
    p.earSize = {0.16, 0.065, 0.025};
    p.earCoat = Coat(kHump, 0.08);
    p.tailRoot = {-0.98, 1.56, 0};
    p.tailLength = 0.09;
    p.tailRadius = 0.05;
    p.tailCoat = Coat(kBody, 0.08);
    LegBuild front;
    front.root = {0.55, 1.42, 0.2};
    front.upper = 0.42;
    front.lower = 0.54;
    front.cannon = 0.4;
    front.pastern = 0.12;
    front.rUpper = 0.19;
    front.rLower = 0.085;
    front.rCannon = 0.056;
    front.front = true;
    front.coat = Coat(kHump, 0.12);
    front.lowerCoat = Coat(kLegs, 0.08);
    front.hoof = Glossy(Rgb(40, 34, 30), 0.25);
    LegBuild hind = front;
    hind.root = {-0.62, 1.44, 0.18};
    hind.upper = 0.52;
    hind.lower = 0.58;
    hind.cannon = 0.45;
    hind.rUpper = 0.2;
    hind.rLower = 0.09;
    hind.rCannon = 0.058;
    hind.front = false;
    hind.coat = body;
    p.frontLeg = front;
    p.hindLeg = hind;
    p.vital = {0.45, 1.34, 0};
    p.headExtras = MooseHead;
    p.gait.neck = 0.3;
    p.gait.head = 0.0;
    p.gait.walkStride = 0.7;
    p.gait.walkLift = 0.14;
    p.gait.runStride = 1.3;
    p.gait.runLift = 0.3;
    p.gait.trot = true;
    p.gait.runNeck = 0.28;
    p.gait.runHead = 0.2;
    p.gait.restDrop = 0.98;
    p.gait.deadDrop = 1.05;
    p.pixelsPerMetre = 40;
    return p;
}

} // namespace art
