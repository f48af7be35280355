// Poses over time: the walking and running cycles, standing, the two resting
// postures and the collapse, for any species' gait.
#pragma once

#include "tools/assetgen/art/animals/quadruped.h"

namespace art {

enum class Action { Stand, Walk, Run, RestAlert, RestAsleep, Die };

struct Gait {
    double walkStride = 0.5, walkLift = 0.1;
    double runStride = 1.0, runLift = 0.22;
    double runReach = 0; // how far a galloping foreleg swings its hoof forward before landing
    double walkBob = 0.025, runBob = 0.035; // how far the body dips in a stride
    double runFlex = 1;                     // how far the spine stretches and gathers at a gallop
    bool trot = false;                      // runs at a trot (moose) instead of a gallop
    double neck = 0.75, head = 0.5;         // usual carriage
    double runNeck = 0.35, runHead = 0.3;
    double restDrop = 0.7;  // body sinks this far when bedded
    double frontFold = 0.3; // cannon length of the folded foreleg reaches back this far
    double dozeNeck = -0.1; // neck angle of a dozing animal, its chin just off the ground
    double liftedCannonFront = 1.0, liftedCannonHind = 0.7;
    double hockAngle = 0.12;    // standing, the hind cannon's slope forward from the hock
    double deadRoll = -1.5;     // lying on its side, legs to the viewer
    double deadHeadRoll = 0.2;  // the head rolled back from the body's roll
    double deadNeckDrop = 0.05; // the dead animal's neck swung down to the ground
    double awayLift = 1;        // how much of the raised head walking away the species shows
    bool plantigrade = false;   // bears: flat paws, less fold
    // The build's legs (from GaitFor): where the shoulder and hip joints sit
    // and how long the legs are, so that lying and falling poses fit the
    // species.
    Vec3 frontRoot{0.48, 1.19, 0.15}, hindRoot{-0.56, 1.22, 0.16};
    double frontLength = 1.2, hindLength = 1.35;
    // How far the trunk sinks to lie on its side on the ground.
    double deadDrop = 0.75;
};

// The pose at time t (0..1 over the cycle; for Die 0 standing, 1 dead).
Pose PoseAt(const Gait& gait, Action action, double t);

} // namespace art
