// Each kind's state machine as a scripted run of frames on the test clock
// with the seeded generator.

#include "engine/graphics/scaled_sprite.h"
#include "ids/weapons.h"
#include "weapon_fixture.h"
#include "weapons/bow.h"
#include "weapons/muzzle_loader.h"
#include "weapons/pistol.h"
#include "weapons/rifle.h"
#include "weapons/rocket_launcher.h"
#include "weapons/shotgun.h"

#include <algorithm>

namespace weapontest {
namespace {

using W = GHuntingWeapon;

// The states a weapon passes through, each noted once when entered.
std::vector<int> StatesUntil(WeaponTest& t, GHuntingWeapon& w, int stop, int limit,
                             const std::function<void()>& frame) {
    // The list opens with the state at the call, so a test that fires first gets Firing as its
    // first entry. Callers must pass a callback that steps the weapon, as nothing here does so.
    std::vector<int> seen{w.State()};
    for (int i = 0; i < limit; ++i) {
        frame();
        // States are read only after a whole frame, so one entered and left within a single step
        // would not be listed.
        if (w.State() != seen.back())
            seen.push_back(w.State());
        // The stop state is looked for after a frame, not before the first. Running into the limit
        // is no error here: the caller sees it as a list that lacks its last states.
        if (w.State() == stop)
            break;
    }
    return seen;
}

TEST_F(WeaponTest, TheRifleFiresRecoilsReloadsByItsSoundAndRisesWithANewScope) {
    // The cast is unchecked, so the id and the class must belong together. The fixture keeps the
    // ownership, and the reference dies with its weapon pointer.
    GRifle& rifle = static_cast<GRifle&>(Make(weapon_id::Rifle));
    AddFarSprite();
    RaiseToReady();
    EXPECT_EQ(scopesMade, 1);
    EXPECT_EQ(lastScope->window, (plat::Rect{9, 9, 92, 93}));
    EXPECT_EQ(lastScope->picture, rifle.Picture());
    EXPECT_FALSE(overlay.Contains(rifle.Picture())); // the scope draws it
    // The scope may have been drawn on the way up already, so only the difference over one frame
    // is compared.
    const int drawsBefore = scopeDraws;
    Frame();
    EXPECT_EQ(scopeDraws, drawsBefore + 1);

    FireOnce();
    EXPECT_EQ(rifle.State(), W::Firing);
    EXPECT_TRUE(rifle.InFlight());
    EXPECT_TRUE(Playing(weapon_sound::RifleFire));
    EXPECT_TRUE(overlay.Contains(rifle.Smoke()));
    EXPECT_EQ(rifle.Smoke()->AnchorX(), rifle.Picture()->AnchorX());
    EXPECT_EQ(rifle.Smoke()->AnchorY(), rifle.Picture()->AnchorY() - 80);

    const std::vector<int> states = StatesUntil(*this, rifle, W::Ready, 2000, [this] { Frame(); });
    EXPECT_EQ(states,
              (std::vector<int>{W::Firing, W::Recoiling, W::Reloading, W::Raising, W::Ready}));
    // The first scope went away with the lowered picture, and a second was made on the way back
    // up.
    EXPECT_EQ(scopesMade, 2);
    EXPECT_FALSE(overlay.Contains(rifle.Smoke()));
    // No device plays the sound to its end, so a started one still counts as playing here. It
    // shows that the reload began its sound, not how long that lasted.
    EXPECT_TRUE(Playing(weapon_sound::RifleReload));
}

TEST_F(WeaponTest, TheRifleReloadSoundStartsOnlyWhenThePictureIsDown) {
    GRifle& rifle = static_cast<GRifle&>(Make(weapon_id::Rifle));
    RaiseToReady();
    FireOnce();
    ASSERT_GE(FramesUntilState(W::Reloading), 0);
    int maxY = 0;
    // The phase is read before each frame, so the sound is checked for silence at each height the
    // picture passes on its way down.
    while (rifle.ReloadPhaseValue() == W::GoingDown) {
        EXPECT_FALSE(Playing(weapon_sound::RifleReload));
        maxY = std::max(maxY, rifle.Picture()->AnchorY());
        Frame();
    }
    EXPECT_GT(rifle.Picture()->AnchorY(), 580);
    EXPECT_EQ(rifle.Scope(), nullptr);
    // The picture no longer draws into the deleted scope's surface.
    EXPECT_EQ(rifle.Picture()->Destination(), graphics.Back());
    // The fake scope switched this off when it bound the picture to its own surface. Since that
    // surface is a member of the scope, both the destination and this flag have to be restored
    // when the scope goes.
    EXPECT_TRUE(rifle.Picture()->ViaViewport());
    // One more step is allowed for the sound to start once the picture is down.
    Frame();
    EXPECT_TRUE(Playing(weapon_sound::RifleReload));
}

TEST_F(WeaponTest, TheShotgunPumpsAfterEachShotAndLoadsFiveShellsASecondApart) {
    GShotgun& gun = static_cast<GShotgun&>(Make(weapon_id::Shotgun));
    AddFarSprite();
    RaiseToReady();
    // Four shots stay below the count at which the gun goes down to load. RoundsFired rises at the
    // shot itself and is not reset by pumping, so it equals the loop counter.
    for (int shot = 1; shot <= 4; ++shot) {
        SCOPED_TRACE(shot);
        FireOnce();
        EXPECT_EQ(gun.RoundsFired(), shot);
        std::vector<int> frames;
        // Picture frames are noted only while reloading and only when they change, so a frame held
        // for several steps appears once and the firing pictures stay out of the list.
        const std::vector<int> states = StatesUntil(*this, gun, W::Ready, 400, [&] {
            Frame();
            if (gun.State() == W::Reloading &&
                (frames.empty() || frames.back() != gun.Picture()->FrameIndex()))
                frames.push_back(gun.Picture()->FrameIndex());
        });
        // Pumped forward and back, ready at once: it never went down.
        EXPECT_EQ(states, (std::vector<int>{W::Firing, W::Recoiling, W::Reloading, W::Ready}));
        EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 2, 1, 0}));
        EXPECT_TRUE(overlay.Contains(gun.Picture()));
    }

    FireOnce();
    // The fifth shot: down, then a shell a second while the reload sound is
    // over, the pump closes and it comes up again.
    std::vector<std::uint32_t> loadTicks;
    // The fifth shot has already been counted, so the count starts at 5 and a change seen below is
    // a shell going in.
    int rounds = 5;
    const std::vector<int> states = StatesUntil(*this, gun, W::Ready, 2000, [&] {
        Frame();
        // The clock moves on after the weapon's step, so each tick noted is one frame late. The
        // delay is the same for each shell and drops out of the differences.
        if (gun.RoundsFired() != rounds) {
            rounds = gun.RoundsFired();
            // The state is read after the step, so the last shell may be seen when the gun is
            // already rising. Without the second condition that shell could be missed.
            if (gun.ReloadPhaseValue() == W::Down || gun.State() == W::Raising)
                loadTicks.push_back(plat::GetTickCount());
        }
    });
    EXPECT_EQ(states,
              (std::vector<int>{W::Firing, W::Recoiling, W::Reloading, W::Raising, W::Ready}));
    ASSERT_EQ(loadTicks.size(), 5u);
    // Loading can only happen on a frame, so the gap is a second rounded up: 30 frames are 990 ms
    // and too short, 31 are 1023 ms. The upper bound of 1066 ms leaves room for one frame more.
    for (std::size_t i = 1; i < loadTicks.size(); ++i) {
        EXPECT_GE(loadTicks[i] - loadTicks[i - 1], 1000u);
        EXPECT_LT(loadTicks[i] - loadTicks[i - 1], 1000u + 2 * kFrameMs);
    }
    EXPECT_EQ(gun.RoundsFired(), 0);
    EXPECT_TRUE(Playing(weapon_sound::ShotgunPumpClose));
    EXPECT_TRUE(overlay.Contains(gun.Picture()));
}

