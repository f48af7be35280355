/*
 * Checks how an animal's picture follows from its movement, and where its vital zone lies in that
 * picture. TargetView turns offset and velocity into one of eight views, numbered round a ring
 * with 2 the front and 6 the rear. TurnStep brings a view towards such a target,
 * ChooseAnimationFor makes a picture set and a mirror flag of action and view, and VitalZoneOf
 * gives the rectangle for the set. The rules are called directly with plain numbers, and the
 * random generators are seeded so that draws can be repeated.
 */
#include "animals/picture/choose_animation.h"
#include "animals/picture/target_view.h"
#include "animals/picture/turn_step.h"
#include "animals/picture/views.h"
#include "animals/picture/vital_zone.h"
#include "ids/animal_sets.h"
#include "plat/random.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace animal_action;
using namespace animal_set;

TEST(TurnStep, EveryPairTurnsTheShorterWayOneEighthAtATime) {
    for (int view = 0; view < 8; ++view)
        for (int target = 0; target < 8; ++target) {
            // Adding 8 keeps the remainder from going negative. From 1 to 6 is 5 ahead, so the
            // shortest way is 3 steps back: 0, 7, 6.
            const int ahead = (target - view + 8) % 8; // steps counter-clockwise
            const int shortest = std::min(ahead, 8 - ahead);
            int v = view, steps = 0;
            // The bound of 8 ends a turn that circles or swings to and fro, which then fails below
            // instead of hanging.
            while (v != target && steps < 8) {
                const int next = TurnStep(v, target);
                // One of the two differences must be 1: from 0 to 7 they are 7 and 1. A step that
                // does not move gives 0 and fails too.
                ASSERT_EQ(std::min((next - v + 8) % 8, (v - next + 8) % 8), 1);
                v = next;
                ++steps;
            }
            EXPECT_EQ(v, target) << view << "->" << target;
            EXPECT_EQ(steps, shortest) << view << "->" << target;
        }
    // Half a turn away always goes the decreasing way.
    EXPECT_EQ(TurnStep(6, 2), 5);
    EXPECT_EQ(TurnStep(2, 6), 1);
    EXPECT_EQ(TurnStep(1, 5), 0);
    // Across the seam between 7 and 0 a single step is enough, in both directions.
    EXPECT_EQ(TurnStep(0, 7), 7);
    EXPECT_EQ(TurnStep(7, 0), 0);
}

// An animal `distance` units due north of the hunter moving at an angle
// whose cosine with the line from the hunter is c, to the hunter's left
// (counter-clockwise) or right.
ViewGeometry Moving(double c, bool left, double distance) {
    // The sine that goes with c, so the velocity has length 1 and its cosine with the northward
    // offset is c itself. The max keeps a rounding error from putting a negative number under the
    // root.
    const double s = std::sqrt(std::max(0.0, 1 - c * c));
    ViewGeometry g;
    g.offsetX = 0;
    g.offsetY = distance;
    g.velocityX = left ? -s : s;
    g.velocityY = c;
    return g;
}

TEST(TargetView, BandsOnBothSidesAtBothDistances) {
    struct Case {
        double c;
        int leftView, rightView;
    };
    // Taken at once from a view with no hold (here 6 only holds itself).
    // Each band's edges, a little inside either side.
    const Case nearCases[] = {{1, 6, 6},       {0.9241, 6, 6},  {0.9239, 5, 7},  {0.3831, 5, 7},
                              {0.3829, 4, 0},  {-0.3829, 4, 0}, {-0.3831, 3, 1}, {-0.9099, 3, 1},
                              {-0.9101, 2, 2}, {-1, 2, 2}};
    const Case farCases[] = {{0.9001, 6, 6},  {0.8999, 5, 7},  {0.3001, 5, 7},  {0.2999, 4, 0},
                             {-0.2499, 4, 0}, {-0.2501, 3, 1}, {-0.8199, 3, 1}, {-0.8201, 2, 2}};
    // Starting from a view that holds none of the candidates.
    auto from = [](double c) { return c < -0.5 ? 6 : 2; };
    for (const Case& k : nearCases)
        for (bool left : {true, false}) {
            // The start is passed both as the target and as the view shown, because either of them
            // can hold the old view and hide the edge being tested.
            const int start = from(k.c);
            EXPECT_EQ(TargetView(start, start, Moving(k.c, left, 499)),
                      left ? k.leftView : k.rightView)
                << "near " << k.c << " left " << left;
        }
    // 499 is still near and 500 already far, and the edges differ between them: a cosine of 0.35
    // on the right side gives view 0 near but view 7 far.
    for (const Case& k : farCases)
        for (bool left : {true, false}) {
            const int start = from(k.c);
            EXPECT_EQ(TargetView(start, start, Moving(k.c, left, 500)),
                      left ? k.leftView : k.rightView)
                << "far " << k.c << " left " << left;
        }
}

