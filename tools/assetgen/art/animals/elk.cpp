// The bull elk: tan body, dark brown neck and mane, pale rump patch, dark
// legs, and a wide six-point rack sweeping back over the shoulders.
#include "tools/assetgen/art/animals/animal_kinds.h"

#include <cmath>

namespace art {

namespace {

const Colour kBody = Rgb(170, 136, 96);
const Colour kBelly = Rgb(110, 78, 50);
const Colour kNeck = Rgb(78, 52, 32);
const Colour kLegs = Rgb(76, 50, 30);
const Colour kRump = Rgb(206, 184, 140);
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
    beam.keepWhole = true;
    Material tine = Shaded(kAntler, kTip, {1, 0, 0}, 0.0, 0.9, 0.05);
    tine.gloss = 0.15;
    tine.blend = false;
    tine.keepWhole = true;
    for (double s : {-1.0, 1.0}) {
        auto P = [s](double x, double y, double z) { return Vec3{x, y, z * s}; };
        AddBeam(m, upright,
                {P(0, 0.02, 0.06), P(-0.12, 0.28, 0.2), P(-0.32, 0.55, 0.33), P(-0.52, 0.78, 0.38),
                 P(-0.66, 0.98, 0.34), P(-0.7, 1.2, 0.22)},
                0.046, 0.024, beam);
        // Brow and bez reach forward low over the face, the trez is short,
        // the royal is the longest and stands nearly upright, and the beam
        // ends in a short fork: tines of different lengths and directions,
        // curving in over the head so that they show from in front and
        // from behind.
        AddBeam(m, upright, {P(-0.02, 0.08, 0.1), P(0.22, 0.13, 0.16), P(0.42, 0.26, 0.08)}, 0.033,
                0.016, tine);
        AddBeam(m, upright, {P(-0.07, 0.18, 0.15), P(0.1, 0.26, 0.18), P(0.26, 0.37, 0.09)}, 0.03,
                0.016, tine);
        AddBeam(m, upright, {P(-0.3, 0.52, 0.32), P(-0.2, 0.68, 0.24), P(-0.12, 0.83, 0.13)}, 0.029,
                0.016, tine);
        AddBeam(m, upright, {P(-0.48, 0.74, 0.38), P(-0.37, 0.99, 0.28), P(-0.31, 1.21, 0.15)},
                0.034, 0.016, tine);
        AddBeam(m, upright, {P(-0.64, 0.96, 0.35), P(-0.56, 1.14, 0.27)}, 0.026, 0.016, tine);
    }
}

} // namespace

