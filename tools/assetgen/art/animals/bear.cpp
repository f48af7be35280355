// The black bear: a heavy rounded body with a level back (no shoulder hump),
// a straight face with a lighter muzzle, round ears, thick legs on flat paws.
#include "tools/assetgen/art/animals/animal_kinds.h"

namespace art {

namespace {

const Colour kFur = Rgb(19, 17, 19);
const Colour kSheen = Rgb(39, 32, 31);
const Colour kMuzzle = Rgb(138, 110, 82);
const Colour kClaw = Rgb(150, 140, 124);

// The head drawn larger about its poll, the ears larger again: a bear's
// broad head and round ears must read at the size the game shows it.
void ScaleHead(BodyPlan& p, double k, double ears) {
    auto blob = [k](Blob& b) {
        b.centre = b.centre * k;
        b.radii = b.radii * k;
    };
    blob(p.skull);
    blob(p.muzzle);
    for (Blob& b : p.headMasses)
        blob(b);
    p.eyeAt = p.eyeAt * k;
    p.eyeSize *= k;
    p.nostrilAt = p.nostrilAt * k;
    p.mouthFrom = p.mouthFrom * k;
    p.mouthTo = p.mouthTo * k;
    p.earAt = p.earAt * k;
    p.earSize = p.earSize * (k * ears);
}

} // namespace

BodyPlan BearPlan() {
    BodyPlan p;
    Material fur = Shaded(kSheen, kFur, {0, -1, 0}, -0.6, 0.3, 0.42);
    fur.furScale = 26;
    fur.sheen = 0.14;
    // Black hair: the back light catches its edge, grey-brown, so that the
    // near legs and the head stand off the body.
    fur.rim = 0.95;
    // The face a shade lighter than the body, so that it reads against it.
    Material head = fur;
    head.base = Mix(kSheen, kMuzzle, 0.12);
    p.chest = {{0.3, 0.72, 0}, {0.38, 0.28, 0.35}, fur};
    p.barrel = {{-0.06, 0.72, 0}, {0.38, 0.3, 0.38}, fur};
    p.hips = {{-0.41, 0.74, 0}, {0.34, 0.31, 0.37}, fur};
    p.withers = {{0.2, 0.85, 0}, {0.36, 0.16, 0.25}, fur, -0.05};
    // The two rounds of the haunches, a crease between them seen from
    // behind, and the heavy shoulders of a bear's forelegs.
    p.masses = {
        {{-0.5, 0.69, 0.13}, {0.24, 0.27, 0.21}, fur, 0.1, true},
        {{0.32, 0.65, 0.17}, {0.2, 0.24, 0.16}, fur, -0.3, true},
    };
    p.neckBase = {0.52, 0.79, 0};
    p.neckLength = 0.3;
    p.neckRadiusBase = 0.23;
    p.neckRadiusTop = 0.18;
    p.neckFlatten = 0.95;
    p.neckCoat = fur;
    p.skull = {{0.06, 0, 0}, {0.19, 0.158, 0.185}, head};
    p.muzzle = {{0.26, -0.045, 0},
                {0.155, 0.112, 0.102},
                Shaded(kSheen, kMuzzle, {1, 0.3, 0}, -0.55, 0.45, 0.08)};
    Material tan = Coat(kMuzzle, 0.06);
    p.headMasses = {
        // The brow over the eyes, the broad cheeks, the tan bridge of the
        // straight face.
        {{0.07, 0.07, 0}, {0.12, 0.08, 0.13}, head},
        {{0.02, -0.04, 0.09}, {0.13, 0.1, 0.07}, head, 0, true},
        {{0.28, -0.005, 0}, {0.11, 0.062, 0.07}, tan, -0.08},
        // The chin and lower jaw, so that the muzzle ends blunt.
        {{0.24, -0.095, 0}, {0.11, 0.05, 0.06}, Coat(Rgb(92, 72, 56), 0.06), 0.05},
    };
    p.nose = Glossy(Rgb(20, 18, 18), 0.3);
    p.noseScale = 0.95;
    p.eye = Glossy(Rgb(10, 8, 8), 0.5);
    p.eyeAt = {0.19, 0.06, 0.1};
    p.eyeSize = 0.028;
    p.eyeRing = Rgb(52, 44, 40);
    p.nostrilAt = {0.375, -0.03, 0.03};
    p.mouthFrom = {0.18, -0.095, 0.045};
    p.mouthTo = {0.34, -0.088, 0.025};
    p.earInside = Rgb(70, 58, 52);
    p.earAt = {-0.03, 0.11, 0.115};
    p.earSize = {0.074, 0.076, 0.052};
    p.earSpread = 1.1;
    p.earCoat = fur;
    p.tailRoot = {-0.71, 0.77, 0};
    p.tailLength = 0.06;
    p.tailRadius = 0.045;
    p.tailCoat = fur;
    LegBuild front;
    front.root = {0.33, 0.65, 0.21};
    front.upper = 0.25;
    front.lower = 0.33;
    front.cannon = 0.07;
    front.pastern = 0.12;
    // A heavy forearm narrowing to the wrist over a broad paw.
    front.rUpper = 0.185;
    front.rLower = 0.095;
    front.rCannon = 0.08;
    front.front = true;
    front.paw = true;
    front.pieceLength = 0.025;
    // Long pale claws that show past the toes.
    front.clawScale = 1.8;
    // The legs catch a little more of the light than the body, so that
    // near and far legs part against the dark belly.
    Material legFur = fur;
    legFur.sheen = 0.22;
    legFur.rim = 1.35;
    front.coat = legFur;
    front.lowerCoat = legFur;
    front.hoof = Coat(kClaw, 0.1);
    LegBuild hind = front;
    hind.root = {-0.49, 0.65, 0.19};
    hind.upper = 0.27;
    hind.lower = 0.32;
    hind.cannon = 0.08;
    hind.pastern = 0.15;
    hind.rUpper = 0.215;
    hind.rLower = 0.1;
    hind.front = false;
    p.frontLeg = front;
    p.hindLeg = hind;
    p.vital = {0.26, 0.59, 0};
    p.gait.neck = 0.5;
    p.gait.head = -0.25;
    p.gait.walkStride = 0.4;
    p.gait.walkLift = 0.12;
    p.gait.runStride = 0.95;
    p.gait.runLift = 0.2;
    p.gait.runNeck = 0.1;
    p.gait.runHead = -0.6;
    p.gait.restDrop = 0.41;
    p.gait.plantigrade = true;
    // Dozing, the chin rests on the forepaws, the face clear of them.
    p.gait.dozeNeck = 0.0;
    // Dead, the head lies on its cheek on the ground.
    p.gait.deadNeckDrop = 0.15;
    p.gait.deadHeadRoll = 0.4;
    // Seen from the front or behind, the head is carried up off the chest.
    p.gait.awayLift = 1.8;
    p.gait.liftedCannonFront = 0.6;
    p.gait.liftedCannonHind = 0.4;
    p.pixelsPerMetre = 62;
    ScaleHead(p, 1.25, 1.12);
    return p;
}

} // namespace art
