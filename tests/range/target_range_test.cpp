// The target range screen: its targets, the marks shots leave, the spoken
// results, the binoculars, the keys and the clearing of holes.

#include "engine/graphics/image.h"
#include "hunt/instruments/zoom.h"
#include "ids/sounds.h"
#include "ids/weapons.h"
#include "plat/clock.h"
#include "plat/keys.h"
#include "range/range_targets.h"
#include "tests/range/range_fixture.h"

#include <cmath>

namespace range_test {
namespace {

using weapon_id::Bow;
using weapon_id::Rifle;

// Recomputes each target's place from the table and the scene's own projection, then compares the
// panorama with a bare copy of its picture to see that the targets were really painted into it.
TEST_F(RangeFixture, EnterStandsTheSixTargetsAtTheirBearingsAndDistances) {
    Enter(Rifle);
    ASSERT_EQ(background.Count(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const RangeTarget& t = RangeTargets()[static_cast<std::size_t>(i)];
        const GScaledSprite* s = range->Targets()[static_cast<std::size_t>(i)];
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(background.Contains(s));
        const GScene::ScreenPoint p = scene.MapToScreen(t.bearing, t.distance);
        // The sprite is drawn at half the map's scale, while the top edge checked below uses the
        // full one: a frame 100 high at a map scale of 0.4 starts 40 pixels above the ground
        // point.
        EXPECT_DOUBLE_EQ(s->Scale(), p.scale * 0.5);
        EXPECT_EQ(s->Depth(), static_cast<int>(t.distance * 500));
        EXPECT_EQ(s->SpriteKind(), 0);
        const int w = s->CurrentFrame()->rect.Width();
        const int h = s->CurrentFrame()->rect.Height();
        int x = p.x - w / 2;
        // The panorama is a ring 2560 pixels wide. A frame 120 wide centred on x = 50 would start
        // at -10, which is 2550 on the ring.
        if (x < 0) {
            x += 2560;
        }
        EXPECT_EQ(s->Left(), x);
        // The third and fourth targets stand ten pixels lower than the projection puts them.
        EXPECT_EQ(s->Top(), p.y - static_cast<int>(h * p.scale) + (i == 2 || i == 3 ? 10 : 0));
    }
    // The targets stand in the panorama itself, as scenery does.
    GImage picture;
    // The relative path works because SetUp made the data directory the current one.
    ASSERT_TRUE(picture.Load("Images\\BG05.bmp"));
    GSurface bare;
    ASSERT_TRUE(bare.CreateFromImage(&graphics, &picture, false));
    ASSERT_NE(full.Source(), nullptr);
    for (const GScaledSprite* s : range->Targets()) {
        plat::Rect r{};
        s->GetRect(&r);
        int differs = 0, all = 0;
        // Every third pixel in both directions is enough, about a ninth of the rectangle.
        for (int y = r.top; y < r.bottom; y += 3) {
            for (int x = r.left; x < r.right; x += 3) {
                // The rectangle of a target near the seam runs past 2560, so its columns are
                // wrapped back before the lookup.
                const int px = x % 2560;
                ++all;
                differs += full.Source()->Raw()->PixelAt(px, y) != bare.Raw()->PixelAt(px, y);
            }
        }
        // A quarter leaves room for parts of the rectangle the target does not cover and for
        // pixels that happen to match the background.
        EXPECT_GT(differs, all / 4) << s->Left();
    }
    EXPECT_EQ(scene.area, 5);
    EXPECT_EQ(full.ScrollY(), 250);
    EXPECT_EQ(host.loadingSteps, 3);
    ASSERT_NE(range->ControlBar(), nullptr);
    EXPECT_EQ(range->ControlBar()->GetWindowRect(), (plat::Rect{0, 407, 640, 480}));
    EXPECT_EQ(range->ControlBar()->WeaponButton()->GetDialogControlId(), Rifle);
}

// Goes through all six targets in one visit, so the marks add up from shot to shot and each remark
// has to be told apart from the one before.
TEST_F(RangeFixture, ABullseyeEarnsItsTargetsComplimentAfterAQuarterSecond) {
    Enter(Rifle);
    Aim();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const RangeTarget& t = RangeTargets()[static_cast<std::size_t>(i)];
        // The previous shot leaves the weapon unready; FireAndWait asserts readiness, so frames
        // are run until it returns.
        for (int n = 0; n < 400 && !hunter.WeaponReady(); ++n) {
            Frame();
        }
        const plat::Point at = Bullseye(i, t.bullseyeX, t.bullseyeY);
        FireAndHit(at.x, at.y, i);
        StopRemarks();
        // No Frame call lies between the two readings, so time passing on the test clock must come
        // from a wait inside DrawFrame itself.
        const std::uint32_t before = plat::GetTickCount();
        range->DrawFrame();
        EXPECT_GE(plat::GetTickCount() - before, 250u);
        EXPECT_TRUE(Playing(t.remark));
        EXPECT_TRUE(Playing(sound_id::SlugImpact));
        EXPECT_FALSE(Playing(sound_id::NotQuiteThereYet));
        EXPECT_FALSE(Playing(sound_id::IdBetterKeepPracticing));
        EXPECT_FALSE(range->ShotPending());
        // The handled result is cleared along with the pending shot; otherwise the next frame
        // could score the same hit again.
        EXPECT_FALSE(range->Weapon()->Result().IsHit());
        EXPECT_EQ(range->Marks().size(), static_cast<std::size_t>(i + 1));
    }
}

// Covers the opposite of a bullseye: no compliment, no quarter-second wait, and a reproach only
// now and then, though the impact sounds each time.
TEST_F(RangeFixture, AHitOffTheBullseyesAtMostReproachesAndWaitsForNothing) {
    Enter(Rifle);
    Aim();
    int reproaches = 0;
    // With one chance in four, 24 shots without a single reproach would come up about once in a
    // thousand seeds, so both bounds below hold comfortably for a working generator.
    const int shots = 24;
    for (int n = 0; n < shots; ++n) {
        for (int k = 0; k < 400 && !hunter.WeaponReady(); ++k) {
            Frame();
        }
        // The nearest target's top-left corner: on the paper, far from its bullseye.
        const GScaledSprite* t = range->Targets()[5];
        FireAndHit(t->Left() + 2, t->Top() + 2, 5);
        StopRemarks();
        const std::uint32_t before = plat::GetTickCount();
        range->DrawFrame();
        EXPECT_LT(plat::GetTickCount() - before, 250u);
        EXPECT_FALSE(Playing(sound_id::TheresAGoodShot));
        EXPECT_FALSE(Playing(sound_id::ThatdBeAKillForSure));
        EXPECT_TRUE(Playing(sound_id::SlugImpact));
        if (Playing(sound_id::NotQuiteThereYet) || Playing(sound_id::IdBetterKeepPracticing)) {
            ++reproaches;
        }
    }
    // One chance in four each time (the run's generator is seeded).
    EXPECT_GT(reproaches, 0);
    EXPECT_LT(reproaches, shots);
}

// A miss has no result to handle while the bullet is still flying, so the reproach must hold off
// until the shot is over, and then come without fail.
TEST_F(RangeFixture, AShotThatStrikesNothingAlwaysReproachesOnceItEnds) {
    Enter(Rifle);
    // Due west of the targets: nothing stands there.
    full.Scroll(1280 - 320 - full.ScrollX(), 0);
    // Scroll takes a relative step, so the 640-wide view now spans 960 to 1600, centred on the
    // middle of the panorama. It is turned before aiming so that the shot goes where no target
    // stands.
    Aim();
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        for (int k = 0; k < 400 && !hunter.WeaponReady(); ++k) {
            Frame();
        }
        FireAndWait();
        StopRemarks();
        int frames = 0;
        // The check comes before each Frame, so it covers every state in which the shot is still
        // pending. The frame that ends the shot is also the one that may start the reproach.
        while (range->ShotPending() && frames < 400) {
            EXPECT_FALSE(Playing(sound_id::NotQuiteThereYet) ||
                         Playing(sound_id::IdBetterKeepPracticing));
            Frame();
            ++frames;
        }
        EXPECT_FALSE(range->ShotPending());
        EXPECT_TRUE(Playing(sound_id::NotQuiteThereYet) ||
                    Playing(sound_id::IdBetterKeepPracticing));
        EXPECT_FALSE(Playing(sound_id::SlugImpact));
        // Nothing was struck, so there is no surface to leave a mark on.
        EXPECT_TRUE(range->Marks().empty());
    }
}

// Runs the same hit with five weapons. Leave at the end of each round removes targets and marks,
// which is why every round again finds exactly one mark.
TEST_F(RangeFixture, TheBowLeavesAnArrowEveryOtherWeaponAHoleScaledLikeTheTarget) {
    for (std::int32_t weapon :
         {Bow, Rifle, weapon_id::Shotgun, weapon_id::MuzzleLoader, weapon_id::Pistol}) {
        SCOPED_TRACE(weapon);
        Enter(weapon);
        Aim();
        const GScaledSprite* target = range->Targets()[3];
        const int x = target->Left() + 20, y = target->Top() + 20;
        FireAndHit(x, y, 3);
        range->DrawFrame();
        ASSERT_EQ(range->Marks().size(), 1u);
        const GScaledSprite* mark = range->Marks()[0];
        EXPECT_TRUE(background.Contains(mark));
        EXPECT_EQ(mark->SpriteKind(), 2);
        // Depth grows with distance, so one less puts the mark just in front of the paper it sits
        // on while keeping it behind anything standing nearer.
        EXPECT_EQ(mark->Depth(), target->Depth() - 1);
        EXPECT_DOUBLE_EQ(mark->Scale(), target->Scale() / 2);
        int hx = 0, hy = 0;
        mark->GetHotspot(&hx, &hy);
        // The arrow is held by a fixed point of its picture, (6, 19), whereas a hole is held by
        // its middle. Either way that hotspot must land on the point that was hit, as the anchor
        // checks confirm.
        if (weapon == Bow) {
            EXPECT_EQ(mark->FrameIndex(), 1);
            EXPECT_EQ(hx, 6);
            EXPECT_EQ(hy, 19);
        } else {
            EXPECT_EQ(mark->FrameIndex(), 0);
            EXPECT_EQ(hx, mark->CurrentFrame()->rect.Width() / 2);
            EXPECT_EQ(hy, mark->CurrentFrame()->rect.Height() / 2);
        }
        EXPECT_EQ(mark->AnchorX(), x);
        EXPECT_EQ(mark->AnchorY(), y);
        range->Leave();
        EXPECT_EQ(background.Count(), 0u);
    }
}

// A result that arrives while the binoculars are up has to be kept and not lost: it stays pending
// over several frames and is scored as soon as they are lowered.
TEST_F(RangeFixture, WithTheBinocularsUpNoShotResultIsHandled) {
    Enter(Rifle);
    Aim();
    const RangeTarget& t = RangeTargets()[4];
    const plat::Point at = Bullseye(4, t.bullseyeX, t.bullseyeY);
    FireAndHit(at.x, at.y, 4);
    // The mouse is held in the view while aiming: the bar's toggle is set
    // as its keyboard would set it.
    range->ControlBar()->BinocularButton()->SetCheck(true);
    ASSERT_TRUE(range->ControlBar()->Glassing());
    StopRemarks();
    // One frame might merely be late; three show that the result is really held back.
    for (int n = 0; n < 3; ++n) {
        range->DrawFrame();
    }
    EXPECT_TRUE(range->ShotPending());
    EXPECT_TRUE(range->Marks().empty());
    EXPECT_FALSE(Playing(t.remark));
    range->ControlBar()->BinocularButton()->SetCheck(false);
    // The same result as before is handled now, mark and remark included, without a new shot.
    range->DrawFrame();
    EXPECT_FALSE(range->ShotPending());
    EXPECT_EQ(range->Marks().size(), 1u);
    EXPECT_TRUE(Playing(t.remark));
}

// Three presses of the same key: the first lowers the weapon, the second the binoculars, and the
// third, with nothing up, asks for the lodge.
TEST_F(RangeFixture, EscapePutsDownWhatIsUpAndOnlyThenLeavesForTheLodge) {
    Enter(Rifle);
    Aim();
    EXPECT_FALSE(backend->CursorVisible());
    backend->PressKey(plat::vk::Escape);
    Drain();
    EXPECT_FALSE(range->ControlBar()->Aiming());
    EXPECT_TRUE(host.requests.empty());
    ClickButton(range->ControlBar()->BinocularButton());
    ASSERT_TRUE(range->ControlBar()->Glassing());
    // The click before this was on the control bar's button; giving the focus to the range sends
    // the next key there.
    range->SetFocus();
    backend->PressKey(plat::vk::Escape);
    Drain();
    EXPECT_FALSE(range->ControlBar()->Glassing());
    EXPECT_TRUE(host.requests.empty());
    backend->PressKey(plat::vk::Escape);
    Drain();
    EXPECT_EQ(host.requests, (std::vector<std::string>{"lodge"}));
    // The recording host does not act on the lodge request, so the range is still open and its map
    // button can be tried as well.
    ClickButton(range->ControlBar()->MapButton());
    EXPECT_EQ(host.requests, (std::vector<std::string>{"lodge", "map"}));
}

// The two settings are set apart by hand because the fixture's Enter would make them equal.
// Entering must copy the chosen weapon over the current one, and the weapon, the settings and the
// bar's button must then agree.
TEST_F(RangeFixture, TheRangeHandsOutTheChosenWeaponNotTheLauncherOfATypedCode) {
    GHuntSettings::Get().chosenWeapon = Rifle;
    GHuntSettings::Get().currentWeapon = weapon_id::RocketLauncher;
    ASSERT_TRUE(range->EnsureCreated());
    ASSERT_TRUE(range->Enter());
    Drain();
    EXPECT_EQ(GHuntSettings::Get().currentWeapon, Rifle);
    ASSERT_NE(range->Weapon(), nullptr);
    EXPECT_EQ(range->Weapon()->WeaponId(), Rifle);
    EXPECT_EQ(range->ControlBar()->WeaponButton()->GetDialogControlId(), Rifle);
    Aim(); // the button raises the weapon
}

// Clearing is checked three ways: in the sprite list, in the areas queued for redrawing, and in
// the final pixels of both pages.
TEST_F(RangeFixture, ClearingHolesRemovesOnlyTheMarksAndRedrawsTheView) {
    Enter(Rifle);
    Aim();
    const GScaledSprite* target = range->Targets()[5];
    FireAndHit(target->Left() + 30, target->Top() + 30, 5);
    range->DrawFrame();
    ASSERT_EQ(range->Marks().size(), 1u);
    // A sprite of a higher kind that is not a mark (a blast, say).
    auto other = std::make_unique<GScaledSprite>(0, 0, 10, &sceneSurface, 12, &sceneMap);
    // Marks have kind 2. A kind above that would be swept away if the clearing tested for 2 or
    // more instead of exactly 2.
    other->SetSpriteKind(3);
    // The list gets a plain pointer while the test keeps ownership, so the sprite has to be taken
    // out again before it is destroyed.
    background.Add(other.get());
    // The hole is drawn into both pages; the weapon goes down to free the
    // mouse for the bar.
    Frame();
    Frame();
    for (int k = 0; k < 400 && !hunter.WeaponReady(); ++k) {
        Frame();
    }
    // While aiming the mouse is held in the view, so the weapon must be lowered before the bar's
    // button can be clicked.
    backend->PressKey(plat::vk::Escape);
    Drain();
    ASSERT_FALSE(range->ControlBar()->Aiming());
    // The hole's place is taken before the clearing, since the mark is gone afterwards, and turned
    // from panorama into screen coordinates because the pages are read in those.
    plat::Rect hole{};
    range->Marks()[0]->GetRect(&hole);
    full.SourceToScreen(&hole);

    ClickButton(range->ControlBar()->ClearHolesButton());
    EXPECT_TRUE(range->Marks().empty());
    EXPECT_TRUE(background.Contains(other.get()));
    // Six targets and the extra sprite.
    EXPECT_EQ(background.Count(), 7u);
    plat::Rect view{};
    full.GetDestRect(&view);
    // Drawing alternates between two pages, so each of the next two passes needs the view on its
    // own list. With just one of them filled, the hole would remain on the other page and flicker.
    for (const GDirtyList* list : {&graphics.NextList(), &graphics.AfterNextList()}) {
        ASSERT_FALSE(list->IsEmpty());
        bool covered = false;
        // A single rectangle has to span the whole view; several that cover it together would not
        // satisfy this check.
        for (const plat::Rect& r : list->Rects()) {
            covered = covered || (r.left <= view.left && r.top <= view.top &&
                                  r.right >= view.right && r.bottom >= view.bottom);
        }
        EXPECT_TRUE(covered);
    }
    // Taken out before the frames below, so that it cannot be drawn into the pixels that are
    // compared.
    background.Remove(other.get());
    // Two passes later both pages show the target without its hole: what a
    // fresh range shows there.
    Frame();
    Frame();
    std::vector<std::uint8_t> cleared;
    // Both pages are read in the same order here and after the second Enter, so equal vectors mean
    // equal pixels place by place.
    for (GSurface* page : {graphics.Primary(), graphics.Back()}) {
        for (int y = hole.top; y < hole.bottom; ++y) {
            for (int x = hole.left; x < hole.right; ++x) {
                cleared.push_back(page->Raw()->PixelAt(x, y));
            }
        }
    }
    // Leaving and entering again stands up new targets without marks, which gives the reference
    // picture.
    range->Leave();
    Enter(Rifle);
    full.Scroll(0, 0);
    Frame();
    Frame();
    std::vector<std::uint8_t> fresh;
    for (GSurface* page : {graphics.Primary(), graphics.Back()}) {
        for (int y = hole.top; y < hole.bottom; ++y) {
            for (int x = hole.left; x < hole.right; ++x) {
                fresh.push_back(page->Raw()->PixelAt(x, y));
            }
        }
    }
    EXPECT_EQ(cleared, fresh);
}

// Entering loads the range's sounds and leaving unloads them again, except for one that the lodge
// goes on using.
TEST_F(RangeFixture, LeavingKeepsTheLodgesNightingaleLoaded) {
    Enter(Rifle);
    for (std::int32_t id : {218, 219, 220, 221, 154, 180}) {
        EXPECT_TRUE(sound.Find(id) != nullptr && sound.Find(id)->Loaded()) << id;
    }
    range->Leave();
    EXPECT_TRUE(sound.Find(sound_id::Nightingale3)->Loaded());
    for (std::int32_t id : {218, 219, 220, 221, 180}) {
        // Unloading drops the sound's data but not its entry, so Find still has something to
        // return after leaving.
        EXPECT_FALSE(sound.Find(id)->Loaded()) << id;
    }
    // The cursor is visible again and no longer confined to a rectangle, so the screen that
    // follows can use the mouse.
    EXPECT_TRUE(backend->CursorVisible());
    EXPECT_FALSE(backend->CursorClip().has_value());
}

// The range borrows the hunter: it puts in its own weapon maker and view on entering and must
// restore the earlier ones on leaving.
TEST_F(RangeFixture, TheHuntersOwnWeaponMakerAndViewComeBackOnLeaving) {
    // This maker yields no weapon at all, so a weapon found after Enter proves that the range used
    // its own maker.
    struct NoWeapons : GWeaponMaker {
        std::unique_ptr<GWeapon> MakeWeapon(std::int32_t, plat::Window*) override {
            return nullptr;
        }
    } huntingViewsMaker;
    // The window is never created; its address alone serves to recognise the restored view.
    plat::Window huntingView;
    hunter.SetWeaponMaker(&huntingViewsMaker);
    hunter.SetView(&huntingView);
    Enter(Rifle);
    ASSERT_NE(range->Weapon(), nullptr);
    EXPECT_EQ(hunter.view, range.get());
    range->Leave();
    EXPECT_EQ(hunter.Weapon(), nullptr);
    EXPECT_EQ(hunter.WeaponMaker(), &huntingViewsMaker);
    EXPECT_EQ(hunter.view, &huntingView);
    // Leaving twice (the window closed in the range) changes nothing more.
    range->Leave();
    // The second Leave must not restore anything again: the hunter's maker is still the one from
    // before the visit.
    EXPECT_EQ(hunter.WeaponMaker(), &huntingViewsMaker);
}

// Three presses each way, one more than the steps need, so both ends are tried: up from 2 gives 3,
// 4, 4 and down gives 3, 2, 2.
TEST_F(RangeFixture, PageKeysChangeTheBinocularsMagnification) {
    Enter(Rifle);
    ASSERT_NE(range->Zoom(), nullptr);
    std::vector<double> seen;
    for (int key : {plat::vk::Prior, plat::vk::Prior, plat::vk::Prior, plat::vk::Next,
                    plat::vk::Next, plat::vk::Next}) {
        backend->PressKey(key);
        Drain();
        seen.push_back(range->Zoom()->Magnification());
    }
    // Exact comparison is fine here, as the steps land on whole numbers that a double holds
    // exactly.
    EXPECT_EQ(seen, (std::vector<double>{3, 4, 4, 3, 2, 2}));
    // The last press left the magnification at 2, which makes the inset 0.25; at 4 the same
    // formula would give 0.375.
    EXPECT_DOUBLE_EQ(range->Zoom()->Inset(), 0.5 - 0.5 / 2);
}

} // namespace
} // namespace range_test
