// The hunter: heading, walking and arriving, the noise it makes, cover scent,
// tree stands and bait, and the weapon calls.

#include "ids/map_items.h"
#include "world/hunter/hunter_rules.h"
#include "world_fixtures.h"

namespace {

using namespace worldtest;

// The panorama's 2560 columns split into octants of 320, numbered downwards as x grows. Octant 0
// is cut in two halves, 0 to 160 and 2401 to 2560, and the upper bound belongs to the lower range:
// 480 is still 7, 481 is 6. A negative x gives 0.
TEST(HunterRules, HeadingBoundaries) {
    struct Case {
        int x, octant;
    };
    const Case cases[] = {{0, 0},    {160, 0},  {161, 7},  {480, 7},  {481, 6},
                          {800, 6},  {801, 5},  {1120, 5}, {1121, 4}, {1440, 4},
                          {1441, 3}, {1760, 3}, {1761, 2}, {2080, 2}, {2081, 1},
                          {2400, 1}, {2401, 0}, {2560, 0}, {1600, 3}, {-5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(world::OctantForPanoramaX(c.x), c.octant) << c.x;
}

TEST(HunterRules, NoiseSharesBySpecies) {
    using S = std::array<int, 4>; // bear, ram, elk, moose
    EXPECT_EQ(world::HunterNoiseShares(750), (S{375, 1500, 750, 375}));
    // An odd noise shows the rounding: half of 51 is cut to 25, while the ram's double share is
    // exact.
    EXPECT_EQ(world::HunterNoiseShares(51), (S{25, 102, 51, 25}));
    // A shot is shared out differently from the hunter's own noise: the ram gets it once and the
    // other three twice.
    EXPECT_EQ(world::ShotNoiseShares(1000), (S{2000, 1000, 2000, 2000}));
    struct Case {
        std::int32_t weapon;
        int hunterNoise, shotNoise;
    };
    // The bow is the one weapon here whose shot counts as hunter noise. The last row is an id that
    // makes neither kind.
    const Case cases[] = {{weapon_id::Bow, 200, 0},
                          {weapon_id::MuzzleLoader, 0, 750},
                          {weapon_id::Pistol, 0, 750},
                          {weapon_id::Shotgun, 0, 750},
                          {weapon_id::Rifle, 0, 1000},
                          {weapon_id::RocketLauncher, 0, 1000},
                          {7, 0, 0}};
    for (const Case& c : cases) {
        const auto n = world::ShotNoiseOf(c.weapon);
        EXPECT_EQ(n.hunterNoise, c.hunterNoise) << c.weapon;
        EXPECT_EQ(n.shotNoise, c.shotNoise) << c.weapon;
    }
}

class Hunter : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        WriteMap({Point(0, 5000, 5000)}); // one tree at the start
        // A failed load stops here, and the test body is then skipped rather than run on an empty
        // world.
        ASSERT_EQ(map.Load(), 1);
        Frame(27);
    }
    int Wariness(ids::Species s) const { return wildlife.wariness[ids::SpeciesIndex(s)]; }
};

TEST_F(Hunter, ResetPreparesANewHunt) {
    // Each field is first set to something else, so a Reset that forgets one cannot pass on a
    // leftover default.
    hunter.exposureSwitch = hunter.teleportSwitch = true;
    hunter.idleTick = 5;
    hunter.position = hunter.destination = {1, 2};
    hunter.coverStrength = 3;
    hunter.Reset();
    EXPECT_FALSE(hunter.exposureSwitch || hunter.teleportSwitch);
    EXPECT_EQ(hunter.idleTick, 0u);
    EXPECT_EQ(hunter.position, GPoint(5000, 5000));
    EXPECT_EQ(hunter.destination, GPoint(5000, 5000));
    EXPECT_EQ(hunter.facing, GVector(0, 1));
    EXPECT_EQ(hunter.facingOctant, 3);
    EXPECT_EQ(hunter.CoverStrength(), 30);
    // Visibility() takes the cover strength off the visibility field, whose resting value is 200.
    EXPECT_EQ(hunter.Visibility(), 200 - 30);
}

TEST_F(Hunter, WalksToItsDestinationAndSnapsWithin125UnitsOnTheMap) {
    hunter.WalkTo({5000, 6000});
    EXPECT_EQ(hunter.visibility, 300);
    EXPECT_EQ(hunter.speed, 3);
    int frames = 0;
    double lastY = hunter.position.y;
    // The frame limit makes a walk that never arrives fail the checks below instead of looping for
    // ever.
    while (!hunter.AtDestination() && frames < 1000) {
        Frame(27, 1);
        ++frames;
        EXPECT_EQ(map.timeFactor, 125);
        EXPECT_GE(hunter.position.y, lastY);
        EXPECT_EQ(hunter.position.x, 5000);
        lastY = hunter.position.y;
    }
    // 1000 units at 3 units per game second, 125 game ms per real ms: about
    // 875 units walked in 27 ms frames before the last 125 are snapped.
    EXPECT_GT(frames, 60);
    // One frame is 27 * 125 = 3375 game ms, or 10.125 units at speed 3, so 875 units take about 87
    // frames.
    EXPECT_LT(frames, 100);
    EXPECT_EQ(hunter.position, GPoint(5000, 6000));
    EXPECT_EQ(hunter.speed, 0);
    EXPECT_EQ(hunter.visibility, 200);
    Frame(27, 1);
    // The time factor is checked a frame after the arrival; until then the walk's 125 was in
    // force.
    EXPECT_EQ(map.timeFactor, 10);
}

TEST_F(Hunter, AWalkEndedOffTheMapKeepsItsVisibilityUntilTheNextArrival) {
    hunter.WalkTo({5000, 5050});
    Frame(27, 0); // the first-person view does not walk
    EXPECT_EQ(hunter.position, GPoint(5000, 5000));
    EXPECT_EQ(hunter.visibility, 300);
    Frame(27, 1); // 50 units away: within the walking factor, so it snaps
    EXPECT_EQ(hunter.position, GPoint(5000, 5050));
    EXPECT_EQ(hunter.visibility, 200);
}

TEST_F(Hunter, WalkingInTheOpenIsHeardOnEveryFrame) {
    struct Case {
        double treeDistance; // from the start, north
        bool heard;
    };
    // The limit is exclusive: a tree 300 units away still covers the walk, one at 301 does not.
    for (const Case& c : {Case{301, true}, Case{300, false}, Case{10, false}}) {
        WriteMap({Point(0, 5000, static_cast<float>(5000 + c.treeDistance))});
        ASSERT_EQ(map.Load(), 1);
        Frame(27);
        // Cleared after the loading frame so that only the three walking frames are counted.
        wildlife.wariness = {};
        // Away from the tree when it is too far already, towards it otherwise.
        hunter.WalkTo({5000, c.heard ? 4000.0 : 6000.0});
        // A 1 ms frame walks 0.375 units, 1.125 in all. That is enough to cross the 300 limit from
        // 301 or 300, which is why the direction above is chosen to keep each case on its own
        // side.
        for (int i = 0; i < 3; ++i)
            Frame(1, 1);
        // The noise adds up frame by frame: 3 * 750 = 2250 for the elk, 4500 for the ram, 1125
        // each for bear and moose.
        const int each = c.heard ? 3 : 0;
        EXPECT_EQ(Wariness(ids::Species::Elk), each * 750) << c.treeDistance;
        EXPECT_EQ(Wariness(ids::Species::Ram), each * 1500);
        EXPECT_EQ(Wariness(ids::Species::Bear), each * 375);
        EXPECT_EQ(Wariness(ids::Species::Moose), each * 375);
    }
    // The exposure code silences it.
    WriteMap({Point(0, 9000, 9000)});
    ASSERT_EQ(map.Load(), 1);
    Frame(27);
    wildlife.wariness = {};
    // The only tree is thousands of units away, so without this switch the frame below would add
    // 750 for the elk.
    hunter.exposureSwitch = true;
    hunter.WalkTo({5000, 4000});
    Frame(1, 1);
    EXPECT_EQ(Wariness(ids::Species::Elk), 0);
}

TEST_F(Hunter, TeleportReachesAnyDestinationAtOnceYetTheWalkEndsOnArrival) {
    hunter.teleportSwitch = true;
    hunter.WalkTo({100, 9000});
    Frame(27, 1);
    EXPECT_EQ(hunter.position, GPoint(100, 9000));
    // The jump takes the first frame and leaves the walk's speed and visibility alone. The next
    // frame starts at the destination and ends the walk.
    EXPECT_EQ(hunter.speed, 3);
    EXPECT_EQ(hunter.visibility, 300);
    Frame(27, 1);
    EXPECT_EQ(hunter.speed, 0);
    EXPECT_EQ(hunter.visibility, 200);
}

TEST_F(Hunter, CoverScentFadesToNothingInThirtyGameMinutes) {
    EXPECT_EQ(hunter.CoverStrength(), 30);
    // 250 ms frames at factor 10: 2500 game ms each; 30 game minutes are 720.
    int frames = 0;
    // 720 frames are expected; the limit of 2000 only ends a scent that never fades. The bounds
    // below allow about 708 to 756 frames.
    while (hunter.CoverStrength() > 0 && frames < 2000) {
        Frame(250);
        ++frames;
    }
    const double minutes = frames * 2500.0 / 60000.0;
    EXPECT_GT(minutes, 29.5);
    EXPECT_LT(minutes, 31.5);
    hunter.PutOnCoverScent();
    EXPECT_EQ(hunter.CoverStrength(), 30);
}

TEST_F(Hunter, CoverScentFadesInTheNextHuntToo) {
    // Run the clock far ahead, as a long hunt does, then start again.
    for (int i = 0; i < 4000; ++i)
        Frame(250);
    // The clock is now 10000 game seconds on. A fade still measured from the old hunt's times
    // would show up as a wrong strength here or after the next frames.
    ASSERT_EQ(map.Load(), 1);
    EXPECT_EQ(hunter.CoverStrength(), 30);
    // At 30 points in 30 minutes, 100 seconds are enough to lose at least one.
    for (int i = 0; i < 40; ++i) // 100 game seconds
        Frame(250);
    EXPECT_LT(hunter.CoverStrength(), 30);
}

TEST_F(Hunter, OnlyTheFirstTreeStandCounts) {
    EXPECT_EQ(hunter.InTreeStand(), 0);
    // The first stand is 200 units off and the second only 50, yet the answer stays 0: a nearer
    // stand added later is not looked at.
    map.AddMapItem({5200, 5000}, map_item::TreeStand);
    map.AddMapItem({5050, 5000}, map_item::TreeStand);
    EXPECT_EQ(hunter.InTreeStand(), 0);

    WriteMap({});
    ASSERT_EQ(map.Load(), 1);
    map.AddMapItem({5099, 5000}, map_item::TreeStand);
    map.AddMapItem({9000, 5000}, map_item::TreeStand);
    EXPECT_EQ(hunter.InTreeStand(), 1);
    hunter.position = {5000, 5100};
    EXPECT_EQ(hunter.InTreeStand(), 0); // 100 units: not less than 100
}

TEST_F(Hunter, AHuntStartedInATreeStandLowersTheVisibilityOnce) {
    const int before = hunter.visibility;
    map.AddMapItem({5010, 5000}, map_item::TreeStand); // placed on the overhead map
    Frame(27, 1);
    EXPECT_EQ(hunter.visibility, before);
    Frame(27, 0); // the hunt starts in the stand
    EXPECT_EQ(hunter.visibility, before - 40);
    // Going back to the map and returning to the same hunt must not take another 40 off.
    Frame(27, 1);
    Frame(27, 0);
    EXPECT_EQ(hunter.visibility, before - 40);
    ASSERT_EQ(map.Load(), 1); // a new outing: the stand is gone with the old map
    map.AddMapItem({5010, 5000}, map_item::TreeStand);
    Frame(27, 0);
    // Loading a map allows the reduction again but does not give back the first 40, so the two add
    // up.
    EXPECT_EQ(hunter.visibility, before - 80);
}

TEST_F(Hunter, AtBaitWithin100Units) {
    EXPECT_EQ(hunter.AtBait(), 0);
    map.AddMapItem({5000, 5099.9}, map_item::BearBait);
    EXPECT_EQ(hunter.AtBait(), 1);
    // The bait is now 100 units away, and the limit itself is outside, as 99.9 was inside.
    hunter.position = {5000, 4999.9};
    EXPECT_EQ(hunter.AtBait(), 0);
}

TEST_F(Hunter, IdleRemarkAfter45SecondsOnlyInAQuietHunt) {
    Frame(27);
    // Zero means that no wait is running. The next frame starts one, so the 45000 ms count from
    // there, and the remark sets it back to zero.
    hunter.idleTick = 0;
    Frame(1); // starts the wait
    Frame(45000);
    EXPECT_TRUE(host.spoken.empty()); // 45000: not more than
    Frame(1);
    ASSERT_EQ(host.spoken.size(), 1u);
    EXPECT_EQ(host.spoken[0], (std::array<int, 2>{1, 10}));
    EXPECT_EQ(hunter.idleTick, 0u);

    host.spoken.clear();
    host.area = 5; // never at the range
    Frame(1);
    // Well past the 45000 limit, so a remark would have been spoken if the area allowed it.
    Frame(50000);
    Frame(1, 1); // nor on the overhead map
    EXPECT_TRUE(host.spoken.empty());
}

TEST_F(Hunter, WeaponCallsReachTheWeaponInHand) {
    FakeWeaponMaker maker;
    // With no weapon in hand the calls do nothing and return 0, but the weapon counts as lowered.
    EXPECT_EQ(hunter.RaiseWeapon(), 0);
    EXPECT_EQ(hunter.FireWeapon(), 0);
    EXPECT_EQ(hunter.WeaponLowered(), 1);
    EXPECT_EQ(hunter.WeaponReady(), 0);
    // The return value is 1 even when no weapon was made, so callers have to look at Weapon() to
    // know.
    EXPECT_EQ(hunter.CreateWeapon(), 1);
    EXPECT_EQ(hunter.Weapon(), nullptr); // no maker, no weapon
    hunter.SetWeaponMaker(&maker);
    GHuntSettings::Get().currentWeapon = weapon_id::Bow;
    hunter.CreateWeapon();
    ASSERT_NE(hunter.Weapon(), nullptr);
    EXPECT_EQ(maker.made, std::vector<std::int32_t>{weapon_id::Bow});

    EXPECT_EQ(hunter.RaiseWeapon(), 1);
    // Raising the weapon is itself heard: the ram gets twice the 50, and the bear half, which is
    // the 25 in the sum further down.
    EXPECT_EQ(Wariness(ids::Species::Ram), 100); // hunter noise 50
    // The fake does not change state by itself, so the test sets what WeaponReady and
    // WeaponLowered read.
    maker.last->state = GWeapon::kReady;
    EXPECT_EQ(hunter.WeaponReady(), 1);
    EXPECT_EQ(hunter.WeaponLowered(), 0);
    EXPECT_EQ(hunter.FireWeapon(), 1);
    EXPECT_EQ(Wariness(ids::Species::Ram), 100 + 400); // the bow: hunter noise 200
    EXPECT_EQ(Wariness(ids::Species::Bear), 25 + 100);
    EXPECT_EQ(hunter.LowerWeapon(), 1);
    Frame(27, 0);
    host.frameDue = false;
    Frame(27, 0);
    Frame(27, 1);
    // Three frames but one update: the second had no frame due and the third was on the overhead
    // map.
    EXPECT_EQ(maker.log, (std::vector<std::string>{"raise", "fire", "lower", "update"}));

    GHuntSettings::Get().currentWeapon = weapon_id::Rifle;
    // The weapon is picked from the settings when it is created, so a changed setting needs a new
    // call.
    hunter.CreateWeapon();
    wildlife.wariness = {};
    hunter.FireWeapon();
    // The rifle's 1000 is shot noise alone; any hunter noise would have raised the ram's share
    // above 1000.
    EXPECT_EQ(wildlife.wariness, (std::array<int, 4>{2000, 1000, 2000, 2000}));
    hunter.DeleteWeapon();
    EXPECT_EQ(hunter.Weapon(), nullptr);
    EXPECT_EQ(hunter.WeaponLowered(), 1);
}

} // namespace