TEST(TargetView, HysteresisHoldsTheOldViewUntilPastTheHoldThreshold) {
    struct Case {
        double distance;
        int held;      // the view the picture has
        double inside; // cosine inside the new band but above the hold
        double past;   // cosine at the hold threshold
        int taken;     // the new view on the animal's right side
    };
    // Near, view 6 is first taken above about 0.924 but kept down to about 0.72. At 0.73 a fresh
    // choice would be 7 and the held view stays 6; at 0.719 it gives way to 7. This gap keeps an
    // animal moving along an edge from flickering between two pictures.
    const Case cases[] = {
        {100, 6, 0.73, 0.719, 7},   {100, 7, 0.27, 0.259, 0},   {100, 0, -0.43, -0.441, 1},
        {100, 1, -0.98, -0.986, 2}, {600, 6, 0.86, 0.849, 7},   {600, 7, 0.11, 0.099, 0},
        {600, 0, -0.35, -0.361, 1}, {600, 1, -0.87, -0.881, 2},
    };
    for (const Case& c : cases) {
        // Held whether it is the view being turned to or the one shown (view
        // 2 and target 2 or 6 hold none of these boundaries).
        EXPECT_EQ(TargetView(c.held, 2, Moving(c.inside, false, c.distance)), c.held)
            << c.distance << " " << c.held;
        // When the view shown does the holding, the answer is the old target and not that view:
        // shown 6 with target 2 at 0.73 stays 2. The row that would take 2 starts from target 6
        // instead, as an answer of 2 could not tell a hold from a fresh choice.
        EXPECT_EQ(TargetView(c.taken == 2 ? 6 : 2, c.held, Moving(c.inside, false, c.distance)),
                  c.taken == 2 ? 6 : 2)
            << "view " << c.held << " holds too";
        EXPECT_EQ(TargetView(c.held, c.held, Moving(c.past, false, c.distance)), c.taken)
            << c.distance << " " << c.held;
    }
}

TEST(TargetView, StandingStillKeepsTheTarget) {
    ViewGeometry g;
    g.offsetY = 50;
    // Without a velocity there is no angle to judge by, so the answer is the first argument, the
    // target 3, and not the 5 shown.
    EXPECT_EQ(TargetView(3, 5, g), 3);
}

TEST(ChooseAnimation, TableOfViewsWithMirroring) {
    struct Case {
        int view;
        AnimationChoice standing, walking, running;
    };
    // Views 3, 4 and 5 use the sets of 1, 0 and 7 mirrored. Running has only two sets, so the
    // three-quarter views run sideways.
    const Case cases[] = {
        {0, {StandingSideways, false}, {WalkingSideways, false}, {RunningSideways, false}},
        {1, {ThreeQuarterFront, false}, {ThreeQuarterFront, false}, {RunningSideways, false}},
        {2, {Front, false}, {Front, false}, {RunningToOrFrom, false}},
        {3, {ThreeQuarterFront, true}, {ThreeQuarterFront, true}, {RunningSideways, true}},
        {4, {StandingSideways, true}, {WalkingSideways, true}, {RunningSideways, true}},
        {5, {ThreeQuarterRear, true}, {ThreeQuarterRear, true}, {RunningSideways, true}},
        {6, {Rear, false}, {Rear, false}, {RunningToOrFrom, false}},
        {7, {ThreeQuarterRear, false}, {ThreeQuarterRear, false}, {RunningSideways, false}},
    };
    plat::Random random(1);
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseAnimationFor(Standing, c.view, c.view, random), c.standing) << c.view;
        EXPECT_EQ(ChooseAnimationFor(Walking, c.view, c.view, random), c.walking) << c.view;
        EXPECT_EQ(ChooseAnimationFor(Running, c.view, c.view, random), c.running) << c.view;
        // View 2 counts as left here: the dying and resting sets are mirrored for it, although the
        // front pictures in the table are not.
        const bool left = c.view >= 2 && c.view <= 5;
        EXPECT_EQ(ChooseAnimationFor(Dead, c.view, c.view, random), (AnimationChoice{Dying, left}))
            << c.view;
        const AnimationChoice resting = ChooseAnimationFor(Resting, c.view, c.view, random);
        EXPECT_TRUE(resting.kind == RestingA || resting.kind == RestingB);
        EXPECT_EQ(resting.mirrored, left) << c.view;
    }
    // Running straight away while turning to the left rear is mirrored.
    EXPECT_EQ(ChooseAnimationFor(Running, 6, 5, random), (AnimationChoice{RunningToOrFrom, true}));
    EXPECT_EQ(ChooseAnimationFor(Running, 6, 7, random), (AnimationChoice{RunningToOrFrom, false}));
}

