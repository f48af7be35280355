// The proportions and colours of one species on the four-legged rig, and the
// function that turns a pose into a model. Extras that only one species has
// (antlers, palms, horns, the bear's hump) are added by the species through
// the two hooks, in the head's frame or the body's.
#pragma once

#include "tools/assetgen/art/animals/motion.h"
#include "tools/assetgen/art/animals/quadruped.h"

#include <array>
#include <functional>
#include <vector>

namespace art {

struct Blob {
    Vec3 centre, radii;
    Material material;
    double tilt = 0;     // rotation about z (nose-up)
    bool paired = false; // one on each side, at +z and -z
};

// The head's own frame, handed to the head hook: x towards the nose, y up
// from the skull, z to the animal's right; origin at the poll (top of the
// neck), in body-frame coordinates after the pose.
struct HeadFrame {
    Vec3 origin;
    Basis axes;
    Vec3 at(Vec3 local) const { return origin + axes.apply(local); }
};

struct BodyPlan {
    Blob chest, barrel, hips, withers;
    // Further masses of the trunk that shape the outline: brisket, shoulder
    // blades, loin, haunches, croup.
    std::vector<Blob> masses;
    Vec3 neckBase; // where the neck leaves the chest
    double neckLength = 0.6, neckRadiusBase = 0.22, neckRadiusTop = 0.14;
    double neckFlatten = 0.8;
    Material neckCoat;
    // A mane or dewlap hanging under the neck: how far below the neck line
    // it reaches at the chest (0: none).
    double mane = 0;
    Material maneCoat;
    Blob skull, muzzle; // in the head frame
    Material nose, eye;
    double noseScale = 1;
    Vec3 eyeAt{0.12, 0.04, 0.1};
    double eyeSize = 0.025;
    // Features set as pixels (head frame): the nostril on the side of the
    // nose and the pale or dark inside of the ear.
    Vec3 nostrilAt{0.5, -0.02, 0.06};
    Colour nostril = Rgb(20, 16, 14);
    Colour eyeRing = Rgb(120, 100, 80);
    Colour earInside = Rgb(60, 46, 36);
    Colour mouth = Rgb(30, 24, 20);
    Vec3 mouthFrom{0.4, -0.1, 0.05}, mouthTo{0.55, -0.09, 0.04};
    // Extra shapes of the head in its frame (jaw, brow, cheek).
    std::vector<Blob> headMasses;
    Vec3 earAt{-0.02, 0.1, 0.08};
    Vec3 earSize{0.1, 0.04, 0.025};
    double earSpread = 0.7; // ear angle outwards from upright
    Material earCoat;
    Vec3 tailRoot;
    double tailLength = 0.15, tailRadius = 0.05;
    Material tailCoat;
    LegBuild frontLeg, hindLeg;
    // Heart and lungs, in the body frame, used for the framing of each view.
    Vec3 vital;
    Gait gait;
    // Pixels per metre the species is drawn at when every view allows it.
    double pixelsPerMetre = 50;
    std::function<void(Model&, const HeadFrame&, const Pose&)> headExtras;
    std::function<void(Model&, const Pose&)> bodyExtras;
};

// The species' gait with the measures of its legs filled in.
Gait GaitFor(const BodyPlan& plan);

// The species in the pose, in the body frame, feet on y = 0 when standing.
Model BuildAnimal(const BodyPlan& plan, const Pose& pose);
// Where a body-frame point of the trunk (such as the vital point) lies after
// the pose moves the trunk.
Vec3 PosedTrunkPoint(const Pose& pose, Vec3 p);
// The joints of the four legs (Pose::legs order) where BuildAnimal puts
// them, in the body frame.
std::array<LegJoints, 4> PosedLegs(const BodyPlan& plan, const Pose& pose);

Material Coat(Colour c, double fur = 0.1);
Material Shaded(Colour top, Colour bottom, Vec3 axis, double t0, double t1, double fur = 0.1);
Material Glossy(Colour c, double gloss);

} // namespace art
