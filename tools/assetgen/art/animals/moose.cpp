// The bull moose: near-black body on long pale legs, a high shoulder hump, a
// long overhanging muzzle with the bell beneath, and broad palmate antlers.
#include "tools/assetgen/art/animals/animal_kinds.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

const Colour kBody = Rgb(68, 52, 40);
const Colour kHump = Rgb(50, 39, 31);
const Colour kLegs = Rgb(142, 128, 110);
const Colour kMuzzle = Rgb(98, 76, 56);
const Colour kPalmRoot = Rgb(72, 65, 56);
const Colour kPalm = Rgb(114, 104, 90);
const Colour kPalmRim = Rgb(62, 56, 48);
const Colour kTine = Rgb(196, 182, 152);

double SmoothStep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

Material Bone(Colour c) {
    Material m = Glossy(c, 0.16);
    // A faint grain running out along the palm: the ridged, polished
    // surface of antler, with no speckle to muddy the plate's shading.
    m.fur = 0.03;
    m.furScale = 34;
    m.glow = 0.35;
    m.keepWhole = true;
    return m;
}

// One cupped antler plate: a surface spanned from the beam's end `root`
// along `out` (its length) and `across` (its breadth), dished towards
// `up` at the rim like a hand held palm up, built of a few broad, thin,
// overlapping lenses, so that it shades as one solid plate; points stand
// on its far rim.
struct Plate {
    Vec3 root, out, across, up;
    double length, breadth;
    // How the plate widens from the beam (0) to the rim (1).
    double (*halfWidth)(double u);
    double cupOut, cupAcross;

    Vec3 at(double u, double v) const {
        double w = halfWidth(u) * breadth;
        return root + out * (length * u) + across * (v * w + 0.25 * breadth * u * u) +
               up * (cupOut * u * u + cupAcross * v * v);
    }
    Vec3 normal(double u, double v) const {
        Vec3 du = at(u + 0.01, v) - at(u - 0.01, v);
        Vec3 dv = at(u, v + 0.01) - at(u, v - 0.01);
        Vec3 n = Normalize(Cross(du, dv));
        return Dot(n, up) < 0 ? n * -1 : n;
    }
};

void AddPlate(Model& m, const Plate& p, int nu, int nv) {
    for (int i = 0; i <= nu; ++i)
        for (int j = 0; j <= nv; ++j) {
            double u = double(i) / nu, v = -1 + 2.0 * j / nv;
            Vec3 c = p.at(u, v);
            Vec3 n = p.normal(u, v);
            Vec3 du = Normalize(p.at(u + 0.01, v) - p.at(u - 0.01, v));
            Basis axes = AlongAxis(du, n);
            // Disc frame: x along the plate's length, y its normal; the
            // thin axis is y.
            Ellipsoid e;
            e.centre = c;
            e.axes = {axes.x, axes.z, axes.y};
            double w = p.halfWidth(u) * p.breadth;
            e.radii = {p.length / nu * 1.3, w / nv * 1.6 + 0.015, 0.045};
            // Darker where the beam joins, paler over the palm's face, a
            // dark bone-brown again along its edges.
            double rim = std::max(u, std::fabs(v) * (0.4 + 0.6 * u));
            Colour face = Mix(kPalmRoot, kPalm, SmoothStep(u * 2.5));
            Colour tone = Mix(face, kPalmRim, SmoothStep((rim - 0.6) / 0.4));
            e.material = Bone(tone);
            // Each lens shades as a piece of one flat plate.
            e.material.flat = 0.8;
            e.material.twoSided = true;
            m.add(e);
        }
}

// A point from `from` reaching along `dir`, tapering to a pale tip.
void AddTine(Model& m, Vec3 from, Vec3 dir, double length, double radius) {
    const int pieces = 3;
    for (int i = 0; i < pieces; ++i) {
        double t0 = double(i) / pieces, t1 = double(i + 1) / pieces;
        double r = radius * (1 - 0.85 * (t0 + t1) / 2);
        m.addSegment(from + dir * (length * t0), from + dir * (length * t1), r,
                     Bone(Mix(kPalmRim, kTine, t1 * t1)), 0.7, Cross(dir, {0, 0, 1}), 0.7);
    }
}

double MainPalmWidth(double u) {
    // Narrow at the beam, broad over most of the plate, a little
    // narrower at the rim where the points part.
    return 0.3 + 0.7 * SmoothStep(u / 0.5) - 0.15 * SmoothStep((u - 0.75) / 0.25);
}

