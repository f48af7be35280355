// The bull moose: near-black body on long pale legs, a high shoulder hump, a
// long overhanging muzzle with the bell beneath, and broad palmate antlers.
#include "tools/assetgen/art/animals/animal_kinds.h"

#include <cmath>

namespace art {

namespace {

const Colour kBody = Rgb(66, 54, 46);
const Colour kHump = Rgb(48, 40, 36);
const Colour kLegs = Rgb(120, 117, 114);
const Colour kMuzzle = Rgb(82, 62, 46);
const Colour kPalm = Rgb(164, 140, 106);
const Colour kPalmRoot = Rgb(130, 110, 84);
const Colour kPalmEdge = Rgb(200, 182, 142);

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
    palm.fur = 0.14;
    palm.furScale = 30;
    Material tip = Glossy(kPalmEdge, 0.1);
    palm.keepWhole = true;
    tip.keepWhole = true;
    palm.glow = 0.4;
    palm.gloss = 0.18;
    tip.glow = 0.4;
    for (double s : {-1.0, 1.0}) {
        auto P = [s](double x, double y, double z) { return Vec3{x, y, z * s}; };
        // A short, thick beam: the palm starts right above the ear.
        Vec3 base = P(-0.03, 0.07, 0.19);
        AddBeam(m, upright, {P(0, 0, 0.06), P(-0.02, 0.04, 0.13), base}, 0.06, 0.055, palm);
        // The palm: a fan of broad, thin blades reaching out, back and up
        // from the short beam. Near the beam they overlap into one dished
        // plate; towards the rim they part into the points. Turned half way
        // between facing up and facing forward, the palm shows its breadth
        // from the side, the front and behind.
        Vec3 w = Normalize(P(0.5, 0.62, 0.5));
        Vec3 u0 = P(-0.35, 0.6, 0.75);
        Vec3 u = Normalize(u0 - w * Dot(u0, w));
        Vec3 v = Cross(w, u);
        if (v.y < 0)
            v = v * -1;
        Basis plate{upright.axes.apply(u), upright.axes.apply(v), upright.axes.apply(w)};
        Vec3 root = upright.at(base);
        const int kBlades = 7;
        for (int k = 0; k < kBlades; ++k) {
            double f = double(k) / (kBlades - 1);
            double th = -0.45 + 1.75 * f;
            // Longest across the middle of the rim, the dish curling up at
            // both ends.
            double len = 0.5 + 0.18 * std::sin(kPi * f) + 0.03 * ((k * 7) % 3);
            Vec3 dir = Normalize(plate.x * std::cos(th) + plate.y * std::sin(th) +
                                 plate.z * (0.22 * std::fabs(f - 0.45)));
            Vec3 start = root + plate.x * 0.04;
            const int pieces = 5;
            for (int i = 0; i < pieces; ++i) {
                double t0 = double(i) / pieces, t1 = double(i + 1) / pieces;
                double tm = (t0 + t1) / 2;
                Vec3 a = start + dir * (len * t0), b = start + dir * (len * t1);
                Material piece = palm;
                piece.base = Mix(kPalmRoot, kPalmEdge, std::pow(tm, 1.3));
                // Broad where the blades run together, narrowing to the points.
                double r =
                    tm < 0.75 ? 0.13 - 0.06 * (tm / 0.75) : 0.07 - 0.05 * ((tm - 0.75) / 0.25);
                m.addSegment(a, b, r, piece, 0.34, Cross(plate.z, b - a), 0.7);
            }
        }
        // The solid middle of the dish, darker towards the beam.
        Material core = palm;
        core.base = Mix(kPalmRoot, kPalm, 0.55);
        m.addBall(root + plate.x * 0.27 + plate.y * 0.13 + plate.z * 0.02, {0.33, 0.25, 0.05},
                  plate, core);
        // The brow points: a small forked palm reaching forward over the eye.
        for (double dy : {0.0, 0.09}) {
            Vec3 to = upright.at(base + P(0.26, 0.06 + dy, 0.12));
            Material piece = tip;
            m.addSegment(root, Lerp(root, to, 0.6), 0.05, palm, 0.6, {0, 1, 0}, 0.7);
            m.addSegment(Lerp(root, to, 0.5), to, 0.028, piece, 1.0, {0, 1, 0}, 0.8);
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
    p.chest = {{0.45, 1.6, 0}, {0.5, 0.45, 0.33}, Coat(kHump, 0.14)};
    p.barrel = {{-0.08, 1.62, 0}, {0.64, 0.36, 0.4}, body};
    p.hips = {{-0.62, 1.59, 0}, {0.38, 0.32, 0.37}, body, 0.08};
    p.withers = {{0.14, 1.92, 0}, {0.76, 0.22, 0.3}, Coat(kHump, 0.16), 0.12};
    p.masses = {
        {{0.7, 1.42, 0}, {0.24, 0.3, 0.24}, Coat(kHump, 0.14)},
        {{0.45, 1.64, 0.15}, {0.3, 0.38, 0.17}, Coat(kHump, 0.14), -0.45, true},
        {{-0.68, 1.52, 0.16}, {0.32, 0.35, 0.16}, body, 0.2, true},
        {{-0.66, 1.84, 0}, {0.34, 0.1, 0.2}, body, 0.1},
    };
    p.neckBase = {0.72, 1.82, 0};
    p.neckLength = 0.5;
    p.neckRadiusBase = 0.3;
    p.neckRadiusTop = 0.21;
    p.neckCoat = Coat(kHump, 0.16);
    p.skull = {{0.12, 0, 0}, {0.23, 0.15, 0.125}, Coat(kHump, 0.1)};
    p.muzzle = {{0.43, -0.04, 0}, {0.28, 0.15, 0.12}, Coat(kMuzzle, 0.08), -0.08};
    p.nose = Coat(Rgb(70, 52, 40), 0.08);
    p.eye = Glossy(Rgb(14, 11, 9), 0.6);
    p.eyeAt = {0.15, 0.07, 0.1};
    p.eyeRing = Rgb(94, 76, 60);
    p.nostrilAt = {0.72, -0.07, 0.08};
    p.mouthFrom = {0.52, -0.17, 0.07};
    p.mouthTo = {0.7, -0.17, 0.06};
    p.earInside = Rgb(96, 80, 66);
    p.earAt = {-0.02, 0.1, 0.09};
    p.earSize = {0.16, 0.065, 0.025};
    p.earCoat = Coat(kHump, 0.08);
    p.tailRoot = {-0.98, 1.68, 0};
    p.tailLength = 0.09;
    p.tailRadius = 0.05;
    p.tailCoat = Coat(kBody, 0.08);
    LegBuild front;
    front.root = {0.55, 1.54, 0.2};
    front.upper = 0.42;
    front.lower = 0.6;
    front.cannon = 0.45;
    front.pastern = 0.12;
    front.rUpper = 0.19;
    front.rLower = 0.1;
    front.rCannon = 0.064;
    front.front = true;
    front.coat = Coat(kHump, 0.12);
    front.lowerCoat = Coat(kLegs, 0.08);
    // The pale stockings fade in from the knee and hock down.
    front.blendFrom = 0.42;
    front.blendSpan = 0.4;
    front.hoof = Glossy(Rgb(40, 34, 30), 0.25);
    LegBuild hind = front;
    hind.root = {-0.62, 1.56, 0.18};
    hind.upper = 0.52;
    hind.lower = 0.64;
    hind.cannon = 0.5;
    hind.rUpper = 0.2;
    hind.rLower = 0.105;
    hind.rCannon = 0.065;
    hind.front = false;
    hind.coat = body;
    p.frontLeg = front;
    p.hindLeg = hind;
    p.vital = {0.45, 1.46, 0};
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
    p.gait.restDrop = 1.1;
    p.gait.deadDrop = 1.17;
    p.gait.deadHeadRoll = 1.3;
    // A raised head would turn the palms edge-on to a viewer behind.
    p.gait.awayLift = 0.2;
    p.pixelsPerMetre = 40;
    return p;
}

} // namespace art