TEST_F(WeaponTest, ThePistolReCocksAfterFiveShotsAndReloadsAfterTheSixth) {
    GPistol& pistol = static_cast<GPistol&>(Make(weapon_id::Pistol));
    AddFarSprite();
    RaiseToReady();
    EXPECT_EQ(lastScope->window, (plat::Rect{18, 2, 49, 31}));
    EXPECT_EQ(pistol.Picture()->FrameIndex(), 3); // cocked
    // Kept to tell a scope that survives the re-cocking from one made anew.
    GScope* firstScope = pistol.Scope();
    for (int shot = 1; shot <= 5; ++shot) {
        SCOPED_TRACE(shot);
        FireOnce();
        // Seeded with the picture right after the trigger, which is still the cocked frame 3;
        // hence the leading 3 in the expected list.
        std::vector<int> frames{pistol.Picture()->FrameIndex()};
        // Screen y grows downwards, so the lowest point on the screen is the largest y.
        int lowest = 0;
        const std::vector<int> states = StatesUntil(*this, pistol, W::Ready, 400, [&] {
            Frame();
            lowest = std::max(lowest, pistol.Picture()->AnchorY());
            if (frames.back() != pistol.Picture()->FrameIndex())
                frames.push_back(pistol.Picture()->FrameIndex());
        });
        // Re-cocking passes through Reloading and Raising as a full reload does. Only the height,
        // the scope and the sound tell the two apart.
        EXPECT_EQ(states,
                  (std::vector<int>{W::Firing, W::Recoiling, W::Reloading, W::Raising, W::Ready}));
        // The hammer falls (4, 5, 6), the recoil (7), rest (0), cocked again (1, 2, 3).
        EXPECT_EQ(frames, (std::vector<int>{3, 4, 5, 6, 7, 0, 1, 2, 3}));
        EXPECT_LT(lowest, 440); // it stayed up
        // A new scope could by chance get the old address. The count of two scopes at the end of
        // the test rules that out as well.
        EXPECT_EQ(pistol.Scope(), firstScope);
        EXPECT_FALSE(Playing(weapon_sound::RevolverReloading));
        // Let the shot's trace end before the next one.
        ASSERT_GE(FramesUntil([&] { return !pistol.InFlight(); }), 0);
    }
    // The sixth shot needs the fifth one's trace to be over, which the wait at the end of the loop
    // sees to.
    FireOnce();
    int lowest = 0;
    const std::vector<int> states = StatesUntil(*this, pistol, W::Ready, 2000, [&] {
        Frame();
        lowest = std::max(lowest, pistol.Picture()->AnchorY());
    });
    EXPECT_EQ(states,
              (std::vector<int>{W::Firing, W::Recoiling, W::Reloading, W::Raising, W::Ready}));
    // A weapon is made with its anchor at y 510, below the view, so passing that means it really
    // went down. The five shots before stayed above 440.
    EXPECT_GT(lowest, 510);
    EXPECT_TRUE(Playing(weapon_sound::RevolverReloading));
    EXPECT_EQ(scopesMade, 2);
    EXPECT_EQ(pistol.RoundsFired(), 0);
    EXPECT_EQ(pistol.Picture()->FrameIndex(), 3);
}

