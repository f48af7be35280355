// A posable four-legged body made of ellipsoids. Every species (species.h)
// describes its proportions, colours and extras (antlers, horns, hump) on top
// of this rig, so that all views and frames of one species are one animal.
//
// Body frame: x forward, y up, z towards the animal's right side, origin on
// the ground below the middle of the body. Distances in metres.
#pragma once

#include "tools/assetgen/art/render/model.h"

#include <array>
#include <functional>

namespace art {

// One leg: the root joint (shoulder or hip) and the lengths of its bones.
// Front legs bend their elbow backwards; hind legs their stifle forwards.
struct LegBuild {
    Vec3 root;
    double upper = 0.4, lower = 0.4, cannon = 0.3, pastern = 0.1;
    double rUpper = 0.12, rLower = 0.07, rCannon = 0.045;
    bool front = true;
    bool paw = false; // bears: a flat paw instead of a hoof
    // Where down the leg (share of its length) the coat turns into the lower
    // leg's colour, and over how much of it.
    double blendFrom = 0.3, blendSpan = 0.3;
    // The colour also runs on within each piece of the leg, not in steps
    // from piece to piece (a long blend over few pieces shows the steps).
    bool smoothBlend = false;
    // When set, no piece of a bone is longer than this: thick legs of many
    // short pieces show no creases where the pieces meet.
    double pieceLength = 0;
    // How much thicker than usual the claws of a paw are drawn.
    double clawScale = 1;
    Material coat, lowerCoat, hoof;
};

// Where a leg's foot is and how its lowest bone is turned, in the body frame.
struct LegPose {
    double footX = 0;  // relative to the root's x
    double footY = 0;  // height of the sole above the ground
    double cannon = 0; // angle of the cannon bone from vertical, + = lower end forward
    double spread = 0; // sideways offset of the foot from the root, + = outwards
};

struct Pose {
    double drop = 0;             // how far the body has sunk from standing height
    double pitch = 0;            // body nose-up rotation (radians)
    double roll = 0;             // body rotation about its long axis, + = right side down
    double sway = 0;             // small sideways tilt of the body when walking
    double flex = 0;             // spine at a gallop: + stretched out, - gathered
    std::array<LegPose, 4> legs; // front left, front right, hind left, hind right
    double neck = 0.7;           // neck angle above horizontal
    double head = 0.5;           // head angle below the neck line
    double headTurn = 0;         // head turned towards the viewer (+) or away
    double neckTurn = 0;         // neck swung sideways towards the right (+) or left
    double headRoll = 0;         // head rolled about its length, against the body's roll
    double tail = 0;             // tail raised
    double ears = 0;             // ear flick
    double breath = 0;           // chest swell, -1..1
    bool feetOnBody = false;     // feet given in the trunk's frame (lying animals)
    bool withLegs = true;        // off for a trophy mount
};

// Left legs are on the -z side. Index constants for Pose::legs.
enum LegIndex { FrontLeft = 0, FrontRight = 1, HindLeft = 2, HindRight = 3 };

// The joints of one leg in its pose: shoulder or hip, elbow or stifle,
// knee or hock, fetlock, and the sole on the ground.
struct LegJoints {
    Vec3 root, mid, knee, fetlock, sole;
};
LegJoints SolveLeg(const LegBuild& leg, const LegPose& pose, bool leftSide);

// Adds one leg in its pose to `model`; returns the hoof's ground point.
Vec3 AddLeg(Model& model, const LegBuild& leg, const LegPose& pose, bool leftSide);

// The joint positions of a two-bone chain from `root` reaching `target`,
// bending towards +x (bendForward) or -x. Points lie in the root's z plane.
Vec3 SolveKnee(Vec3 root, Vec3 target, double upper, double lower, bool bendForward);

} // namespace art