double BrowPalmWidth(double u) {
    return 0.45 + 0.55 * SmoothStep(u / 0.6);
}

void MooseHead(Model& m, const HeadFrame& head, const Pose&) {
    // The bell: a flap of skin and hair hanging straight down from the
    // throat, whichever way the head is carried.
    Vec3 down = head.axes.applyInverse({0, -1, 0});
    Vec3 throat{0.1, -0.13, 0};
    AddBeam(m, head, {throat, throat + down * 0.18 + Vec3{-0.02, 0, 0}, throat + down * 0.4}, 0.085,
            0.05, Coat(Rgb(62, 48, 38), 0.2), 0.5);
    // The overhanging upper lip that makes the moose's nose droop.
    m.addBall(head.at({0.72, -0.12, 0}), {0.17, 0.16, 0.14}, head.axes, Coat(kMuzzle, 0.08));
    // The antlers are set in a frame that keeps the skull's attitude but
    // stands level when the head is carried normally.
    HeadFrame upright = head;
    upright.axes = RotateZ(0.8).then(head.axes);
    upright.origin = head.at({0.02, 0.1, 0});
    for (double s : {-1.0, 1.0}) {
        auto P = [s](double x, double y, double z) { return Vec3{x, y, z * s}; };
        auto W = [&](double x, double y, double z) { return upright.axes.apply(P(x, y, z)); };
        // A short, thick beam straight out to the side from the skull.
        Vec3 base = P(-0.04, 0.1, 0.22);
        AddBeam(m, upright, {P(0, 0.02, 0.06), P(-0.02, 0.07, 0.15), base}, 0.055, 0.05,
                Bone(kPalmRoot));
        Vec3 root = upright.at(base);
        // The main palm reaches out, back and up; its rim curls up, so that
        // it shows broad from the side, the front and behind.
        Vec3 out = Normalize(W(-0.5, 0.45, 0.82));
        Vec3 back = W(-1, 0.9, 0);
        Vec3 across = Normalize(back - out * Dot(back, out));
        Vec3 up = Normalize(Cross(across, out));
        if (up.y < 0)
            up = up * -1;
        Plate main{root, out, across, up, 0.64, 0.26, MainPalmWidth, 0.16, 0.05};
        AddPlate(m, main, 5, 4);
        // The points: along the far rim and the back edge's outer half,
        // each standing out of the rim and a little up.
        const int kPoints = 7;
        for (int k = 0; k < kPoints; ++k) {
            double f = double(k) / (kPoints - 1);
            // From the front corner of the far rim round to the back edge.
            const double c = 0.35;
            double u = f < c ? 1.0 : 1.0 - 0.7 * ((f - c) / (1 - c));
            double v = f < c ? -0.85 + 1.85 * (f / c) : 1.0;
            Vec3 edge = main.at(u * 0.97, v);
            Vec3 outward = f < c ? Normalize(main.at(1.02, v) - main.at(0.98, v))
                                 : Normalize(main.at(u, 1.1) - main.at(u, 0.9));
            Vec3 dir = Normalize(outward + main.normal(u, v) * 0.6);
            double length = 0.22 + 0.05 * ((k * 5) % 3);
            AddTine(m, edge, dir, length, 0.09);
        }
        // The brow palm: a smaller plate forward over the eye, forking into
        // three points.
        Vec3 fwd = Normalize(W(1, 0.2, 0.55));
        Vec3 rise = W(0, 1, 0);
        Vec3 side = Normalize(rise - fwd * Dot(rise, fwd));
        Vec3 face = Normalize(Cross(fwd, side));
        if (face.y < 0)
            face = face * -1;
        Plate brow{root, fwd, side, face, 0.2, 0.07, BrowPalmWidth, 0.03, 0.015};
        AddPlate(m, brow, 3, 1);
        for (double v : {-0.8, 0.0, 0.8}) {
            Vec3 dir = Normalize(fwd + side * (0.45 * v + 0.25));
            AddTine(m, brow.at(0.95, v), dir, 0.08, 0.03);
        }
    }
}

} // namespace