TEST_F(WeaponTest, ThePistolIgnoresTheTriggerWhileItsShotIsStillTraced) {
    GPistol& pistol = static_cast<GPistol&>(Make(weapon_id::Pistol));
    AddFarSprite();
    RaiseToReady();
    // Starting the trace directly leaves the state at Ready and the count at 0, so a trigger that
    // took effect would show in both. No frame runs in between that could end the trace.
    pistol.BeginShot(); // a shot still on its way
    pistol.Fire();
    EXPECT_EQ(pistol.State(), W::Ready);
    EXPECT_EQ(pistol.RoundsFired(), 0);
}

TEST_F(WeaponTest, ABowHeldLongSwaysWiderAndFasterAndWaitsForItsArrow) {
    GBow& bow = static_cast<GBow&>(Make(weapon_id::Bow));
    AddFarSprite();
    RaiseToReady();
    // The tick is taken in the step that makes the bow ready, and Frame moves the clock on after
    // that step. So it lies one frame back.
    EXPECT_EQ(bow.DrawnTick(), plat::GetTickCount() - kFrameMs);
    struct Span {
        std::uint32_t heldMs;
        int period;
        plat::Rect box; // x and y extremes reached (right and bottom inclusive)
    };
    // With the time held, the box grows by two pixels on each side, in x from 319..321 to 317..323
    // and 315..325, while the steps between sways fall from 6 to 3 and 2.
    for (const Span& s : {Span{0, 6, {319, 435, 321, 438}}, Span{31000, 3, {317, 433, 323, 440}},
                          Span{61000, 2, {315, 431, 325, 442}}}) {
        SCOPED_TRACE(s.heldMs);
        // The clock is set from the drawing tick, so the time held is exact whatever ran before.
        // Update is then called directly, because Frame would move the clock.
        backend->SetClock(bow.DrawnTick() + s.heldMs);
        for (int i = 0; i < 60; ++i)
            weapon->Update(); // no time passes: the span stays
        // Starts inside out, so that the first position sets all four edges.
        plat::Rect r{1000, 1000, -1000, -1000};
        std::vector<int> moves;
        int last = 0;
        for (int i = 0; i < 120; ++i) {
            const plat::Point before{bow.Picture()->AnchorX(), bow.Picture()->AnchorY()};
            weapon->Update();
            const int x = bow.Picture()->AnchorX(), y = bow.Picture()->AnchorY();
            if (before != plat::Point{x, y}) {
                // The first entry counts from the start of the loop and not from a move. It is no
                // true gap and is erased before the check.
                moves.push_back(i - last);
                last = i;
            }
            r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x),
                 std::max(r.bottom, y)};
        }
        EXPECT_EQ(r, s.box);
        // A sway step moves it, except in a corner of its box, where it turns.
        moves.erase(moves.begin());
        // A turn in a corner costs a whole sway step without a move. With a period of 6 the gaps
        // are then 6, 12 and so on, so the shortest is the period and the others are multiples of
        // it.
        EXPECT_EQ(*std::min_element(moves.begin(), moves.end()), s.period);
        for (int gap : moves)
            EXPECT_EQ(gap % s.period, 0) << gap;
    }

    // The arrow flies off; the bow cannot go down to draw the next one until
    // it has landed.
    FireOnce();
    EXPECT_TRUE(overlay.Contains(bow.Arrow()));
    ASSERT_GE(FramesUntilState(W::Reloading), 0);
    // Taken on entering Reloading; the bow has to keep exactly this height, without sway, until
    // the arrow is down.
    const int heldY = bow.Picture()->AnchorY();
    int framesHeld = 0;
    while (bow.InFlight()) {
        EXPECT_EQ(bow.Picture()->AnchorY(), heldY);
        EXPECT_LT(bow.Arrow()->Scale(), 0.5);
        Frame();
        ++framesHeld;
    }
    // The whole flight takes about 30 steps, but those made before Reloading are not counted here,
    // hence the lower bound.
    EXPECT_GT(framesHeld, 20); // 1500 units at 50 a frame
    EXPECT_FALSE(overlay.Contains(bow.Arrow()));
    EXPECT_TRUE(bow.ShotEnded());
    EXPECT_EQ(bow.Result().kind, -1);
    // One step after the landing is enough for the bow to start down, towards a larger y.
    Frame();
    EXPECT_GT(bow.Picture()->AnchorY(), heldY);
    ASSERT_GE(FramesUntilState(W::Ready), 0);
    EXPECT_TRUE(Playing(weapon_sound::DrawingArrow));
}