BodyPlan ElkPlan() {
    BodyPlan p;
    Material body = Shaded(kBody, kBelly, {0, -1, 0}, 0.45, 1.0, 0.1);
    // The pale rump is the back of the hips' and haunches' own coat, so it
    // grows out of the body instead of sitting on it; a darker edge runs
    // down the back of the thighs.
    Material rump = Shaded(kBody, kRump, {-1, 0.2, 0}, 0.42, 0.78, 0.07);
    Material haunch = Shaded(kBody, Mix(kRump, kBody, 0.15), {-1, 0.1, 0}, 0.45, 0.9, 0.08);
    Material shoulder = Shaded(Mix(kNeck, kBody, 0.45), kBody, {-1, 0.3, 0}, -0.3, 0.6, 0.1);
    p.chest = {
        {0.42, 1.13, 0}, {0.44, 0.4, 0.35}, Shaded(kNeck, kBody, {-1, 0.2, 0}, -0.1, 0.55, 0.12)};
    p.barrel = {{-0.1, 1.2, 0}, {0.6, 0.32, 0.38}, body};
    p.hips = {{-0.55, 1.27, 0}, {0.36, 0.27, 0.29}, rump, 0.1};
    p.withers = {
        {0.24, 1.43, 0}, {0.46, 0.12, 0.17}, Shaded(kNeck, kBody, {-1, 0, 0}, -0.2, 0.6), 0.08};
    p.masses = {
        // The brisket hangs low between the forelegs: a deep chest.
        {{0.66, 1.0, 0}, {0.2, 0.25, 0.24}, Coat(kNeck, 0.14)},
        // Shoulder blades sloping forward down to the point of the shoulder.
        {{0.42, 1.2, 0.17}, {0.26, 0.33, 0.16}, shoulder, -0.4, true},
        // Haunches: the round of the thigh behind the hind leg.
        {{-0.61, 1.12, 0.14}, {0.3, 0.34, 0.15}, haunch, 0.28, true},
        // The croup falls away gently to the tail.
        {{-0.6, 1.4, 0}, {0.33, 0.1, 0.17}, rump, 0.12},
    };
    p.neckBase = {0.62, 1.38, 0};
    p.neckLength = 0.6;
    p.neckRadiusBase = 0.26;
    p.neckFlatten = 1.1;
    p.neckRadiusTop = 0.14;
    p.neckCoat = Coat(kNeck, 0.16);
    p.mane = 0.3;
    p.maneCoat = Coat(Mix(kNeck, Rgb(34, 24, 16), 0.65), 0.3);
    // The face a shade lighter than the mane, so that it stands off the
    // dark neck and chest seen from in front.
    const Colour face = Mix(kNeck, kBody, 0.45);
    p.skull = {{0.1, 0, 0}, {0.18, 0.12, 0.1}, Coat(face, 0.08)};
    p.muzzle = {{0.37, -0.05, 0},
                {0.215, 0.1, 0.078},
                Shaded(face, Mix(kLegs, kBody, 0.15), {1, 0, 0}, 0, 0.9, 0.06),
                -0.1};
    p.headMasses = {
        // The cheek and the jaw under the eye.
        {{0.2, -0.07, 0}, {0.2, 0.095, 0.09}, Coat(face, 0.08), -0.1},
    };
    p.nose = Glossy(Rgb(30, 24, 20), 0.15);
    p.eye = Glossy(Rgb(15, 12, 10), 0.6);
    p.eyeAt = {0.15, 0.05, 0.086};
    p.eyeSize = 0.024;
    p.eyeRing = Rgb(136, 108, 78);
    p.nostrilAt = {0.56, -0.05, 0.055};
    p.mouthFrom = {0.41, -0.13, 0.055};
    p.mouthTo = {0.57, -0.12, 0.045};
    p.earAt = {-0.02, 0.08, 0.07};
    p.earSize = {0.17, 0.07, 0.028};
    p.earSpread = 1.05;
    p.earCoat = Coat(Mix(kNeck, kBody, 0.4), 0.06);
    p.earInside = Rgb(150, 128, 100);
    p.tailRoot = {-0.9, 1.35, 0};
    p.tailLength = 0.1;
    p.tailRadius = 0.05;
    p.tailCoat = Coat(kRump, 0.05);
    LegBuild front;
    front.root = {0.48, 1.19, 0.19};
    front.upper = 0.36;
    front.lower = 0.42;
    front.cannon = 0.34;
    front.pastern = 0.1;
    front.rUpper = 0.15;
    front.rLower = 0.082;
    front.rCannon = 0.052;
    front.front = true;
    front.coat = Coat(kNeck, 0.12);
    front.lowerCoat = Coat(kLegs, 0.08);
    front.hoof = Glossy(Rgb(26, 24, 24), 0.3);
    LegBuild hind = front;
    hind.root = {-0.56, 1.22, 0.2};
    hind.upper = 0.4;
    hind.lower = 0.46;
    hind.cannon = 0.42;
    hind.rUpper = 0.2;
    hind.rLower = 0.1;
    hind.rCannon = 0.054;
    hind.front = false;
    hind.coat = Coat(kBody, 0.1);
    hind.lowerCoat = Coat(kLegs, 0.08);
    p.frontLeg = front;
    p.hindLeg = hind;
    p.vital = {0.4, 1.1, 0};
    p.gait.walkStride = 0.55;
    p.gait.runStride = 1.45;
    p.gait.runReach = 0.9;
    p.gait.runLift = 0.26;
    // Going away the head rides high over the mane, so that the face and
    // ears show above the neck from behind.
    p.gait.awayLift = 1.6;
    p.pixelsPerMetre = 50;
    p.headExtras = ElkAntlers;
    return p;
}

} // namespace art