// The second generator has the same seed and foretells each choice, an even draw giving RestingA.
// Equal states at the end prove that each choice took exactly one draw.
TEST(ChooseAnimation, RestingTakesEitherSetByOneDraw) {
    plat::Random random(5), expected(5);
    int a = 0, b = 0;
    for (int i = 0; i < 200; ++i) {
        const AnimationChoice r = ChooseAnimationFor(Resting, 0, 0, random);
        EXPECT_EQ(r.kind, expected.Next() % 2 == 0 ? RestingA : RestingB);
        (r.kind == RestingA ? a : b)++;
    }
    EXPECT_GT(a, 60);
    EXPECT_GT(b, 60);
    EXPECT_EQ(random.State(), expected.State());
    // No other action draws.
    plat::Random untouched(5);
    for (int action : {Standing, Walking, Running, Dead})
        ChooseAnimationFor(action, 3, 3, untouched);
    // A fresh generator's state is its seed, so 5 means that nothing was drawn.
    EXPECT_EQ(untouched.State(), 5u);
}

TEST(VitalZone, TheRectangleFollowsThePictureShown) {
    using ids::Species;
    // These are the elk's rectangles, in the pixels of the unmirrored picture: views 0 and 4 share
    // one below, so the mirror flag is not allowed for in the result.
    const vital_zone::Zone standing{78, 72, 109, 97}, rear{46, 84, 67, 96}, front{48, 92, 62, 106},
        runAway{40, 76, 66, 93}, runSide{55, 84, 65, 98}, walkSide{75, 71, 106, 95};
    struct Case {
        int action, view, kind;
        std::optional<vital_zone::Zone> zone;
    };
    const Case cases[] = {
        {Standing, 0, StandingSideways, standing},
        // A standing elk seen from behind or the front shows the walking
        // pictures, and its heart is where those pictures have it.
        {Standing, 6, Rear, rear},
        {Standing, 2, Front, front},
        {Walking, 6, Rear, rear},
        {Walking, 0, WalkingSideways, walkSide},
        {Walking, 4, WalkingSideways, walkSide},
        // Running towards the hunter shows the running-away set.
        {Running, 2, RunningToOrFrom, runAway},
        {Running, 6, RunningToOrFrom, runAway},
        {Running, 0, RunningSideways, runSide},
        {Resting, 0, RestingA, standing},
        {Resting, 4, RestingB, standing},
        {Resting, 0, StandingSideways, std::nullopt},
        {Dead, 0, Dying, std::nullopt},
        {Dead, 0, StandingSideways, std::nullopt},
        {Standing, 0, animal_set::None, std::nullopt},
    };
    // The action and the set must fit each other: a resting elk has the standing rectangle with
    // either resting set, but none while a standing picture is still shown. A dead one has none
    // with either set tried.
    for (const Case& c : cases)
        EXPECT_EQ(VitalZoneOf(Species::Elk, c.action, c.view, c.kind), c.zone)
            << c.action << " " << c.view << " " << c.kind;
}

TEST(VitalZone, EachSpeciesHasItsOwnRectangles) {
    using ids::Species;
    // Rows are looked up by the number of the species, so their order must follow the enum; the
    // third is the elk's standing rectangle from the test above.
    const vital_zone::Zone standing[] = {
        {66, 10, 91, 36}, {61, 41, 90, 66}, {78, 72, 109, 97}, {83, 41, 121, 75}};
    const vital_zone::Zone threeQuarterFront[] = {
        {37, 25, 58, 50}, {47, 51, 64, 77}, {39, 92, 53, 112}, {40, 64, 53, 81}};
    for (Species s : ids::kAllSpecies) {
        EXPECT_EQ(vital_zone::OfSet(s, StandingSideways), standing[int(s)]);
        EXPECT_EQ(vital_zone::OfSet(s, ThreeQuarterFront), threeQuarterFront[int(s)]);
        EXPECT_EQ(vital_zone::OfSet(s, Dying), std::nullopt);
        EXPECT_EQ(vital_zone::OfSet(s, 11), std::nullopt);
    }
    // The left and top edges belong to the zone, the right and bottom ones do not: x runs from 10
    // to 29 and y from 20 to 39.
    const vital_zone::Zone z{10, 20, 30, 40};
    EXPECT_TRUE(z.Contains(10, 20));
    EXPECT_TRUE(z.Contains(29, 39));
    EXPECT_FALSE(z.Contains(30, 25));
    EXPECT_FALSE(z.Contains(15, 40));
    EXPECT_FALSE(z.Contains(9, 25));
}

} // namespace