// A seed whose first draw is a misfire (or is not).
std::uint32_t SeedWhere(bool misfire) {
    // The search has no limit: it ends only if both outcomes are possible. A misfire percentage of
    // 0 or 100 would leave one of the two searches running without end.
    for (std::uint32_t seed = 1;; ++seed) {
        plat::Random r(seed);
        // Has to match the gun's own test. The draw is taken modulo 100, so 205 counts as 5.
        if ((r.Next() % 100 < GMuzzleLoader::kMisfirePercent) == misfire)
            return seed;
    }
}

TEST_F(WeaponTest, AMisfireGivesTheFlashWithoutAShotAndLeavesNoResult) {
    // The weapon shares this generator, so the seed settles the outcome only while the misfire
    // draw is the first one taken after seeding.
    random.Seed(SeedWhere(true));
    GMuzzleLoader& gun = static_cast<GMuzzleLoader&>(Make(weapon_id::MuzzleLoader));
    AddFarSprite();
    RaiseToReady();
    FireOnce();
    EXPECT_TRUE(gun.Misfired());
    EXPECT_FALSE(gun.InFlight());
    EXPECT_TRUE(Playing(weapon_sound::PowderIgnite));
    std::vector<int> frames{gun.Picture()->FrameIndex()};
    const std::vector<int> states = StatesUntil(*this, gun, W::Ready, 2000, [&] {
        Frame();
        if (gun.State() == W::Firing && frames.back() != gun.Picture()->FrameIndex())
            frames.push_back(gun.Picture()->FrameIndex());
        // Checked on each frame, since a shot that began and ended during the run would not show
        // at its end.
        EXPECT_FALSE(gun.InFlight());
        EXPECT_FALSE(gun.ShotEnded());
    });
    // No Recoiling here: without a shot the gun goes from the flash straight to its reload.
    EXPECT_EQ(states, (std::vector<int>{W::Firing, W::Reloading, W::Raising, W::Ready}));
    EXPECT_EQ(frames, (std::vector<int>{6, 7, 8, 9, 10, 11, 0}));
    // A started sound would still be playing, so silence now means that it was not started at any
    // time during the run.
    EXPECT_FALSE(Playing(weapon_sound::PowderFire));
    EXPECT_FALSE(overlay.Contains(gun.Smoke()));
    EXPECT_EQ(gun.Result().kind, -1);
}

