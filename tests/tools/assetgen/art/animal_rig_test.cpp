// The four-legged rig in the poses the animal files are drawn from: legs
// that reach the ground without being stretched, and joints that bend the
// way a deer's, a sheep's or a bear's do.
#include "tools/assetgen/art/animals/animal_kinds.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace art {
namespace {

const Species kAll[] = {Species::Bear, Species::Ram, Species::Elk, Species::Moose};

// Which side of the line from a to b the point p lies on, seen from the
// animal's right: negative behind a downward line, positive in front.
double Side(Vec3 a, Vec3 b, Vec3 p) {
    Vec3 d = b - a, m = p - a;
    return d.x * m.y - d.y * m.x;
}

struct Frames {
    Action action;
    int count;
};
const Frames kMoving[] = {{Action::Stand, 12}, {Action::Walk, 8}, {Action::Run, 6}};

TEST(AnimalRig, EveryStandingLegReachesTheGroundUnstretched) {
    // A foot on the ground is planted by the leg above it: the upper and
    // lower bones together span the distance from the shoulder or hip to the
    // knee or hock. Standing, all four feet are down; walking, at least a
    // fore and a hind foot carry the body in every frame.
    for (Species s : kAll) {
        BodyPlan plan = PlanOf(s);
        for (Action action : {Action::Stand, Action::Walk})
            for (int f = 0; f < 12; ++f) {
                Pose pose = PoseAt(plan.gait, action, f / 12.0);
                auto legs = PosedLegs(plan, pose);
                int front = 0, hind = 0;
                for (int i = 0; i < 4; ++i) {
                    if (pose.legs[std::size_t(i)].footY > 0)
                        continue;
                    const LegBuild& build = i < 2 ? plan.frontLeg : plan.hindLeg;
                    const LegJoints& j = legs[std::size_t(i)];
                    Vec3 reach = j.knee - j.root;
                    EXPECT_LE(std::hypot(reach.x, reach.y), build.upper + build.lower + 1e-3)
                        << NameOf(s) << " leg " << i << " frame " << f;
                    EXPECT_NEAR(j.sole.y, 0.0, 0.005) << NameOf(s) << " leg " << i;
                    (i < 2 ? front : hind) += 1;
                }
                if (action == Action::Stand) {
                    EXPECT_EQ(front + hind, 4) << NameOf(s) << " frame " << f;
                } else {
                    EXPECT_GE(front, 1) << NameOf(s) << " walking frame " << f;
                    EXPECT_GE(hind, 1) << NameOf(s) << " walking frame " << f;
                }
            }
    }
}

TEST(AnimalRig, ElbowsPointBackAndStiflesForward) {
    // Front legs bend at the elbow behind the line from shoulder to knee,
    // hind legs at the stifle in front of the line from hip to hock, in
    // every frame of standing, walking and running.
    for (Species s : kAll) {
        BodyPlan plan = PlanOf(s);
        for (const Frames& fr : kMoving)
            for (int f = 0; f < fr.count; ++f) {
                Pose pose = PoseAt(plan.gait, fr.action, double(f) / fr.count);
                auto legs = PosedLegs(plan, pose);
                for (int i = 0; i < 4; ++i) {
                    const LegJoints& j = legs[std::size_t(i)];
                    double side = Side(j.root, j.knee, j.mid);
                    if (i < 2)
                        EXPECT_LT(side, 0) << NameOf(s) << " foreleg " << i << " frame " << f;
                    else
                        EXPECT_GT(side, 0) << NameOf(s) << " hind leg " << i << " frame " << f;
                }
            }
    }
}

TEST(AnimalRig, StandingHoovesAndPawsReachForwardOfTheFetlock) {
    // The pastern slopes down and forward to the hoof (the bear's paw lies
    // flat ahead of its wrist and heel): standing, no foot is drawn behind
    // its fetlock.
    for (Species s : kAll) {
        BodyPlan plan = PlanOf(s);
        auto legs = PosedLegs(plan, PoseAt(plan.gait, Action::Stand, 0));
        for (int i = 0; i < 4; ++i)
            EXPECT_GT(legs[std::size_t(i)].sole.x, legs[std::size_t(i)].fetlock.x)
                << NameOf(s) << " leg " << i;
    }
}

TEST(AnimalRig, TheDeadAnimalLiesOnTheGroundWithItsLegsOut) {
    // Lying dead on its side, the body rests on the ground instead of
    // floating over its legs; the lower fore and hind legs stretch out ahead
    // of the shoulder and behind the hip along the ground (legs pointing at
    // the viewer would be drawn as stubs on the body), and the upper pair
    // hangs down onto them instead of standing up in the air.
    for (Species s : kAll) {
        BodyPlan plan = PlanOf(s);
        Gait gait = GaitFor(plan);
        Pose pose = PoseAt(gait, Action::Die, 1);
        auto legs = PosedLegs(plan, pose);
        for (int i = 0; i < 4; ++i) {
            const LegJoints& j = legs[std::size_t(i)];
            double length = i < 2 ? gait.frontLength : gait.hindLength;
            double out = i < 2 ? j.sole.x - j.root.x : j.root.x - j.sole.x;
            bool lower = (i % 2 == 0) == (gait.deadRoll < 0);
            if (lower) {
                EXPECT_GT(out, 0.5 * length) << NameOf(s) << " leg " << i;
                EXPECT_LT(j.sole.y, 0.1 * length) << NameOf(s) << " leg " << i;
            } else {
                EXPECT_GT(out, 0.2 * length) << NameOf(s) << " leg " << i;
                EXPECT_LT(j.sole.y, 0.4 * length) << NameOf(s) << " leg " << i;
            }
        }
        pose.withLegs = false;
        double lowest = 1e9;
        const Model body = BuildAnimal(plan, pose);
        for (const Ellipsoid& e : body.parts()) {
            double reach =
                std::hypot(e.axes.x.y * e.radii.x, e.axes.y.y * e.radii.y, e.axes.z.y * e.radii.z);
            lowest = std::min(lowest, e.centre.y - reach);
        }
        EXPECT_LT(lowest, 0.02) << NameOf(s) << " lies above the ground";
        EXPECT_GT(lowest, -0.1) << NameOf(s) << " sinks into the ground";
    }
}

} // namespace
} // namespace art
