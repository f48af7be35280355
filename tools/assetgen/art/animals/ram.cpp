// The bighorn ram: grey-brown with a white rump, belly and muzzle, dark
// legs, and the massive horns that curl back, down and forward round the ears.
#include "tools/assetgen/art/animals/animal_kinds.h"

namespace art {

namespace {

const Colour kCoat = Rgb(134, 106, 80);
const Colour kDark = Rgb(80, 63, 49);
const Colour kLeg = Rgb(108, 90, 72);
const Colour kWhite = Rgb(242, 232, 206);
const Colour kHorn = Rgb(166, 142, 106);
const Colour kHornTip = Rgb(204, 186, 150);
const Colour kHornShadow = Rgb(70, 54, 40);

void RamHorns(Model& m, const HeadFrame& head, const Pose&) {
    HeadFrame upright = head;
    upright.axes = RotateZ(0.9).then(head.axes);
    upright.origin = head.at({0.02, 0.07, 0});
    Material horn = Shaded(kHorn, kHornTip, {1, 0, 0}, 0.6, 1.4, 0.06);
    horn.gloss = 0.12;
    horn.blend = false;
    horn.keepWhole = true;
    horn.glow = 0.12;
    horn.furScale = 40;
    for (double s : {-1.0, 1.0}) {
        auto P = [s](double x, double y, double z) { return Vec3{x, y, z * s}; };
        // Back over the ear, down behind the jaw and forward again, flaring
        // out from the head as it turns so that the curls stand beside the
        // face seen from in front or behind; the blunt tip ends beside the
        // cheek below the eye. The lower turn and the tip swing furthest
        // out, so that the curl reads as a curl from behind too.
        const std::vector<Vec3> curl = {
            P(0.02, 0.02, 0.07),  P(-0.08, 0.1, 0.14),  P(-0.2, 0.08, 0.21),  P(-0.26, -0.03, 0.26),
            P(-0.2, -0.16, 0.29), P(-0.08, -0.2, 0.28), P(0.03, -0.16, 0.28), P(0.07, -0.11, 0.31)};
        AddBeam(m, upright, curl, 0.095, 0.045, horn, 1.0, 0.0);
        AddBeamEdge(m, upright, curl, 0.095, 0.045, P(-0.14, -0.05, 0.25), kHornShadow);
    }
}

} // namespace

BodyPlan RamPlan() {
    BodyPlan p;
    Material coat = Shaded(kCoat, kDark, {0, -1, 0}, 0.3, 0.9, 0.1);
    // The white belly and rump grow out of the coat's own colour.
    Material belly = Shaded(kCoat, Mix(kWhite, kCoat, 0.62), {0, -1, 0}, 0.65, 0.95, 0.08);
    // The white rump patch is the back of the hips' own coat, flat and matte.
    Material rump = Shaded(kCoat, Mix(kWhite, kCoat, 0.16), {-1, -0.2, 0}, 0.4, 0.72, 0.05);
    Material shoulder = Shaded(kCoat, kDark, {0, -1, 0}, 0.1, 0.9, 0.1);
    Material haunch = Shaded(kCoat, Mix(kWhite, kCoat, 0.1), {-1, 0, 0}, 0.32, 0.7, 0.05);
    // The white patch stays warm in the shade seen from behind: the cool
    // back light barely catches it.
    haunch.rim = 0.3;
    rump.rim = 0.3;
    // A deep chest, the belly rising to a tucked flank, a round rump.
    // A short, deep body: the trunk barely longer than the ram is tall.
    p.chest = {{0.27, 0.76, 0},
               {0.32, 0.31, 0.26},
               Shaded(kCoat, Mix(kDark, kCoat, 0.4), {0, -1, 0}, 0.0, 0.9, 0.1)};
    p.barrel = {{-0.02, 0.8, 0}, {0.31, 0.25, 0.28}, belly};
    p.hips = {{-0.29, 0.84, 0}, {0.26, 0.21, 0.23}, rump, -0.12};
    p.withers = {{0.2, 0.97, 0}, {0.28, 0.1, 0.15}, Coat(kCoat, 0.1), 0.06};
    p.masses = {
        // A deep, heavy chest and brisket.
        {{0.4, 0.63, 0}, {0.17, 0.2, 0.17}, Coat(Mix(kDark, kCoat, 0.35), 0.1)},
        {{0.28, 0.84, 0.11}, {0.21, 0.25, 0.13}, shoulder, -0.4, true},
        {{-0.36, 0.77, 0.08}, {0.21, 0.25, 0.14}, haunch, 0.35, true},
        {{-0.35, 0.99, 0}, {0.22, 0.07, 0.14}, Coat(kCoat, 0.1), 0.12},
    };
    // A short, thick neck that carries the weight of the horns.
    p.neckBase = {0.43, 0.9, 0};
    p.neckLength = 0.4;
    p.neckRadiusBase = 0.21;
    p.neckRadiusTop = 0.14;
    p.neckCoat = Coat(kCoat, 0.12);
    // A long face reaching out in front of the curl.
    p.skull = {{0.07, 0, 0}, {0.14, 0.1, 0.085}, Coat(kCoat, 0.06)};
    // A short, blunt muzzle, pale from the mouth forward.
    p.muzzle = {{0.22, -0.025, 0},
                {0.135, 0.082, 0.066},
                Shaded(kCoat, Mix(kWhite, kCoat, 0.2), {1, -0.3, 0}, -0.3, 0.35, 0.04)};
    p.nose = Coat(Rgb(176, 166, 154), 0.05);
    p.noseScale = 0.6;
    p.eye = Glossy(Rgb(30, 22, 10), 0.6);
    p.eyeAt = {0.1, 0.035, 0.07};
    p.nostrilAt = {0.34, -0.015, 0.035};
    p.mouthFrom = {0.25, -0.075, 0.04};
    p.mouthTo = {0.35, -0.06, 0.03};
    p.earInside = Rgb(190, 176, 156);
    p.eyeSize = 0.018;
    p.eyeRing = Rgb(150, 132, 110);
    p.earAt = {-0.03, 0.05, 0.07};
    p.earSize = {0.07, 0.03, 0.015};
    p.earCoat = Coat(kCoat, 0.05);
    p.tailRoot = {-0.55, 0.86, 0};
    p.tailLength = 0.12;
    p.tailRadius = 0.045;
    p.tailCoat = Coat(kDark, 0.06);
    LegBuild front;
    front.root = {0.3, 0.765, 0.165};
    front.upper = 0.22;
    front.lower = 0.28;
    front.cannon = 0.22;
    front.pastern = 0.07;
    front.rUpper = 0.125;
    front.rLower = 0.072;
    front.rCannon = 0.052;
    front.front = true;
    front.coat = Coat(kDark, 0.1);
    front.lowerCoat = Shaded(kLeg, kWhite, {-1, 0, 0}, 0.4, 0.95, 0.06);
    front.hoof = Glossy(Rgb(40, 34, 30), 0.25);
    LegBuild hind = front;
    hind.root = {-0.31, 0.8, 0.15};
    hind.upper = 0.28;
    hind.lower = 0.32;
    hind.cannon = 0.26;
    hind.rUpper = 0.15;
    hind.rLower = 0.08;
    hind.rCannon = 0.052;
    hind.front = false;
    hind.coat = coat;
    p.frontLeg = front;
    p.hindLeg = hind;
    p.vital = {0.25, 0.71, 0};
    p.headExtras = RamHorns;
    p.gait.neck = 0.85;
    p.gait.head = 0.45;
    p.gait.walkStride = 0.34;
    p.gait.walkLift = 0.08;
    // Sheep bound: a long stride for the short legs, a strongly flexing
    // spine.
    p.gait.runStride = 0.9;
    p.gait.runLift = 0.24;
    p.gait.runFlex = 1.2;
    p.gait.runNeck = 0.45;
    p.gait.restDrop = 0.54;
    // Dead, the head lies propped on the curl, nearly in profile, so that
    // the curl shows beside the face rather than as a disc under it.
    p.gait.deadNeckDrop = 0;
    p.gait.deadHeadRoll = 1.2;
    // Dozing, the ram holds its face up out of the curl and clear of the
    // folded forelegs.
    p.gait.dozeNeck = 0.12;
    p.pixelsPerMetre = 66;
    return p;
}

} // namespace art