TEST_F(WeaponTest, AMuzzleLoaderShotFiresInSmokeAfterTheIgnition) {
    random.Seed(SeedWhere(false));
    GMuzzleLoader& gun = static_cast<GMuzzleLoader&>(Make(weapon_id::MuzzleLoader));
    AddFarSprite();
    RaiseToReady();
    FireOnce();
    EXPECT_FALSE(gun.Misfired());
    std::vector<int> frames{gun.Picture()->FrameIndex()};
    std::vector<int> smokeFrames;
    const std::vector<int> states = StatesUntil(*this, gun, W::Ready, 2000, [&] {
        Frame();
        if (gun.State() == W::Firing && frames.back() != gun.Picture()->FrameIndex())
            frames.push_back(gun.Picture()->FrameIndex());
        // The smoke is followed by its place in the overlay and not by the gun's state, so
        // pictures shown after Firing count too.
        if (overlay.Contains(gun.Smoke()) &&
            (smokeFrames.empty() || smokeFrames.back() != gun.Smoke()->FrameIndex()))
            smokeFrames.push_back(gun.Smoke()->FrameIndex());
    });
    EXPECT_EQ(states,
              (std::vector<int>{W::Firing, W::Recoiling, W::Reloading, W::Raising, W::Ready}));
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 2, 1, 0}));
    EXPECT_EQ(smokeFrames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(Playing(weapon_sound::PowderFire));
    EXPECT_TRUE(gun.ShotEnded());
}