BodyPlan MoosePlan() {
    BodyPlan p;
    Material body = Shaded(kBody, kHump, {0, -1, 0}, 0.2, 0.9, 0.26);
    body.sheen = 0.08;
    // High withers over a deep chest, the back falling away to lower hips:
    // the moose's slope from shoulder to rump.
    p.chest = {{0.45, 1.83, 0}, {0.5, 0.4, 0.5}, Coat(kHump, 0.14)};
    p.barrel = {{-0.08, 1.8, 0}, {0.64, 0.36, 0.45}, body};
    p.hips = {{-0.62, 1.83, 0}, {0.38, 0.32, 0.52}, body, 0.08};
    p.withers = {{0.2, 2.11, 0}, {0.66, 0.23, 0.34}, Coat(kHump, 0.16), 0.14};
    p.masses = {
        {{0.72, 1.68, 0}, {0.22, 0.26, 0.22}, Coat(kHump, 0.14)},
        {{0.45, 1.82, 0.27}, {0.3, 0.38, 0.18}, Coat(kHump, 0.14), -0.45, true},
        {{-0.68, 1.76, 0.25}, {0.32, 0.35, 0.2}, body, 0.2, true},
        // The hams running down to the stifle, the forearms' heavy tops.
        {{-0.6, 1.46, 0.29}, {0.24, 0.3, 0.13}, body, 0.3, true},
        {{0.54, 1.48, 0.27}, {0.19, 0.28, 0.12}, Coat(kHump, 0.14), -0.1, true},
        // The hump over the shoulders, the back falling away behind it.
        {{0.3, 2.32, 0}, {0.46, 0.23, 0.22}, Coat(kHump, 0.16), 0.22},
    };
    p.neckBase = {0.72, 2, 0};
    p.neckLength = 0.62;
    p.neckRadiusBase = 0.33;
    p.neckRadiusTop = 0.25;
    p.neckCoat = Coat(kHump, 0.16);
    p.skull = {{0.12, 0, 0}, {0.23, 0.15, 0.125}, Coat(kHump, 0.1)};
    p.muzzle = {{0.47, -0.05, 0}, {0.32, 0.17, 0.135}, Coat(kMuzzle, 0.08), -0.08};
    p.nose = Coat(Rgb(70, 52, 40), 0.08);
    p.eye = Glossy(Rgb(14, 11, 9), 0.6);
    p.eyeAt = {0.2, 0.035, 0.1};
    p.eyeRing = Rgb(66, 50, 38);
    p.eyeSize = 0.038;
    p.nostrilAt = {0.82, -0.1, 0.1};
    p.mouthFrom = {0.56, -0.21, 0.08};
    p.mouthTo = {0.78, -0.22, 0.07};
    p.earInside = Rgb(96, 80, 66);
    p.earAt = {-0.15, -0.05, 0.1};
    p.earSize = {0.2, 0.075, 0.03};
    p.earSpread = 1.6;
    p.earCoat = Coat(kBody, 0.08);
    p.tailRoot = {-0.98, 1.86, 0};
    p.tailLength = 0.14;
    p.tailRadius = 0.05;
    p.tailCoat = Coat(kBody, 0.08);
    LegBuild front;
    front.root = {0.55, 1.72, 0.27};
    front.upper = 0.42;
    front.lower = 0.6;
    front.cannon = 0.62;
    front.pastern = 0.12;
    front.rUpper = 0.26;
    front.rLower = 0.118;
    front.rCannon = 0.068;
    front.front = true;
    front.coat = Coat(kHump, 0.12);
    front.lowerCoat = Coat(kLegs, 0.08);
    // The pale stockings fade in from the knee and hock down.
    front.blendFrom = 0.4;
    front.blendSpan = 0.35;
    front.smoothBlend = true;
    front.pieceLength = 0.06;
    front.hoof = Glossy(Rgb(40, 34, 30), 0.25);
    LegBuild hind = front;
    hind.root = {-0.62, 1.74, 0.27};
    hind.upper = 0.52;
    hind.lower = 0.64;
    hind.cannon = 0.67;
    hind.rUpper = 0.3;
    hind.rLower = 0.12;
    hind.rCannon = 0.069;
    hind.front = false;
    hind.coat = body;
    p.frontLeg = front;
    p.hindLeg = hind;
    p.vital = {0.45, 1.64, 0};
    p.headExtras = MooseHead;
    p.gait.neck = 0.18;
    p.gait.head = -0.45;
    p.gait.walkStride = 0.7;
    p.gait.walkLift = 0.14;
    p.gait.runStride = 1.3;
    p.gait.runLift = 0.3;
    p.gait.trot = true;
    p.gait.runNeck = 0.28;
    p.gait.runHead = -0.25;
    p.gait.restDrop = 1.28;
    p.gait.deadHeadRoll = 0.6;
    // A raised head would turn the palms edge-on to a viewer behind.
    p.gait.awayLift = 0.2;
    p.pixelsPerMetre = 40;
    return p;
}

} // namespace art