TEST_F(WeaponTest, TheMuzzleLoaderShotLiesUpToThreePixelsOffTheSameWayOnBothAxes) {
    AddFarSprite();
    std::vector<plat::Point> offsets;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        random.Seed(seed);
        GMuzzleLoader& gun = static_cast<GMuzzleLoader&>(Make(weapon_id::MuzzleLoader));
        RaiseToReady();
        FireOnce();
        // A misfire starts no flight, so there is no probe to measure for that seed.
        if (gun.Misfired())
            continue;
        // The aim point in panorama coordinates (the view is not scrolled
        // sideways) against the probe.
        const int dx = gun.Flight().probe.left - gun.AimX();
        // AimY is a row of the screen and the probe a row of the panorama. The view begins at
        // panorama row 200, so screen row 100 is row 300 there.
        const int dy = gun.Flight().probe.top - (gun.AimY() + kViewTop);
        EXPECT_EQ(gun.Flight().aimTop, gun.Flight().probe.top);
        EXPECT_EQ(gun.Flight().probe.Width(), 1);
        // The two axes share their sign: offsets of 2, 3 or -1, 0 pass, while 2, -1 does not.
        EXPECT_TRUE((dx >= 0 && dx <= 3 && dy >= 0 && dy <= 3) ||
                    (dx <= 0 && dx >= -3 && dy <= 0 && dy >= -3))
            << dx << ", " << dy;
        offsets.push_back({dx, dy});
        weapon.reset();
    }
    // The range check alone would also accept a shot without any spread. These show that both
    // directions occur and that the full three pixels are reached.
    auto some = [&](auto pred) { return std::any_of(offsets.begin(), offsets.end(), pred); };
    EXPECT_TRUE(some([](plat::Point p) { return p.x > 0 || p.y > 0; }));
    EXPECT_TRUE(some([](plat::Point p) { return p.x < 0 || p.y < 0; }));
    EXPECT_TRUE(some([](plat::Point p) { return p.x == 3 || p.x == -3; }));
}

TEST_F(WeaponTest, ARocketThatMeetsNothingExplodesSilentlyAtTheEndOfItsRange) {
    GRocketLauncher& launcher = static_cast<GRocketLauncher&>(Make(weapon_id::RocketLauncher));
    AddFarSprite();
    RaiseToReady();
    FireOnce();
    EXPECT_TRUE(overlay.Contains(launcher.Rocket()));
    // Counts frames after the shot, so the step made by firing itself is left out. Of the 61 steps
    // of 25 units, 60 fall in the loop, and with the four idle frames that makes 64.
    int frames = 0;
    while (launcher.InFlight() && frames < 200) {
        Frame();
        ++frames;
    }
    // 1525 > 1500 on the 61st step: one at the shot, four frames of the
    // firing wait without a step, then a step a frame.
    EXPECT_EQ(frames, 64);
    EXPECT_TRUE(launcher.Exploding());
    EXPECT_TRUE(background.Contains(launcher.Explosion()));
    EXPECT_FALSE(overlay.Contains(launcher.Rocket()));
    EXPECT_FALSE(Playing(weapon_sound::LauncherGroundBlast));
    EXPECT_EQ(launcher.Result().kind, -1);
    ASSERT_EQ(world.kills.size(), 1u);
    // The blast is where the probe ended.
    const plat::Rect probe = launcher.Flight().probe;
    // The fake world halves x, quarters y and gives a scale of 0.75. These values therefore show
    // that the blast and its picture use the converted point and not the probe itself.
    EXPECT_EQ(world.kills[0].x, probe.left * 0.5);
    EXPECT_EQ(world.kills[0].y, probe.top * 0.25);
    EXPECT_EQ(launcher.Explosion()->Scale(), 0.75);

    // It cannot be fired or lowered while the explosion shows; then it burns
    // out and leaves the scene.
    std::vector<int> explosionFrames{launcher.Explosion()->FrameIndex()};
    for (int i = 0; i < 40 && launcher.Exploding(); ++i) {
        // Fire and Lower are tried only from Ready, since in another state a refusal would prove
        // nothing about the explosion.
        if (launcher.State() == W::Ready) {
            launcher.Fire();
            EXPECT_EQ(launcher.State(), W::Ready);
            launcher.Lower();
            EXPECT_EQ(launcher.State(), W::Ready);
        }
        Frame();
        if (explosionFrames.back() != launcher.Explosion()->FrameIndex())
            explosionFrames.push_back(launcher.Explosion()->FrameIndex());
    }
    EXPECT_FALSE(launcher.Exploding());
    EXPECT_FALSE(background.Contains(launcher.Explosion()));
    // It is shown at frame 0 and steps on in the same frame.
    EXPECT_EQ(explosionFrames, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(WeaponTest, ARocketMeetingTheGroundExplodesThereWithItsSound) {
    GRocketLauncher& launcher = static_cast<GRocketLauncher&>(Make(weapon_id::RocketLauncher));
    AddFarSprite();
    // Depth is a hundred times the distance. The fixture's default of 10000000 lies at 100000
    // units, far past the rocket's range of 1500.
    world.groundDepth = 30000; // the ground seen 300 units out
    RaiseToReady();
    FireOnce();
    // Twelve steps reach exactly 300, which is not yet beyond the ground, so a thirteenth is
    // needed. One is made at the shot and twelve in the loop, which with four idle frames gives
    // 16.
    int frames = 0;
    while (launcher.InFlight() && frames < 200) {
        Frame();
        ++frames;
    }
    // 300 < travelled first at 325, the thirteenth step (the firing wait
    // takes four frames without one).
    EXPECT_EQ(frames, 16);
    EXPECT_TRUE(Playing(weapon_sound::LauncherGroundBlast));
    std::int32_t volume = 0;
    sound.GetVolume(weapon_sound::LauncherGroundBlast, &volume);
    // The volume falls by half the distance travelled. Integer division cuts 162.5 to 162, so the
    // value is -162.
    EXPECT_EQ(volume, -325 / 2);
    // The explosion stands where the rocket stopped, at 325 units, and not at the ground's own
    // depth of 30000.
    EXPECT_EQ(launcher.Explosion()->Depth(), 32500);
    EXPECT_TRUE(background.Contains(launcher.Explosion()));
    EXPECT_EQ(world.kills.size(), 1u);
    EXPECT_TRUE(launcher.ShotEnded());
    EXPECT_EQ(launcher.Result().kind, -1);
}

TEST_F(WeaponTest, ARocketStrikingASpriteBlastsAtItsFootAndLeavesTheHit) {
    GRocketLauncher& launcher = static_cast<GRocketLauncher&>(Make(weapon_id::RocketLauncher));
    RaiseToReady();
    // An animal-sized picture right where the rocket flies, 100 units out.
    launcher.BeginShot();
    // The trace was begun only to learn where the probe starts. The rectangle is copied, so it
    // keeps that start while the real shot moves on.
    const plat::Rect probe = launcher.Flight().probe;
    auto animal = std::make_unique<GScaledSprite>(probe.left - 20, probe.top - 40, 50000,
                                                  &controlSprites, 44, &controlMap);
    animal->SetScale(0.5);
    animal->MoveTo(probe.left, probe.top);
    animal->SetSpriteKind(2);
    // The list and the test use the plain pointer, while scenery takes the ownership. TearDown
    // removes the sprite from the list before freeing it.
    GScaledSprite* target = animal.get();
    background.Add(target);
    scenery.push_back(std::move(animal));
    // Makes sure that the picture has a solid pixel in the rocket's path; otherwise a miss would
    // say nothing about the launcher.
    ASSERT_TRUE(target->HitTest(probe.left, probe.top + 1));
    launcher.Fire();
    int frames = 0;
    while (launcher.InFlight() && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(launcher.Result().kind, 2);
    EXPECT_EQ(launcher.Result().sprite, target);
    // The sprite's depth of 50000 divided by 100.
    EXPECT_EQ(launcher.Result().distance, 500);
    // One less than the target's depth, which puts the explosion just in front of it.
    EXPECT_EQ(launcher.Explosion()->Depth(), 49999);
    ASSERT_FALSE(world.asked.empty()); // the ground checks, then the blast
    // The foot is the anchor row plus the scaled height, with the fraction cut off: a height of 75
    // at scale 0.5 adds 37.
    const int foot = target->AnchorY() +
                     static_cast<int>(target->CurrentFrame()->rect.Height() * target->Scale());
    EXPECT_EQ(world.asked.back().x, probe.left);
    EXPECT_EQ(world.asked.back().y, foot);
    EXPECT_EQ(world.kills.size(), 1u);
}

} // namespace
} // namespace weapontest
